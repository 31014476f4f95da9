#include "engine/ui/Button.h"

#include "engine/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine::ui {

Graphic* Button::TargetGraphic() const {
  if (!_target) _target = Object().GetComponent<Image>();
  if (!_target) _target = Object().GetComponent<Graphic>();
  return _target;
}

void Button::SetTargetGraphic(Graphic* target) {
  // Runs before the switch so that the old target, not the new one, gets its scale back.
  Release();
  if (_target) _target->SetStateTint(glm::vec4(1.0f));
  _target = target;
  ApplyLook();
}

void Button::SetTints(const glm::vec4& normal, const glm::vec4& pressed, const glm::vec4& disabled) {
  _normalTint = normal;
  _pressedTint = pressed;
  _disabledTint = disabled;
  ApplyLook();
}

void Button::SetInteractable(bool interactable) {
  if (_interactable == interactable) return;
  _interactable = interactable;
  if (!interactable) Release();
  ApplyLook();
}

void Button::OnPointerDown(const PointerEventData&) {
  // A second press must not save the already shrunken scale as the one to restore.
  if (!_interactable || _pressed) return;
  _pressed = true;
  if (Graphic* target = TargetGraphic()) {
    SceneObject& object = target->Object();
    _scaleBeforePress = object.LocalScale();
    object.SetLocalScale(_scaleBeforePress * _pressedScale);
  }
  ApplyLook();
}

void Button::OnPointerUp(const PointerEventData&) {
  Release();
  ApplyLook();
}

void Button::OnPointerClick(const PointerEventData&) { Press(); }

void Button::Release() {
  if (!_pressed) return;
  _pressed = false;
  if (Graphic* target = TargetGraphic()) target->Object().SetLocalScale(_scaleBeforePress);
}

void Button::ApplyLook() {
  Graphic* target = TargetGraphic();
  if (!target) return;
  target->SetStateTint(!_interactable ? _disabledTint : _pressed ? _pressedTint : _normalTint);
}

}  // namespace engine::ui
