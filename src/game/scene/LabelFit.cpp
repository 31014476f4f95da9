#include "game/scene/LabelFit.h"

#include <algorithm>
#include <cstddef>

#include "engine/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextExtent.h"
#include "engine/ui/Widget.h"

namespace officescene {

void LabelFit::LateUpdate() {
  auto* label = Object().GetComponent<engine::ui::Text>();
  if (!label) return;
  const float width = label->GetWidget().Size().x;
  if (_typeset) {
    const float ems = engine::ui::TextExtent::WidthEms(label->GetText(), label->Bold());
    label->SetFontSize(ems > 0.0f ? std::min(_largest, width / ems) : _largest);
    return;
  }
  // Characters, not bytes: UTF-8 continuation bytes do not count.
  std::size_t characters = 0;
  for (const char c : label->GetText())
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++characters;
  const float fitting = characters == 0 ? _largest : width / (CharacterWidth * static_cast<float>(characters));
  label->SetFontSize(std::min(_largest, fitting));
}

}  // namespace officescene
