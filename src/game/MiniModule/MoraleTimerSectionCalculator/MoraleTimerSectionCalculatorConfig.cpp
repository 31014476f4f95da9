/*
 * Registers the morale section calculator under its interface, along with the data set that it
 * resolves in Inject.
 */
#include "game/MiniModule/MoraleTimerSectionCalculator/MoraleTimerSectionCalculatorConfig.h"

#include "engine/Container.h"
#include "game/MiniModule/MoraleTimerSectionCalculator/MoraleTimerSectionCalculatorImp.h"

namespace MiniModule::MoraleTimerSectionCalculator {

void MoraleTimerSectionCalculatorConfig::Configure(engine::Container& container) {
  container.Register<MoraleTimerSectionCalculatorImp, MoraleTimerSectionCalculatorController>();
  // The data set is dereferenced here, so it must be set before Configure runs.
  container.RegisterInstance<MoraleTimerSectionCalculatorDataSO>(*_dataSO);
}

}  // namespace MiniModule::MoraleTimerSectionCalculator
