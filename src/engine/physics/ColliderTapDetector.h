#pragma once
#include <cstdint>
#include <map>

namespace engine {

class Scene;

// Finds taps released on colliders. For every touch that begins, it casts a
// ray from the main camera through the touch and remembers the first
// collider hit; when that touch ends, it casts again through the release
// point and, if the same collider is hit first, calls OnTapReleased on every
// active and enabled ColliderTapHandler of the collider's object, in
// component order. A cancelled touch, a miss at either end or another
// collider at the release makes no tap. Colliders are remembered by id, so a
// collider destroyed in between is simply not found again.
//
// The scene runs Process once per frame, right after the input is latched
// (see Scene::Tick), so handlers see the state of the frame before the
// per-frame updates change it.
class ColliderTapDetector {
 public:
  void Process(Scene& scene);

 private:
  std::map<int, std::uint64_t> _pressed;  // finger id -> id of the collider it began on
};

}  // namespace engine
