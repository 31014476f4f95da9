#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

void LayoutGroup::MarkDirty() {
  _dirty = true;
  Object().MarkChanged();  // the canvas's next layout pass must come by
}

void LayoutGroup::SetDirection(LayoutDirection direction) {
  _direction = direction;
  MarkDirty();
}

void LayoutGroup::SetPadding(float padding) {
  _padding = padding;
  MarkDirty();
}

void LayoutGroup::SetSpacing(float spacing) {
  _spacing = spacing;
  MarkDirty();
}

void LayoutGroup::Arrange() {
  std::vector<std::pair<Widget*, glm::vec2>>& children = _children;
  children.clear();
  for (SceneObject* child : Object().Children()) {
    if (child->IsDestroyed() || !child->ActiveSelf()) continue;
    if (Widget* widget = child->GetComponent<Widget>()) children.emplace_back(widget, widget->SizeDelta());
  }
  const bool same = children.size() == _arranged.size() &&
                    std::equal(children.begin(), children.end(), _arranged.begin(),
                               [](const auto& a, const auto& b) { return a.first == b.first && a.second == b.second; });
  if (same && !_dirty) return;
  _dirty = false;
  _arranged = children;

  const bool across = _direction == LayoutDirection::LeftToRight;
  float offset = _padding;
  for (const auto& [widget, size] : children) {
    // Pinning the anchors to the start edge makes the size the size delta.
    const glm::vec2 pivot = widget->Pivot();
    if (across) {
      widget->SetAnchors({0.0f, 0.5f});
      widget->SetAnchoredPosition({offset + pivot.x * size.x, (pivot.y - 0.5f) * size.y});
      offset += size.x + _spacing;
    } else {
      widget->SetAnchors({0.5f, 1.0f});
      widget->SetAnchoredPosition({(pivot.x - 0.5f) * size.x, -(offset + (1.0f - pivot.y) * size.y)});
      offset += size.y + _spacing;
    }
  }
}

}  // namespace engine::ui
