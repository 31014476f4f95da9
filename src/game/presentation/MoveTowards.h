#pragma once
#include <cmath>

#include <glm/vec3.hpp>

// Moves `current` straight towards `target` by at most `maxDistance`, never
// past it: how the flying coins of both coin bursts travel.
inline glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDistance) {
  const float dx = target.x - current.x;
  const float dy = target.y - current.y;
  const float dz = target.z - current.z;
  const float squared = dx * dx + dy * dy + dz * dz;
  if (squared == 0.0f || (maxDistance >= 0.0f && squared <= maxDistance * maxDistance)) return target;
  const float distance = std::sqrt(squared);
  return {current.x + dx / distance * maxDistance, current.y + dy / distance * maxDistance,
          current.z + dz / distance * maxDistance};
}
