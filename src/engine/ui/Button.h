#pragma once
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ui/PointerHandlers.h"

namespace engine::ui {

class Graphic;

// A pressable control. A click (press and release over the same button,
// with no drag between) raises OnClick while the button is interactable.
// Run-time bindings are Subscribe / Unsubscribe(token) / UnsubscribeAll on
// OnClick. The button shows its state on a target graphic (by default the
// Image, else any graphic, on its own object): a pressed tint and a slightly
// smaller scale while held, a disabled tint while not interactable. The
// button needs a raycast-target graphic on its object or below it to be hit.
class Button : public Component, public PointerDownHandler, public PointerUpHandler, public PointerClickHandler {
 public:
  Event<>& OnClick() { return _onClick; }
  // A click without a pointer (a key standing for the tap): raises OnClick
  // while the button is interactable, as a tap's click does.
  void Press() {
    if (_interactable) _onClick.Raise();
  }

  bool Interactable() const { return _interactable; }
  void SetInteractable(bool interactable);
  bool IsPressed() const { return _pressed; }

  // The target must live as long as the button (its own object or a child).
  Graphic* TargetGraphic() const;
  void SetTargetGraphic(Graphic* target);
  void SetTints(const glm::vec4& normal, const glm::vec4& pressed, const glm::vec4& disabled);
  void SetPressedScale(float scale) { _pressedScale = scale; }

  void OnPointerDown(const PointerEventData& eventData) override;
  void OnPointerUp(const PointerEventData& eventData) override;
  void OnPointerClick(const PointerEventData& eventData) override;

 protected:
  // Keeps the look in step when the target or the tints change.
  void Update() override { ApplyLook(); }

 private:
  void Release();
  void ApplyLook();

  Event<> _onClick;
  bool _interactable = true;
  bool _pressed = false;
  mutable Graphic* _target = nullptr;
  glm::vec4 _normalTint{1.0f};
  glm::vec4 _pressedTint{0.8f, 0.8f, 0.8f, 1.0f};
  glm::vec4 _disabledTint{0.65f, 0.65f, 0.65f, 0.6f};
  float _pressedScale = 0.95f;
  glm::vec3 _scaleBeforePress{1.0f};
};

}  // namespace engine::ui
