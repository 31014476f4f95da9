#include "game/look/LabelFit.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextExtent.h"
#include "engine/ui/Widget.h"

namespace officescene {

void LabelFit::LateUpdate() {
  if (!_label) _label = Object().GetComponent<engine::ui::Text>();
  if (!_label) return;
  // Measured in the typeface's own advances, so that a long number uses the
  // whole box instead of a guess at its digits' width.
  if (!_measured || _label->Bold() != _measuredBold || _label->GetText() != _measuredText) {
    _measuredText = _label->GetText();
    _measuredBold = _label->Bold();
    _measuredEms = engine::ui::TextExtent::WidthEms(_measuredText, _measuredBold);
    _measured = true;
  }
  const float ems = _measuredEms;
  const float width = _label->GetWidget().Size().x;
  _label->SetFontSize(ems > 0.0f ? std::min(_largest, width / ems) : _largest);
}

}  // namespace officescene
