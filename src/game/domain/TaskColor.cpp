#include "game/domain/TaskColor.h"

#include <array>
#include <string_view>

std::string TaskColorName(TaskColor color) {
  static constexpr std::array<std::string_view, 7> names = {"Green",  "Blue", "Yellow", "Purple",
                                                            "Orange", "Red",  "Black"};
  const auto index = static_cast<std::int32_t>(color);
  if (index >= 0 && index < static_cast<std::int32_t>(names.size()))
    return std::string(names[static_cast<std::size_t>(index)]);
  return std::to_string(index);  // a value without a name prints as its number
}
