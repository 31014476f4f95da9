#include "game/MiniModule/MoraleTimerSectionCalculator/MoraleTimerSectionCalculatorImp.h"

#include <cstddef>

#include "engine/Container.h"

namespace MiniModule::MoraleTimerSectionCalculator {

void MoraleTimerSectionCalculatorImp::Inject(engine::Container& container) {
  _dataSO = &container.Resolve<MoraleTimerSectionCalculatorDataSO>();
}

std::int32_t MoraleTimerSectionCalculatorImp::GetCalculated(std::int32_t moraleLevel, std::int32_t officeLevel) {
  // 32-bit arithmetic that wraps rather than overflows: worked out in 64 bits
  // and narrowed, which keeps the low 32 bits.
  const std::int64_t threshold = static_cast<std::int64_t>(GetCalculatedJustMoral(moraleLevel)) +
                                 static_cast<std::int64_t>(officeLevel) * _dataSO->OfficeLevelEffect_Seconds();
  return static_cast<std::int32_t>(threshold);
}

std::int32_t MoraleTimerSectionCalculatorImp::GetCalculatedJustMoral(std::int32_t moraleLevel) {
  return _dataSO->TimerSections()[static_cast<std::size_t>(moraleLevel)];
}

}  // namespace MiniModule::MoraleTimerSectionCalculator
