#pragma once
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/animation/ParticleEffect.h"
#include "engine/camera/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
class Scene;
}  // namespace engine

namespace tests {

// A small office for the renderer's smoke test and benchmark: a floor, desks
// built from several parts, a worker with a label floating above it that
// faces the camera, particles, and a screen canvas with a panel, a button
// with a label, a filling ring, a bar and the icon sprites.
struct RenderTestScene {
  static constexpr glm::vec4 kFloorColor{0.93f, 0.88f, 0.8f, 1.0f};
  static constexpr glm::vec4 kPanelColor{0.99f, 0.97f, 0.94f, 1.0f};
  static constexpr glm::vec4 kButtonColor{0.55f, 0.8f, 0.6f, 1.0f};
  static constexpr glm::vec4 kRingColor{0.98f, 0.72f, 0.36f, 1.0f};
  // A point of the floor no model, shadow or widget covers.
  static constexpr glm::vec3 kOpenFloor{1.2f, 0.0f, -4.2f};
  // A plant standing on the floor with a broad shadow around its pot.
  static constexpr glm::vec3 kFloorPlant{-2.0f, 0.0f, -4.4f};

  engine::Camera* camera = nullptr;
  engine::ui::Image* panel = nullptr;
  engine::ui::Image* button = nullptr;
  engine::ui::Text* buttonLabel = nullptr;
  engine::ui::Image* ring = nullptr;
  engine::ui::Text* worldLabel = nullptr;
  engine::ParticleEffect* coins = nullptr;

  // Builds into an empty scene; `desks` desks in rows of four.
  static RenderTestScene Build(engine::Scene& scene, int desks = 6);
};

}  // namespace tests
