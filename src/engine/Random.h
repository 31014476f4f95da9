#pragma once
#include <cstdint>
#include <random>

#include <glm/vec2.hpp>

namespace engine {

// The game's uniform random source. Seedable, so that a simulation run or a
// test repeats exactly.
class Random {
 public:
  explicit Random(std::uint32_t seed = 5489u) : _generator(seed) {}

  // An integer from minInclusive up to, but not including, maxExclusive.
  // An empty range gives minInclusive.
  int Range(int minInclusive, int maxExclusive);
  // A float from min to max, both ends included; equal ends give exactly that value.
  float Range(float minInclusive, float maxInclusive);
  // A float from 0 to 1, both ends included.
  float Value();
  // A point inside the unit circle, uniformly over its area.
  glm::vec2 InsideUnitCircle();

 private:
  std::uint32_t Below(std::uint32_t bound);  // uniform in [0, bound), bound > 0
  std::mt19937 _generator;
};

}  // namespace engine
