#pragma once
// The real office run in the test's own process on a memory store, for the
// tests that look at the scene's objects frame by frame: how many there
// are, and where each one is drawn (the rectangles of dump-layout).
#include <cstddef>
#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "engine/LocalClock.h"
#include "engine/Log.h"
#include "engine/MemoryPreferencesStore.h"
#include "engine/Random.h"
#include "engine/SilentGameAnalyticsClient.h"
#include "engine/ui/Rect.h"
#include "game/scene/DeskworkApplication.h"

namespace scenario {

class InProcessOffice {
 public:
  // `profile` is the stored document; by default one just after the tutorial.
  explicit InProcessOffice(const std::string& profile = {}, glm::vec2 screen = {1080.0f, 1920.0f});

  void Frames(int frames);
  void PressW() { Scene().GetInput().KeyPressed("W"); }
  std::size_t ObjectCount() { return Scene().Objects().size(); }
  engine::Scene& Scene() { return _game.GetScene(); }
  DeskworkApplication& Game() { return _game; }
  // The named object's rectangle on the screen as dump-layout gives it
  // (origin top left, y down), while it is shown and draws something.
  std::optional<engine::ui::Rect> Drawn(const std::string& name);

 private:
  engine::Log _log;
  engine::MemoryPreferencesStore _store;
  engine::ManualClock _clock;
  engine::Random _random;
  engine::SilentGameAnalyticsClient _analytics;
  DeskworkApplication _game;
};

}  // namespace scenario
