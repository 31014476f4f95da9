#include "game/scene/NextGoalPlacement.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Widget.h"

namespace officescene {

void NextGoalPlacement::LateUpdate() {
  const engine::ui::Canvas* canvas = _chip->GetCanvas();
  if (canvas && canvas->Size() != _placedFor) Place();
}

void NextGoalPlacement::Place() {
  const engine::ui::Rect first = _first->CanvasRect();
  const engine::ui::Rect left = _left->CanvasRect();
  const engine::ui::Rect right = _right->CanvasRect();
  const engine::ui::Canvas* canvas = _chip->GetCanvas();
  if (!canvas) return;
  _placedFor = canvas->Size();
  // The canvas's top edge, from which the chip's anchor measures down.
  const float top = _placedFor.y;
  const glm::vec2 size = _chip->Size();
  glm::vec2 at;
  if (right.min.x - left.max.x >= size.x + 2.0f * Margin) {
    // In the top row, halfway between its neighbours, level with them.
    at = {(left.max.x + right.min.x - size.x) * 0.5f, left.Center().y + size.y * 0.5f};
  } else {
    at = {first.min.x, std::min(first.min.y, left.min.y) - RowGap};
  }
  _chip->SetAnchoredPosition({at.x, at.y - top});
}

}  // namespace officescene
