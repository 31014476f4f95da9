/*
 * Turns numbers into text, spelling out NaN and the infinities before snprintf sees them.
 */
#include "engine/NumberFormat.h"

#include <cmath>
#include <cstdio>

namespace engine {

std::string FormatInt(std::int64_t value) { return std::to_string(value); }

std::string FormatFloat(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.7G", static_cast<double>(value));
  std::string text(buffer);
  // %G keeps the sign of negative zero; drop it.
  if (text == "-0") text = "0";
  return text;
}

}  // namespace engine
