#pragma once
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace render {

// The one directional light and the ambient light of the office, and the
// colour behind everything. Soft and warm: shading separates the faces of a
// low-poly model without dark sides.
struct Lighting {
  glm::vec3 towardsLight{-0.35f, 0.85f, -0.4f};  // normalised by the renderer
  glm::vec3 lightColor{0.55f, 0.52f, 0.48f};
  glm::vec3 skyAmbient{0.62f, 0.64f, 0.7f};
  glm::vec3 groundAmbient{0.5f, 0.46f, 0.46f};
  glm::vec4 shadowColor{0.24f, 0.2f, 0.32f, 1.0f};
  glm::vec4 background{0.93f, 0.9f, 0.95f, 1.0f};
};

}  // namespace render
