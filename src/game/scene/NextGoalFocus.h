#pragma once
#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "game/ui/NextGoal.h"

namespace engine {
class SceneObject;
}

namespace officescene {

class RoomView;

// The answer to a tap on the next-goal chip: the camera glides over the
// floor until the thing on offer stands where the office's middle shows,
// keeping the player's zoom, the touch camera's box and a view the room
// fills (so a thing near a wall may stop a little off the middle), and the thing's
// offer (a desk's hire offer or plate, a purchase point's card) beats
// twice when it gets there. A finger that pans meanwhile takes the camera
// back at once. With reduced motion the camera jumps and nothing beats.
class NextGoalFocus : public engine::Component {
 public:
  static constexpr float GlideSeconds = 0.6f;
  static constexpr float BeatSeconds = 0.8f;

  NextGoal* _goal = nullptr;
  engine::SceneObject* _rig = nullptr;  // what the touch camera moves
  const RoomView* _roomView = nullptr;  // where the room lets the rig go
  bool _reducedMotion = false;

  // The rig's position that brings `point` where the office's middle shows.
  static glm::vec3 RigFor(const glm::vec3& point, const glm::vec3& rig);

 protected:
  void Start() override;
  void Update() override;

 private:
  void Focus(const NextGoal::Offer& offer);
  void Beat();

  engine::SceneObject* _beating = nullptr;  // what beats once the glide ends
  bool _gliding = false;
  float _time = 0.0f;
  glm::vec3 _from{0.0f};
  glm::vec3 _to{0.0f};
};

}  // namespace officescene
