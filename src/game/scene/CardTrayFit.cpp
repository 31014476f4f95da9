#include "game/scene/CardTrayFit.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Widget.h"

namespace officescene {

void CardTrayFit::LateUpdate() {
  auto* strip = Object().GetComponent<engine::ui::Widget>();
  const engine::ui::Canvas* canvas = strip->GetCanvas();
  if (!canvas) return;
  int count = 0;
  for (const engine::SceneObject* card : Object().Children())
    if (!card->IsDestroyed() && card->ActiveSelf() && card->GetComponent<engine::ui::Widget>()) ++count;
  const auto across = [count](float card, float gap) {
    return 2.0f * gap + card * static_cast<float>(count) + gap * static_cast<float>(std::max(count - 1, 0));
  };
  const float screen = canvas->Size().x;
  float gap = _gap;
  float card = _cardWidth;
  if (across(card, gap) > screen && count > 0) {
    gap = _tightGap;
    card = std::min(_cardWidth, (screen - across(0.0f, gap)) / static_cast<float>(count));
  }
  for (engine::SceneObject* child : Object().Children()) {
    auto* widget = child->GetComponent<engine::ui::Widget>();
    if (widget && widget->SizeDelta().x != card) widget->SetSizeDelta({card, widget->SizeDelta().y});
  }
  if (gap != _gapNow) {
    _layout->SetPadding(gap);
    _layout->SetSpacing(gap);
    _gapNow = gap;
  }
  const float width = std::max(_width, std::min(across(card, gap), screen));
  strip->SetSizeDelta({width, strip->SizeDelta().y});
  _tray->SetSizeDelta({width, _tray->SizeDelta().y});
}

}  // namespace officescene
