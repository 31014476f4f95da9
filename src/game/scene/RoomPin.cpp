#include "game/scene/RoomPin.h"

#include "engine/SceneObject.h"
#include "engine/camera/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Widget.h"

namespace officescene {

void RoomPin::Pin() {
  const engine::Camera* camera = engine::Camera::Main(GetScene());
  auto* widget = Object().GetComponent<engine::ui::Widget>();
  const engine::ui::Canvas* canvas = widget ? widget->GetCanvas() : nullptr;
  if (!camera || !canvas) return;
  const float scale = canvas->ScaleFactor();
  if (!(scale > 0.0f)) return;
  // Screen pixels from the bottom edge, to canvas units from the middle.
  float fromMiddle = (camera->WorldToScreenPoint(_point).y - ScreenSize().y * 0.5f) / scale;
  if (!_clearOf.empty()) {
    const float atTop = (canvas->Size().y - widget->Size().y) * 0.5f - _top;
    if (ClearsAt(atTop, scale)) fromMiddle = atTop;
  }
  const glm::vec2 place{widget->AnchoredPosition().x, fromMiddle};
  if (place != widget->AnchoredPosition()) widget->SetAnchoredPosition(place);
}

bool RoomPin::ClearsAt(float fromMiddle, float scale) const {
  const auto* widget = Object().GetComponent<engine::ui::Widget>();
  const float bottom = (fromMiddle - widget->Size().y * 0.5f) * scale + ScreenSize().y * 0.5f;
  for (const engine::ui::Widget* other : _clearOf)
    if (other->ScreenRect().max.y > bottom) return false;
  return true;
}

}  // namespace officescene
