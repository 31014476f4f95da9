#pragma once
#include <cstdint>

namespace MiniModule::MoraleTimerSectionCalculator {

// How long, in seconds, an employee stays in a morale state before the next step down.
class MoraleTimerSectionCalculatorController {
 public:
  virtual ~MoraleTimerSectionCalculatorController() = default;
  // The morale level's section plus the bonus of the office level.
  virtual std::int32_t GetCalculated(std::int32_t moraleLevel, std::int32_t officeLevel) = 0;
  // The morale level's section without the office bonus.
  virtual std::int32_t GetCalculatedJustMoral(std::int32_t moraleLevel) = 0;
};

}  // namespace MiniModule::MoraleTimerSectionCalculator
