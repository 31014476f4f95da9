#pragma once
#include <cstdint>
#include <utility>
#include <vector>

namespace MiniModule::MoraleTimerSectionCalculator {

// Morale section thresholds in seconds, by morale level, and what each
// office level adds to every one of them.
class MoraleTimerSectionCalculatorDataSO {
 public:
  MoraleTimerSectionCalculatorDataSO() = default;
  MoraleTimerSectionCalculatorDataSO(std::vector<std::int32_t> timerSections, std::int32_t officeLevelEffectSeconds)
      : _timerSections(std::move(timerSections)), _officeLevelEffect_Seconds(officeLevelEffectSeconds) {}

  const std::vector<std::int32_t>& TimerSections() const { return _timerSections; }
  std::int32_t OfficeLevelEffect_Seconds() const { return _officeLevelEffect_Seconds; }

 private:
  std::vector<std::int32_t> _timerSections{0, 20, 40, 60, 80, 120};
  std::int32_t _officeLevelEffect_Seconds = 5;
};

}  // namespace MiniModule::MoraleTimerSectionCalculator
