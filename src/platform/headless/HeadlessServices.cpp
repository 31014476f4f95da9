#include "platform/headless/HeadlessServices.h"

#include "engine/MemoryPreferencesStore.h"
#include "engine/SilentGameAnalyticsClient.h"
#include "platform/analytics/BuildAttributionToken.h"
#include "platform/analytics/LocalAttributionClient.h"
#include "platform/analytics/OutboxAnalyticsClient.h"
#include "platform/posix/FilePreferencesStore.h"
#include "platform/posix/SystemClock.h"

namespace platform::headless {

namespace {

// The system clock is read here once at most; the start time's own UTC offset becomes the zone of
// the manual clock.
engine::ManualClock StartClock(const SimOptions& options) {
  const engine::DateTime start = options.clockStart ? *options.clockStart : SystemClock().Now();
  return engine::ManualClock(start, start.OffsetMinutes());
}

}  // namespace

HeadlessServices::HeadlessServices(const SimOptions& options, engine::Log::Sink logSink,
                                   std::vector<std::string> keysApart, StoreLock* storeLock)
    : _log(std::move(logSink)), _clock(StartClock(options)), _random(options.seed) {
  if (options.storePath) {
    auto store = std::make_unique<FilePreferencesStore>(*options.storePath, _log, std::move(keysApart));
    if (storeLock) store->KeepLock(*storeLock);
    store->ReplaceOnWorker();
    _store = std::move(store);
  } else
    _store = std::make_unique<engine::MemoryPreferencesStore>();
  if (options.analyticsPath)
    _analytics = std::make_unique<OutboxAnalyticsClient>(*options.analyticsPath, _log);
  else
    _analytics = std::make_unique<engine::SilentGameAnalyticsClient>();
  _attribution = std::make_unique<LocalAttributionClient>(BuildAttributionToken(), _log);
}

}  // namespace platform::headless
