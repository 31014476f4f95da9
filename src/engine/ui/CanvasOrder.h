#pragma once
#include <cstdint>
#include <vector>

#include "engine/ComponentList.h"

namespace engine {
class Scene;
}  // namespace engine

namespace engine::ui {

class Canvas;

// The canvases of one scene, and the active ones among them in draw order:
// world canvases under screen canvases, each kind by ascending sort order,
// ties in the scene's order. The draw order is kept between looks, since
// the event system and the renderer ask every frame and most frames change
// none of it; it is sorted again after a change of the scene's structure
// (an active flag, an enabled one, a destroy) or of a canvas's place.
class CanvasOrder {
 public:
  explicit CanvasOrder(const Scene& scene) : _scene(&scene) {}
  CanvasOrder(const CanvasOrder&) = delete;
  CanvasOrder& operator=(const CanvasOrder&) = delete;

  void Add(Canvas& canvas);
  void Remove(const Canvas& canvas);
  // Every canvas of the scene, active or not, in the scene's order.
  const std::vector<Canvas*>& All() const { return _canvases.All(); }
  // A canvas came into world space or changed its sort order.
  void PlaceChanged() { _placeChanged = true; }
  // The active canvases in draw order. The next look after a change may
  // make the list anew: hold on to it no longer than a pass over it.
  const std::vector<Canvas*>& Active() const;

 private:
  const Scene* _scene;
  ComponentList<Canvas> _canvases;
  mutable std::vector<Canvas*> _active;
  mutable std::uint64_t _activeAt = 0;  // the change epoch claimed when _active was made
  mutable bool _placeChanged = true;
};

}  // namespace engine::ui
