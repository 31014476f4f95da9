#include "game/scene/RoomPin.h"

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/camera/Camera.h"
#include "engine/ui/Canvas.h"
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
  const float fromMiddle = (camera->WorldToScreenPoint(_point).y - GetScene().ScreenSize().y * 0.5f) / scale;
  const glm::vec2 place{widget->AnchoredPosition().x, fromMiddle};
  if (place != widget->AnchoredPosition()) widget->SetAnchoredPosition(place);
}

}  // namespace officescene
