#pragma once
#include <glm/vec3.hpp>

#include "engine/Component.h"

namespace officescene {

// Draws a tutorial hand's picture ahead of the point that the tutorial
// moves. The tutorial sends its point back to the start once it has come
// within a radius of the target, so a picture drawn at the point itself
// would never reach the target: led by that radius, along the way the point
// travels from its start, the fingertip touches the target at the top of
// every stroke and the stroke itself stays as the tutorial moves it.
class HandLead : public engine::Component {
 public:
  // Scene data: how far ahead, in screen pixels.
  float _lead = 0.0f;

 protected:
  void OnEnable() override { _seen = false; }
  void LateUpdate() override;

 private:
  glm::vec3 _previous{0.0f};
  glm::vec3 _start{0.0f};
  // Up the screen until the point has moved off its start.
  glm::vec3 _way{0.0f, 1.0f, 0.0f};
  bool _seen = false;
};

}  // namespace officescene
