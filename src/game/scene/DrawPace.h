#pragma once
#include <optional>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {
class Scene;
}

namespace officescene {

struct OfficeScene;

// Whether the office needs every frame the screen can show. Fast motion
// does: a finger on the glass (a drag, a pan, a pinch), the payout coins in
// flight, the camera on the move; and so do the few seconds after it, which
// carry what a touch sets going (a card flying home, the camera's glide to
// the next goal, a panel opening, the counter counting up). The rest of the
// time the office only breathes, bobs and blows sleep bubbles, which look
// the same at half the rate, so the platform may draw every other frame. It
// only watches: the game ticks the same either way.
class DrawPace {
 public:
  // How long full rate lasts after the last fast motion, in game seconds.
  static constexpr float HoldSeconds = 3.0f;

  // After each tick, with that tick's step.
  void Observe(const engine::Scene& scene, const OfficeScene& office, float deltaSeconds);
  bool WantsFullRate() const { return _sinceMotion < HoldSeconds; }

 private:
  struct CameraPose {
    glm::vec3 position;
    glm::quat rotation;
    float fieldOfView;
    bool operator==(const CameraPose&) const = default;
  };
  static bool CoinsInFlight(const OfficeScene& office);
  // True when the camera stands elsewhere than at the last look.
  bool CameraMoved(const OfficeScene& office);

  float _sinceMotion = 0.0f;  // a new scene starts at full rate
  std::optional<CameraPose> _lastCamera;
};

}  // namespace officescene
