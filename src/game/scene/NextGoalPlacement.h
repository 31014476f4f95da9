#pragma once
#include <glm/vec2.hpp>

#include "engine/Component.h"

namespace engine::ui {
class Widget;
}

namespace officescene {

// Finds the next-goal chip a place among the counters along the top that
// covers nothing of the room: between the tasks and the coins where a wide
// screen leaves room for it, otherwise in a row of its own under the
// settings and the tasks, where the back wall still stands clear of the
// offers along it.
class NextGoalPlacement : public engine::Component {
 public:
  // Apart from the counters beside it, and from those above it, in
  // reference units; its glow takes half the gap above.
  static constexpr float Margin = 24.0f;
  static constexpr float RowGap = 16.0f;

  engine::ui::Widget* _chip = nullptr;   // anchored and pivoted at its top left
  engine::ui::Widget* _first = nullptr;  // the leftmost counter, whose left edge the row keeps
  engine::ui::Widget* _left = nullptr;   // the counter to its left in the top row
  engine::ui::Widget* _right = nullptr;  // the counter to its right in the top row

  void Place();

 protected:
  void OnEnable() override { Place(); }
  // The counters move only with the screen's size: so does the chip.
  void LateUpdate() override;

 private:
  glm::vec2 _placedFor{0.0f};  // the canvas's size at the last placing
};

}  // namespace officescene
