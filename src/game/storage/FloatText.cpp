#include "game/storage/FloatText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

#include <nlohmann/detail/conversions/to_chars.hpp>

namespace {

constexpr int FixedFromExponent = -4;  // 0.0001 is still written in fixed notation
constexpr int FixedUpToPoint = 6;      // 999999.0 is, 1e+06 is not

bool ReadsBackTo(std::uint64_t digits, int exponent, float value) {
  char text[48];
  char* end = std::to_chars(text, text + 24, digits).ptr;
  *end++ = 'e';
  end = std::to_chars(end, text + sizeof text - 1, exponent).ptr;
  *end = '\0';
  return std::strtof(text, nullptr) == value;
}

// Grisu (nlohmann's implementation, which works the same in every build we
// make) finds the shortest digits strictly inside the interval that rounds to
// `value`. When the float's last mantissa bit is even, a decimal lying exactly
// on an end of that interval also reads back to it (ties go to even), and it
// can be one digit or more shorter. Such an end is always a neighbour of
// Grisu's digits one place up, so trying those two settles it (checked
// against the standard library's shortest form over every float).
void ShortenOntoIntervalEnd(char* digits, int& length, int& exponent, float value) {
  std::uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  if (length < 2 || (bits & 1u) != 0) return;
  std::uint64_t whole = 0;
  for (int i = 0; i < length; ++i) whole = whole * 10 + static_cast<std::uint64_t>(digits[i] - '0');
  const std::uint64_t below = whole / 10;
  const std::uint64_t above = below + 1;
  const bool belowReadsBack = below != 0 && ReadsBackTo(below, exponent + 1, value);
  const bool aboveReadsBack = ReadsBackTo(above, exponent + 1, value);
  if (!belowReadsBack && !aboveReadsBack) return;
  const bool belowIsNearer = whole - below * 10 <= above * 10 - whole;
  std::uint64_t chosen = belowReadsBack && (!aboveReadsBack || belowIsNearer) ? below : above;
  ++exponent;
  while (chosen % 10 == 0) {
    chosen /= 10;
    ++exponent;
  }
  length = static_cast<int>(std::to_chars(digits, digits + 24, chosen).ptr - digits);
}

// digits * 10^exponent, laid out as fixed or exponent notation.
void AppendLaidOut(std::string& out, const char* digits, int length, int exponent) {
  const int point = length + exponent;  // where the decimal point falls among the digits
  const auto count = [](int n) { return static_cast<std::size_t>(n); };
  if (length <= point && point <= FixedUpToPoint) {
    out.append(digits, count(length));
    out.append(count(point - length), '0');
    out += ".0";
  } else if (0 < point && point <= FixedUpToPoint) {
    out.append(digits, count(point));
    out += '.';
    out.append(digits + point, count(length - point));
  } else if (FixedFromExponent < point && point <= 0) {
    out += "0.";
    out.append(count(-point), '0');
    out.append(digits, count(length));
  } else {
    out += digits[0];
    if (length > 1) {
      out += '.';
      out.append(digits + 1, count(length - 1));
    }
    const int power = point - 1;
    out += power < 0 ? "e-" : "e+";
    const int magnitude = std::abs(power);
    if (magnitude < 10) out += '0';
    out += std::to_string(magnitude);
  }
}

void AppendWorkedOut(std::string& out, float value) {
  if (std::isnan(value)) value = 0.0f;
  if (std::isinf(value)) value = std::copysign(std::numeric_limits<float>::max(), value);
  if (std::signbit(value)) {
    out += '-';
    value = -value;
  }
  if (value == 0.0f) {
    out += "0.0";
    return;
  }
  char digits[32];
  int length = 0;
  int exponent = 0;
  nlohmann::detail::dtoa_impl::grisu2(digits, length, exponent, value);
  ShortenOntoIntervalEnd(digits, length, exponent, value);
  AppendLaidOut(out, digits, length, exponent);
}

// A save writes the same few dozen reals over and over (a task's times and
// incomes stay as they are from the card's deal to its pay-out), and working
// out their digits was a third of the save's writing: the texts of the
// reals written last are kept, each in a place chosen by its bits.
struct Remembered {
  std::uint32_t bits = 0;
  std::uint8_t length = 0;  // 0: nothing kept here yet
  char text[27];
};
constexpr std::size_t RememberedCount = 64;
thread_local std::array<Remembered, RememberedCount> remembered;

}  // namespace

void AppendFloatText(std::string& out, float value) {
  std::uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  Remembered& kept = remembered[(bits * 2654435761u) >> 26];
  if (kept.length != 0 && kept.bits == bits) {
    out.append(kept.text, kept.length);
    return;
  }
  const std::size_t start = out.size();
  AppendWorkedOut(out, value);
  const std::size_t length = out.size() - start;
  if (length > sizeof kept.text) return;
  kept.bits = bits;
  kept.length = static_cast<std::uint8_t>(length);
  std::memcpy(kept.text, out.data() + start, length);
}
