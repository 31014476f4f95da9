#pragma once
#include <cstdint>
#include <functional>
#include <map>

#include <glm/vec2.hpp>

namespace engine {

class Scene;

// Finds taps released on colliders. For every touch that begins, it casts a
// ray from the main camera through the touch and remembers the first
// collider hit; when that touch ends, it casts again through the release
// point and, if the same collider is hit first, calls OnTapReleased on every
// active and enabled ColliderTapHandler of the collider's object, in
// component order. A cancelled touch, a miss at either end or another
// collider at the release makes no tap. Colliders are remembered by id, so a
// collider destroyed in between is simply not found again. A touch that
// begins on something the blocker claims (a button or panel drawn over the
// office) taps nothing below it.
//
// The scene runs Process once per frame, right after the input is latched
// (see Scene::Tick), so handlers see the state of the frame before the
// per-frame updates change it.
class ColliderTapDetector {
 public:
  void Process(Scene& scene);
  // Whether a screen point is covered; the UI event system sets it.
  using Blocker = std::function<bool(glm::vec2 screenPoint)>;
  void SetBlocker(Blocker blocker) { _blocker = std::move(blocker); }

 private:
  Blocker _blocker;
  std::map<int, std::uint64_t> _pressed;  // finger id -> id of the collider it began on
};

}  // namespace engine
