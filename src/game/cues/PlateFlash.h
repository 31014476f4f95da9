#pragma once
#include <glm/vec4.hpp>

#include "engine/Component.h"

namespace engine {
class AnimationPlayer;
namespace ui {
class Image;
}
}  // namespace engine

namespace officescene {

// The desk's status plate flashes red and its level shakes when the desk
// refuses a task card: the plate says what the desk lacks (its level, its
// mood, or that it is busy). Lives on the slot's object.
class PlateFlash : public engine::Component {
 public:
  static constexpr float Seconds = 0.7f;

  engine::ui::Image* _plate = nullptr;
  glm::vec4 _rest{1.0f};                      // the plate's own colour
  glm::vec4 _alarm{1.0f};                     // the flash's
  engine::AnimationPlayer* _level = nullptr;  // holds the clip "shake"
  bool _reducedMotion = false;

  void Flash();

 protected:
  void Update() override;

 private:
  float _time = Seconds;
};

}  // namespace officescene
