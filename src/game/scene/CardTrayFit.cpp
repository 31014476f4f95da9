#include "game/scene/CardTrayFit.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widget.h"

namespace officescene {

void CardTrayFit::LateUpdate() {
  auto* strip = Object().GetComponent<engine::ui::Widget>();
  const engine::ui::Canvas* canvas = strip->GetCanvas();
  if (!canvas) return;
  float cards = 0.0f;
  int count = 0;
  for (const engine::SceneObject* card : Object().Children()) {
    if (card->IsDestroyed() || !card->ActiveSelf()) continue;
    if (const auto* widget = card->GetComponent<engine::ui::Widget>()) {
      cards += widget->SizeDelta().x;
      ++count;
    }
  }
  const float content = 2.0f * _padding + cards + _spacing * static_cast<float>(std::max(count - 1, 0));
  const float width = std::max(_width, std::min(content, canvas->Size().x));
  strip->SetSizeDelta({width, strip->SizeDelta().y});
  _tray->SetSizeDelta({width, _tray->SizeDelta().y});
}

}  // namespace officescene
