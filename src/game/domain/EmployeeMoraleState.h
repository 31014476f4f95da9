#pragma once
#include <cstdint>

// From best (0) to worst (5). Time moves an employee down to Angry; pay restores Motivated.
enum class EmployeeMoraleState : std::int32_t {
  Motivated = 0,
  Alright = 1,
  Normal = 2,
  Tired = 3,
  Angry = 4,
  Resignation = 5,
};
