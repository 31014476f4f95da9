/*
 * Works out morale section lengths from the data set that Inject resolves: a table lookup by
 * morale level, to which GetCalculated adds the office bonus.
 */
#pragma once
#include <cstdint>

#include "game/MiniModule/MoraleTimerSectionCalculator/MoraleTimerSectionCalculatorController.h"
#include "game/MiniModule/MoraleTimerSectionCalculator/MoraleTimerSectionCalculatorDataSO.h"

namespace engine {
class Container;
}

namespace MiniModule::MoraleTimerSectionCalculator {

class MoraleTimerSectionCalculatorImp : public MoraleTimerSectionCalculatorController {
 public:
  void Inject(engine::Container& container);

  // With the default data, morale level 2 and office level 3 give 40 + 3 * 5 = 55 seconds.
  std::int32_t GetCalculated(std::int32_t moraleLevel, std::int32_t officeLevel) override;
  // Indexes the table directly, so with the default data moraleLevel must be 0 to 5.
  std::int32_t GetCalculatedJustMoral(std::int32_t moraleLevel) override;

 private:
  const MoraleTimerSectionCalculatorDataSO* _dataSO = nullptr;
};

}  // namespace MiniModule::MoraleTimerSectionCalculator
