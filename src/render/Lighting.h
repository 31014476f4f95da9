#pragma once
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace render {

// The one directional light and the ambient light of the office, and the
// colour behind everything. Soft and warm: shading separates the faces of a
// low-poly model without dark sides.
struct Lighting {
  glm::vec3 towardsLight{-0.45f, 0.8f, 0.4f};  // normalised by the renderer
  // Sky ambient plus the light straight from above come to about 1: a floor
  // shows its own colour.
  glm::vec3 lightColor{0.55f, 0.53f, 0.5f};
  glm::vec3 skyAmbient{0.56f, 0.57f, 0.61f};
  glm::vec3 groundAmbient{0.47f, 0.44f, 0.5f};
  glm::vec4 shadowColor{0.24f, 0.2f, 0.32f, 1.0f};
  glm::vec4 background{0.93f, 0.9f, 0.95f, 1.0f};
};

}  // namespace render
