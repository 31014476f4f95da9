#pragma once
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "game/look/WidgetKit.h"

namespace engine {
class AnimationPlayer;
class SceneObject;
}  // namespace engine
namespace engine::ui {
class Text;
}

namespace officescene {

// Beside a price the player could not pay, the coins still missing: "-860"
// in red with a coin, on a small pill. It shows for a second after each
// refused press, popping in (without the pop when motion is reduced), and
// hides again; a press while it shows starts its second again.
class MissingCoinsTag : public engine::Component {
 public:
  static constexpr float ShowSeconds = 1.0f;

  // The tag, hidden, as a widget of `parent` at `at` (the pill's middle);
  // its label is `name`.
  static MissingCoinsTag& Build(engine::SceneObject& parent, const std::string& name, const Placement& at,
                                bool reducedMotion);

  void Show(std::int64_t missing);

 protected:
  void Update() override;

 private:
  engine::SceneObject* _tag = nullptr;
  engine::ui::Text* _label = nullptr;
  engine::AnimationPlayer* _pop = nullptr;  // none with reduced motion
  float _left = 0.0f;
};

}  // namespace officescene
