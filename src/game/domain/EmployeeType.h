#pragma once
#include <cstdint>

// The grade of a desk slot's employee; it picks the slot's hire cost.
enum class EmployeeType : std::int32_t {
  D1 = 0,
  D2 = 1,
  C1 = 2,
  C2 = 3,
  B1 = 4,
  B2 = 5,
  A1 = 6,
  A2 = 7,
  S = 8,
};
