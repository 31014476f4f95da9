#include "engine/Random.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Written out rather than taken from <random>'s distributions, whose results
// differ between standard libraries: a seed gives the same game everywhere.
std::uint32_t Random::Below(std::uint32_t bound) {
  const std::uint32_t limit = UINT32_MAX - UINT32_MAX % bound;
  std::uint32_t draw;
  do {
    draw = static_cast<std::uint32_t>(_generator());
  } while (draw >= limit);
  return draw % bound;
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  return static_cast<int>(static_cast<std::int64_t>(minInclusive) + Below(span));
}

float Random::Value() {
  // 2^24 + 1 evenly spaced values from 0 to 1: every one is an exact float.
  constexpr std::uint32_t steps = 1u << 24;
  return static_cast<float>(Below(steps + 1)) / static_cast<float>(steps);
}

float Random::Range(float minInclusive, float maxInclusive) {
  if (minInclusive == maxInclusive) return minInclusive;
  const float value = minInclusive + (maxInclusive - minInclusive) * Value();
  const float low = std::min(minInclusive, maxInclusive);
  const float high = std::max(minInclusive, maxInclusive);
  return std::clamp(value, low, high);
}

glm::vec2 Random::InsideUnitCircle() {
  const float angle = Range(0.0f, 6.2831853f);
  const float radius = std::sqrt(Value());
  return {radius * std::cos(angle), radius * std::sin(angle)};
}

}  // namespace engine
