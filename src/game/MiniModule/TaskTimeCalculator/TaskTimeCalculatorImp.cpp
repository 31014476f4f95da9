#include "game/MiniModule/TaskTimeCalculator/TaskTimeCalculatorImp.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Container.h"
#include "game/MiniModule/TaskTimeCalculator/ArgumentOutOfRangeException.h"

namespace MiniModule::TaskTimeCalculator {

namespace {

// Fills the placeholders "{0}" to "{9}" of `format` with `arguments`.
std::string FormatMessage(std::string_view format, const std::vector<std::string>& arguments) {
  std::string text;
  for (std::size_t i = 0; i < format.size(); ++i) {
    // The length test comes before the look two characters ahead, so a brace near the end of the
    // format is copied as plain text.
    if (format[i] == '{' && i + 2 < format.size() && format[i + 2] == '}' && format[i + 1] >= '0' &&
        format[i + 1] <= '9') {
      const auto index = static_cast<std::size_t>(format[i + 1] - '0');
      // A number with no matching argument stays in the text as written.
      if (index < arguments.size()) {
        text += arguments[index];
        // Two steps here and one from the loop pass the whole placeholder; inserted text is not
        // scanned again.
        i += 2;
        continue;
      }
    }
    text += format[i];
  }
  return text;
}

}  // namespace

void TaskTimeCalculatorImp::Inject(engine::Container& container) {
  _dataSO = &container.Resolve<TaskTimeCalculatorDataSO>();
}

float TaskTimeCalculatorImp::GetCalculated(std::int32_t employeeLevel, std::int32_t taskLevel,
                                           std::int32_t moraleLevel) {
  // Checked before any lookup: an Angry employee is refused whatever the levels.
  if (moraleLevel > _dataSO->MaxTimeIncreaseMorale())
    throw ArgumentOutOfRangeException(
        "moraleLevel", moraleLevel,
        FormatMessage("{0} {1} is bigger than {2} {3}",
                      {"moraleLevel", std::to_string(moraleLevel), "MaxTimeIncreaseMorale",
                       std::to_string(_dataSO->MaxTimeIncreaseMorale())}));

  const auto t = static_cast<float>(_dataSO->TaskTimesByEmployeeLevel()[static_cast<std::size_t>(employeeLevel)]
                                        .TaskLevel[static_cast<std::size_t>(taskLevel)]);
  const auto p = static_cast<float>(_dataSO->TimeIncrease_percentage()[static_cast<std::size_t>(moraleLevel)]);
  // In 32-bit floats, in this order: the product, the division, the sum.
  return t * p / 100.0f + t;
}

}  // namespace MiniModule::TaskTimeCalculator
