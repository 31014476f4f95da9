#pragma once
#include <cstddef>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/GameAnalyticsClient.h"
#include "engine/Log.h"
#include "platform/analytics/OutboxStorage.h"

namespace platform {

// The game-analytics client: every event becomes one JSON line in a local
// outbox (a file on the desktop and in the simulator, the page's memory in
// the browser), and nothing is sent anywhere.
// The outbox keeps only the newest lines within a bound of lines and bytes,
// dropping the oldest. Events that come before Initialize wait in memory and
// are written then, so that the order of the start-up steps loses nothing.
// No call ever throws: a file that cannot be written costs one log line, and
// the events stay in memory.
class OutboxAnalyticsClient : public engine::GameAnalyticsClient {
 public:
  static constexpr std::size_t DefaultMaxLines = 1000;
  static constexpr std::size_t DefaultMaxBytes = std::size_t{256} * 1024;

  // The outbox in a file (OutboxFile) at `path`.
  OutboxAnalyticsClient(std::filesystem::path path, engine::Log& log, std::size_t maxLines = DefaultMaxLines,
                        std::size_t maxBytes = DefaultMaxBytes);
  // The outbox in `storage`; none keeps it in memory only.
  OutboxAnalyticsClient(std::unique_ptr<OutboxStorage> storage, engine::Log& log,
                        std::size_t maxLines = DefaultMaxLines, std::size_t maxBytes = DefaultMaxBytes);

  // Where versions up to 0.1 kept the outbox: analytics-outbox.jsonl in the
  // folder of the preferences file.
  static std::filesystem::path PathBeside(const std::filesystem::path& storePath);

  void Initialize() override;
  void NewProgressionEvent(engine::ProgressionStatus status, const std::string& progression01) override;
  void NewResourceEvent(engine::ResourceFlowType flowType, const std::string& currency, float amount,
                        const std::string& itemType, const std::string& itemId) override;

 private:
  void Record(std::string line) noexcept;
  // Drops the oldest lines until the bounds hold; true when any went.
  bool Trim();
  void LoadExisting();
  bool AppendLast();
  bool RewriteAll();
  void ReportWriteFailure();
  // Where the lines are kept, for the log.
  std::string Place() const;

  std::unique_ptr<OutboxStorage> _storage;  // null: memory only
  engine::Log* _log;
  std::size_t _maxLines;
  std::size_t _maxBytes;
  std::deque<std::string> _lines;  // oldest first, without their line ends
  std::size_t _bytes = 0;          // of the lines with their line ends
  bool _initialized = false;
  bool _reportedFailure = false;
};

}  // namespace platform
