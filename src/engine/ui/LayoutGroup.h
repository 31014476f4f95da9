#pragma once
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/Component.h"

namespace engine::ui {

class Widget;

enum class LayoutDirection { LeftToRight, TopToBottom };

// Lines up the active child widgets of its object in sibling order, from the
// left edge (vertically centred) or from the top edge (horizontally centred),
// each at its own size, with a gap between them. It rearranges only when the
// set of children or their sizes change (or after MarkDirty), so a child
// moved by hand (a dragged card) stays where it was put until then; children
// being destroyed are left out at once.
class LayoutGroup : public Component {
 public:
  void SetDirection(LayoutDirection direction);
  // Reference units before the first child and between two children.
  void SetPadding(float padding);
  void SetSpacing(float spacing);
  void MarkDirty();

  // Called by the canvas in its layout pass.
  void Arrange();

 private:
  LayoutDirection _direction = LayoutDirection::LeftToRight;
  float _padding = 0.0f;
  float _spacing = 0.0f;
  bool _dirty = true;
  // The children and sizes of the latest arrangement, and a list for the
  // next pass kept between passes, so that a layout pass allocates nothing.
  std::vector<std::pair<Widget*, glm::vec2>> _arranged;
  std::vector<std::pair<Widget*, glm::vec2>> _children;
};

}  // namespace engine::ui
