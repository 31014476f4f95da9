/*
 * Registers the office upgrade cost service under its interface, together with the cost table it
 * reads.
 */
#include "game/MiniModule/OfficeDataGiver/OfficeDataGiverConfig.h"

#include "engine/Container.h"
#include "game/MiniModule/OfficeDataGiver/OfficeDataGiverImp.h"

namespace MiniModule::OfficeDataGiver {

void OfficeDataGiverConfig::Configure(engine::Container& container) {
  container.Register<OfficeDataGiverImp, OfficeDataGiverController>();
  // Dereferenced here, so the data set must be set beforehand.
  container.RegisterInstance<OfficeDataSO>(*_dataSO);
}

}  // namespace MiniModule::OfficeDataGiver
