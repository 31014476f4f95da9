#pragma once
#include <cstdint>
#include <string>

namespace engine {

// Integers in plain decimal ("-1200").
std::string FormatInt(std::int64_t value);
// Floats with at most seven significant digits, trailing zeros dropped:
// 25.2f -> "25.2", 30.0f -> "30", 1e10f -> "1E+10", 1e-05f -> "1E-05".
std::string FormatFloat(float value);

}  // namespace engine
