#pragma once
#include <cstdint>

// 32-bit addition that wraps round as the records' counters are meant to,
// without the undefined behaviour of signed overflow in C++ (a stored counter
// at the 32-bit limit must not crash the next increment).
constexpr std::int32_t WrappingAdd(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
