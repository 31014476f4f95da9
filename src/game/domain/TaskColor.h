#pragma once
#include <cstdint>
#include <string>

// The colour class of a task; it indexes the card and timer-ring colour tables.
enum class TaskColor : std::int32_t {
  Green = 0,
  Blue = 1,
  Yellow = 2,
  Purple = 3,
  Orange = 4,
  Red = 5,
  Black = 6,
};

// The enumerator's name ("Red"), or its number for a value outside the list.
std::string TaskColorName(TaskColor color);
