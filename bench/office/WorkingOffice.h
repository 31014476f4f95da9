#pragma once
// The office of the benchmarks: the real scene, headless, with nine hired
// employees at level 0 on the top floor (their tasks take 24 to 34
// seconds), kept at work through the same touches a player makes.
#include <cstdint>
#include <string>

#include <glm/vec2.hpp>

#include "engine/LocalClock.h"
#include "engine/Log.h"
#include "engine/PreferencesStore.h"
#include "engine/Random.h"
#include "engine/SilentGameAnalyticsClient.h"
#include "game/scene/DeskworkApplication.h"
#include "platform/common/ObjectLocator.h"

namespace bench {

class WorkingOffice {
 public:
  static constexpr float kFrameSeconds = 1.0f / 60.0f;

  // Stores the nine employees' profile in `store`, which must outlive the
  // office, starts the game on it and waits for the employees to come back.
  explicit WorkingOffice(engine::PreferencesStore& store);

  void Frame();
  void Wait(int frames);
  // Frames run so far, the touches' own frames included.
  std::uint64_t Frames() const { return _frames; }

  // Hands a card to every idle employee and pays everybody once one of
  // them has lost more than one state of morale.
  void KeepEveryoneWorking();
  bool AllWorking() const;

  // The scene as it stands, for a renderer to draw.
  const engine::Scene& Scene() { return _game.GetScene(); }

 private:
  glm::vec2 Locate(const std::string& name) const;
  void Drag(const std::string& from, const std::string& to);
  void Tap(const std::string& name);

  engine::Log _log;
  engine::ManualClock _clock;
  engine::Random _random;
  engine::SilentGameAnalyticsClient _analytics;
  DeskworkApplication _game;
  platform::ObjectLocator _locator;
  std::uint64_t _frames = 0;
};

}  // namespace bench
