/*
 * Uses the office level as a zero-based index into the cost table: with the default costs, level 4
 * gives 700.
 */
#include "game/MiniModule/OfficeDataGiver/OfficeDataGiverImp.h"

#include <cstddef>

#include "engine/Container.h"

namespace MiniModule::OfficeDataGiver {

void OfficeDataGiverImp::Inject(engine::Container& container) { _dataSO = &container.Resolve<OfficeDataSO>(); }

std::int32_t OfficeDataGiverImp::GetUpgradeCost(std::int32_t officeLevel) {
  return _dataSO->UpgradeCosts()[static_cast<std::size_t>(officeLevel)];
}

}  // namespace MiniModule::OfficeDataGiver
