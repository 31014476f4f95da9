#include "engine/ui/Graphic.h"

#include "engine/SceneObject.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

void Graphic::Awake() {
  _widget = Object().GetComponent<Widget>();
  if (!_widget) _widget = &Object().AddComponent<Widget>();
  _widget->_graphics.push_back(this);
}

}  // namespace engine::ui
