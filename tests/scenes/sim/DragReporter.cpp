#include "scenes/sim/DragReporter.h"

#include <string>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/ui/Widget.h"

namespace scenes::sim {

void DragReporter::OnBeginDrag(const engine::ui::PointerEventData&) {
  _moves = 0;
  GetLog().Info("drag: " + Object().Name() + " begin");
}

void DragReporter::OnDrag(const engine::ui::PointerEventData& eventData) {
  ++_moves;
  // On a screen canvas world positions are pixels: the pivot goes under the finger.
  Object().SetPosition({eventData.position.x, eventData.position.y, 0.0f});
}

void DragReporter::OnEndDrag(const engine::ui::PointerEventData& eventData) {
  const std::string target =
      _dropTarget->ContainsScreenPoint(eventData.position) ? _dropTarget->Object().Name() : std::string("nothing");
  GetLog().Info("drag: " + Object().Name() + " end after " + std::to_string(_moves) + " moves over " + target);
}

}  // namespace scenes::sim
