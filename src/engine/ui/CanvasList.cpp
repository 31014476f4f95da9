#include "engine/ui/CanvasList.h"

#include <algorithm>

#include "engine/ui/Canvas.h"

namespace engine::ui {

void CanvasList::Add(Canvas& canvas) {
  _canvases.insert(std::upper_bound(_canvases.begin(), _canvases.end(), &canvas, Component::InSceneOrder), &canvas);
}

void CanvasList::Remove(const Canvas& canvas) { std::erase(_canvases, &canvas); }

}  // namespace engine::ui
