#pragma once

namespace engine {
class Announcer;
class AttributionClient;
class Container;
class GameAnalyticsClient;
class Haptics;
class LocalClock;
class Log;
class PreferencesStore;
class Random;
class SaveTransfer;
}  // namespace engine

// The services the platform hands the game. The composition root registers
// them as existing instances before anything that needs them.
struct PlatformServices {
  engine::Log* Log = nullptr;
  engine::PreferencesStore* Preferences = nullptr;
  engine::LocalClock* Clock = nullptr;
  engine::Random* Random = nullptr;
  engine::GameAnalyticsClient* Analytics = nullptr;
  // Started by the scene's attribution component; the container does not hold it.
  engine::AttributionClient* Attribution = nullptr;
  // Only where the device can vibrate.
  engine::Haptics* Haptics = nullptr;
  // Where a save can be carried out of the game and into it.
  engine::SaveTransfer* Transfer = nullptr;
  // Where a screen reader hears what the screen shows; none: nobody listens.
  engine::Announcer* Announcer = nullptr;

  // Registers every service that is set; a set-up that leaves one out (a
  // harness of one module) gets a resolution error only if something asks for it.
  void RegisterIn(engine::Container& container) const;
};
