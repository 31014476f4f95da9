#include "engine/ui/CanvasOrder.h"

#include <cstddef>
#include <utility>

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

void CanvasOrder::Add(Canvas& canvas) {
  _canvases.Add(canvas);
  _placeChanged = true;
}

void CanvasOrder::Remove(const Canvas& canvas) {
  _canvases.Remove(canvas);
  _placeChanged = true;
}

const std::vector<Canvas*>& CanvasOrder::Active() const {
  if (!_placeChanged && _scene->StructureChangedAt() <= _activeAt) return _active;
  _active.clear();
  for (Canvas* canvas : _canvases.All())
    if (!canvas->Object().IsDestroyed() && canvas->IsActiveAndEnabled()) _active.push_back(canvas);
  auto drawsBefore = [](const Canvas* a, const Canvas* b) {
    const bool aOnScreen = a->Space() == CanvasSpace::Screen;
    const bool bOnScreen = b->Space() == CanvasSpace::Screen;
    if (aOnScreen != bOnScreen) return bOnScreen;
    return a->SortOrder() < b->SortOrder();
  };
  // A stable insertion sort: a scene has a handful of canvases, and unlike
  // std::stable_sort it needs no buffer, so drawing a frame allocates nothing.
  for (std::size_t i = 1; i < _active.size(); ++i)
    for (std::size_t j = i; j > 0 && drawsBefore(_active[j], _active[j - 1]); --j)
      std::swap(_active[j], _active[j - 1]);
  _activeAt = _scene->ClaimChangeEpoch();
  _placeChanged = false;
  return _active;
}

}  // namespace engine::ui
