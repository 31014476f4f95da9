#include "game/cues/CounterFlash.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "game/look/Palette.h"

namespace officescene {

void CounterFlash::Flash() {
  _left = Seconds;
  _panel->SetColor(Palette::Alarm);
}

void CounterFlash::Update() {
  if (_left <= 0.0f) return;
  _left = std::max(_left - DeltaTime(), 0.0f);
  const float alarm = _left / Seconds;
  _panel->SetColor(_color + (Palette::Alarm - _color) * alarm);
}

}  // namespace officescene
