#include "game/cues/PriceButtonLook.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/look/Palette.h"

namespace officescene {

void PriceButtonLook::Start() {
  // The grey is the whole look of a switched-off button: no further dimming.
  _button->SetTints(glm::vec4(1.0f), glm::vec4(0.8f, 0.8f, 0.8f, 1.0f), glm::vec4(1.0f));
}

void PriceButtonLook::Update() {
  const bool off = !_button->Interactable() || _missing() > 0;
  const glm::vec4& color = off ? Palette::OutOfReach : _color;
  if (_face->Color() != color) _face->SetColor(color);
}

}  // namespace officescene
