#include "game/cues/PayoutRise.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/NumberFormat.h"
#include "engine/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/employees/EmployeeInstance.h"

namespace officescene {

void PayoutRise::Start() {
  _rest = _label->Object().LocalPosition();
  _slot->OnPayout.Subscribe([this](std::int32_t coins) { Show(coins); });
}

void PayoutRise::Show(std::int32_t coins) {
  // Appended rather than "+" + text: GCC 12 at -O3 takes the prepend for an
  // overlapping copy (a false -Wrestrict that fails a warnings-as-errors build).
  std::string text = "+";
  text += engine::FormatInt(coins);
  _label->SetText(std::move(text));
  glm::vec4 color = _label->Color();
  color.w = 1.0f;
  _label->SetColor(color);
  _label->Object().SetLocalPosition(_rest);
  _label->Object().SetActive(true);
  _time = 0.0f;
}

void PayoutRise::Update() {
  if (_time >= Seconds) return;
  _time += DeltaTime();
  if (_time >= Seconds) {
    _label->Object().SetActive(false);
    _label->Object().SetLocalPosition(_rest);
    return;
  }
  const float t = _time / Seconds;
  // Quick off the desk, slowing as it fades over the last third.
  const float rise = 1.0f - (1.0f - t) * (1.0f - t);
  _label->Object().SetLocalPosition(_rest + glm::vec3(0.0f, Height * rise, 0.0f));
  glm::vec4 color = _label->Color();
  color.w = std::clamp((1.0f - t) * 3.0f, 0.0f, 1.0f);
  _label->SetColor(color);
}

}  // namespace officescene
