#pragma once
#include <vector>

#include <glm/vec3.hpp>

namespace engine {
class SceneObject;
}
class OfficeInstance;

// One floor of the office, as the scene lays it out.
struct Floor {
  // The floor's visible set; shown only while this is the current floor.
  engine::SceneObject* models = nullptr;
  // Sells the move to the next floor; absent on the top floor.
  OfficeInstance* floorUpdate = nullptr;
  // The furniture spots of this floor.
  std::vector<OfficeInstance*> furniture;
  // World positions of the two camera objects while this floor is shown.
  glm::vec3 leftCamera{0.0f};
  glm::vec3 rightCamera{0.0f};
};
