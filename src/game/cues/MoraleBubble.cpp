#include "game/cues/MoraleBubble.h"

#include <cmath>
#include <cstddef>

#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/employees/EmployeeInstance.h"
#include "game/look/Palette.h"

namespace officescene {

namespace {

constexpr float kSwayPerSecond = 3.0f;
constexpr float kSwayScale = 0.08f;

}  // namespace

void MoraleBubble::Update() {
  const Employee* employee = _slot->_employee.get();
  const bool dancing = _slot->_danceObject && _slot->_danceObject->ActiveSelf();
  std::optional<EmployeeMoraleState> wanted;
  if (employee && employee->IsHired() && !dancing && NeedsPay(employee->MoraleState()))
    wanted = employee->MoraleState();
  if (wanted != _shown) {
    _shown = wanted;
    _bubble->SetActive(wanted.has_value());
    if (wanted) {
      const auto index = static_cast<std::size_t>(*wanted);
      _face->SetSprite(_slot->_moraleSprites.at(index));
      _rim->SetColor(Palette::MoraleColors().at(index));
    }
  }
  if (!_shown || _reducedMotion) return;
  _time += DeltaTime();
  _sway->SetLocalScale(glm::vec3(1.0f + kSwayScale * std::sin(_time * kSwayPerSecond)));
}

}  // namespace officescene
