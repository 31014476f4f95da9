#pragma once
#include <glm/vec4.hpp>

#include "engine/Component.h"

namespace engine::ui {

class Widget;

// What a widget shows (Image, Text): a colour and whether the pointer can
// hit it. A graphic always sits on a widget; adding one adds the widget when
// the object has none.
class Graphic : public Component {
 public:
  // Colours are RGBA from 0 to 1.
  const glm::vec4& Color() const { return _color; }
  void SetColor(const glm::vec4& color) { _color = color; }

  // Only raycast targets are found under the pointer and so receive clicks
  // and drags (for the first object up the hierarchy that handles them) and
  // count for the pointer-over-widget test.
  bool RaycastTarget() const { return _raycastTarget; }
  void SetRaycastTarget(bool raycastTarget) { _raycastTarget = raycastTarget; }

  // A multiplier a button sets to show its state (pressed, not interactable),
  // kept apart from Color so that game code and button never overwrite each
  // other. The renderer draws DrawColor().
  const glm::vec4& StateTint() const { return _stateTint; }
  void SetStateTint(const glm::vec4& tint) { _stateTint = tint; }
  glm::vec4 DrawColor() const { return _color * _stateTint; }

  Widget& GetWidget() const { return *_widget; }

 protected:
  explicit Graphic(bool raycastTarget) : _raycastTarget(raycastTarget) {}
  void Awake() override;

 private:
  glm::vec4 _color{1.0f};
  glm::vec4 _stateTint{1.0f};
  bool _raycastTarget;
  Widget* _widget = nullptr;
};

}  // namespace engine::ui
