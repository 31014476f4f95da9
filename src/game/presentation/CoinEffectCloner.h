#pragma once
#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/ObjectTemplate.h"

// Starts screen-space coin bursts: one each time the W key goes down, at the
// screen point of `start`. Each burst is a new object under `parent` whose
// coins fly to `target`.
class CoinEffectCloner : public engine::Component {
 public:
  // The scene's one cloner, for code that wants a burst of its own; null
  // until one is created and again once it is gone.
  static CoinEffectCloner* instance;

  CoinEffectCloner() { instance = this; }
  ~CoinEffectCloner() override;

  // Creates one burst at `beginPos` (screen pixels) and starts it.
  void CloneEffect(const glm::vec3& beginPos);

  // Scene data.
  engine::ObjectTemplate effect;  // builds an object carrying a CoinEffect
  engine::SceneObject* parent = nullptr;
  engine::SceneObject* target = nullptr;
  engine::SceneObject* start = nullptr;

 protected:
  void Update() override;
};
