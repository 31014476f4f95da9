#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/AttributionClient.h"
#include "engine/GameAnalyticsClient.h"
#include "engine/LocalClock.h"
#include "engine/Log.h"
#include "engine/PreferencesStore.h"
#include "engine/Random.h"
#include "platform/headless/SimOptions.h"

namespace platform {
class StoreLock;
}

namespace platform::headless {

// The platform services of a headless run, built from its options, for the
// application's constructor: the log, the preferences store (the --store
// file, or memory when there is none), the virtual local clock that the
// simulation moves on with game time, the seeded random source, the
// analytics client (an outbox at the --analytics path; none records nothing)
// and the attribution client with the build's app token.
class HeadlessServices {
 public:
  // With a store path, each key of `keysApart` is kept in a file of its own
  // beside it (the game's backup of its save: the program's main names it,
  // as this layer knows nothing of the game), and `storeLock` is the lock
  // the program holds on the store.
  HeadlessServices(const SimOptions& options, engine::Log::Sink logSink, std::vector<std::string> keysApart,
                   StoreLock* storeLock = nullptr);

  engine::Log& GetLog() { return _log; }
  engine::PreferencesStore& Store() { return *_store; }
  engine::ManualClock& Clock() { return _clock; }
  engine::Random& GetRandom() { return _random; }
  engine::GameAnalyticsClient& Analytics() { return *_analytics; }
  engine::AttributionClient& Attribution() { return *_attribution; }

 private:
  engine::Log _log;
  std::unique_ptr<engine::PreferencesStore> _store;
  engine::ManualClock _clock;
  engine::Random _random;
  std::unique_ptr<engine::GameAnalyticsClient> _analytics;
  std::unique_ptr<engine::AttributionClient> _attribution;
};

}  // namespace platform::headless
