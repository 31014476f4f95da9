#pragma once
#include "engine/Component.h"

namespace engine {
class GameAnalyticsClient;
}

// Starts the game-analytics client when the scene first runs. The events
// themselves come from where the game state changes: the profile's coins and
// the HUD.
class AnalyticsSetup : public engine::Component {
 public:
  // Initialises the client; the same as the start-up step.
  void Init();

  // Scene data: the platform's client.
  engine::GameAnalyticsClient* _analytics = nullptr;

 protected:
  void Start() override { Init(); }
};
