#include "game/scene/HandLead.h"

#include <glm/geometric.hpp>

#include "engine/SceneObject.h"

namespace officescene {

namespace {

// Less than this off its start, the point has not set out yet.
constexpr float kSetOut = 0.5f;

}  // namespace

void HandLead::LateUpdate() {
  const engine::SceneObject* point = Object().Parent();
  if (!point) return;
  const glm::vec3 at = point->Position();
  // A point that stands still waits at its start for the next stroke.
  if (!_seen || at == _previous)
    _start = at;
  else if (glm::distance(at, _start) > kSetOut)
    _way = glm::normalize(at - _start);
  _previous = at;
  _seen = true;
  Object().SetPosition(at + _way * _lead);
}

}  // namespace officescene
