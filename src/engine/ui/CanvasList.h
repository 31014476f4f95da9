#pragma once
#include <vector>

namespace engine::ui {

class Canvas;

// The canvases of one scene in the order of the scene's objects (then of the
// components on one object): a canvas joins when it is added and leaves when
// it goes, so that finding the active ones takes no search of the scene.
class CanvasList {
 public:
  void Add(Canvas& canvas);
  void Remove(const Canvas& canvas);
  const std::vector<Canvas*>& All() const { return _canvases; }

 private:
  std::vector<Canvas*> _canvases;
};

}  // namespace engine::ui
