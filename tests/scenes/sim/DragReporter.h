#pragma once
#include "engine/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace engine::ui {
class Widget;
}

namespace scenes::sim {

// A card that follows the finger while dragged and says where it was dropped:
// "drag: NAME begin", then "drag: NAME end after N moves over TARGET" (or
// "over nothing").
class DragReporter : public engine::Component,
                     public engine::ui::BeginDragHandler,
                     public engine::ui::DragHandler,
                     public engine::ui::EndDragHandler {
 public:
  explicit DragReporter(const engine::ui::Widget& dropTarget) : _dropTarget(&dropTarget) {}

  void OnBeginDrag(const engine::ui::PointerEventData& eventData) override;
  void OnDrag(const engine::ui::PointerEventData& eventData) override;
  void OnEndDrag(const engine::ui::PointerEventData& eventData) override;

 private:
  const engine::ui::Widget* _dropTarget;
  int _moves = 0;
};

}  // namespace scenes::sim
