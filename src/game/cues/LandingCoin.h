#pragma once
#include <glm/vec2.hpp>

#include "engine/Component.h"
#include "engine/Event.h"

namespace engine {
class SceneObject;
}

namespace officescene {

// A coin on the screen canvas that finishes a flight on the coin counter's
// icon: it sets off from a screen point at a size of its own, and in
// `_seconds` it is on the icon at the icon's size. Thrown out of a panel, it
// first flies out to a point beside it. The frame it lands it is drawn on
// the icon and raises OnLanded; it hides the frame after. Pooled: the coin
// is a child image, hidden between flights, under this component's object,
// which stays active so that a throw can wait for its turn; between flights
// it sits out the frame.
class LandingCoin : public engine::Component {
 public:
  static constexpr float Seconds = 0.4f;
  static constexpr float ThrowSeconds = 0.3f;

  // From `from` in screen pixels (y up), `diameter` pixels across at first.
  // A coin that is still flying lands at once first.
  void Launch(glm::vec2 from, float diameter);
  // The same, thrown first by `offset` (screen pixels) and after `delay`.
  void Throw(glm::vec2 from, glm::vec2 offset, float delay);
  bool Flying() const { return _flying; }

  engine::Event<> OnLanded;

  // Scene data: the coin's image, the counter's icon, where every flight
  // ends, and how long the last leg to it takes.
  engine::SceneObject* _coin = nullptr;
  engine::SceneObject* _icon = nullptr;
  float _seconds = Seconds;

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  void SetOff(glm::vec2 from, glm::vec2 offset, float scale, float wait);
  void Place(glm::vec2 at, float scale);
  void Arrive();

  glm::vec2 _from{0.0f};
  glm::vec2 _offset{0.0f};
  float _scale = 1.0f;
  float _wait = 0.0f;
  float _throw = 0.0f;  // seconds of the throw out, none for a launch
  float _time = 0.0f;
  bool _flying = false;
  bool _hideNext = false;
};

}  // namespace officescene
