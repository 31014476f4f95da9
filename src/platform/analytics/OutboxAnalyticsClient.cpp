#include "platform/analytics/OutboxAnalyticsClient.h"

#include <nlohmann/json.hpp>

#include "platform/analytics/OutboxFile.h"

namespace platform {

namespace {

using Json = nlohmann::ordered_json;

const char* StatusName(engine::ProgressionStatus status) {
  switch (status) {
    case engine::ProgressionStatus::Start: return "start";
    case engine::ProgressionStatus::Complete: return "complete";
    case engine::ProgressionStatus::Fail: return "fail";
  }
  return "unknown";
}

std::string Dump(const Json& event) {
  // Text that is not UTF-8 is written replaced rather than failing the event.
  return event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

OutboxAnalyticsClient::OutboxAnalyticsClient(std::filesystem::path path, engine::Log& log, std::size_t maxLines,
                                             std::size_t maxBytes)
    : OutboxAnalyticsClient(std::make_unique<OutboxFile>(std::move(path)), log, maxLines, maxBytes) {}

OutboxAnalyticsClient::OutboxAnalyticsClient(std::unique_ptr<OutboxStorage> storage, engine::Log& log,
                                             std::size_t maxLines, std::size_t maxBytes)
    : _storage(std::move(storage)), _log(&log), _maxLines(maxLines), _maxBytes(maxBytes) {}

std::filesystem::path OutboxAnalyticsClient::PathBeside(const std::filesystem::path& storePath) {
  return storePath.parent_path() / "analytics-outbox.jsonl";
}

void OutboxAnalyticsClient::Initialize() {
  if (_initialized) return;
  _initialized = true;
  try {
    // What earlier runs left comes before what this run has recorded so far.
    std::deque<std::string> recorded = std::move(_lines);
    _lines.clear();
    _bytes = 0;
    LoadExisting();
    for (std::string& line : recorded) {
      _bytes += line.size() + 1;
      _lines.push_back(std::move(line));
    }
    Trim();
    // Saying where the events are kept is only true once the file is there.
    if (!RewriteAll()) {
      ReportWriteFailure();
      return;
    }
    _log->Info("Analytics events are kept in " + Place() + "; nothing is sent");
  } catch (...) {
    ReportWriteFailure();
  }
}

void OutboxAnalyticsClient::NewProgressionEvent(engine::ProgressionStatus status, const std::string& progression01) {
  try {
    Json event;
    event["event"] = "progression";
    event["status"] = StatusName(status);
    event["progression01"] = progression01;
    Record(Dump(event));
  } catch (...) {
    ReportWriteFailure();
  }
}

void OutboxAnalyticsClient::NewResourceEvent(engine::ResourceFlowType flowType, const std::string& currency,
                                             float amount, const std::string& itemType, const std::string& itemId) {
  try {
    Json event;
    event["event"] = "resource";
    event["flowType"] = flowType == engine::ResourceFlowType::Source ? "source" : "sink";
    event["currency"] = currency;
    event["amount"] = static_cast<double>(amount);
    event["itemType"] = itemType;
    event["itemId"] = itemId;
    Record(Dump(event));
  } catch (...) {
    ReportWriteFailure();
  }
}

void OutboxAnalyticsClient::Record(std::string line) noexcept {
  try {
    _bytes += line.size() + 1;
    _lines.push_back(std::move(line));
    const bool dropped = Trim();
    if (!_initialized) return;
    // A plain append while the outbox has room; once it is full, every new
    // line pushes the oldest out and the file is written anew.
    if (!(dropped ? RewriteAll() : AppendLast())) ReportWriteFailure();
  } catch (...) {
    ReportWriteFailure();
  }
}

bool OutboxAnalyticsClient::Trim() {
  bool dropped = false;
  while (!_lines.empty() && (_lines.size() > _maxLines || _bytes > _maxBytes)) {
    _bytes -= _lines.front().size() + 1;
    _lines.pop_front();
    dropped = true;
  }
  return dropped;
}

void OutboxAnalyticsClient::LoadExisting() {
  if (!_storage) return;
  std::size_t damaged = 0;
  _storage->Load([&](std::string line) {
    // A line cut short by a crash, or anything else that is no event, goes.
    if (!Json::accept(line)) {
      ++damaged;
      return;
    }
    _bytes += line.size() + 1;
    _lines.push_back(std::move(line));
    Trim();  // however long the file has grown, only the bound is kept in memory
  });
  if (damaged > 0)
    _log->Info("The analytics outbox " + _storage->Where() + " had " + std::to_string(damaged) +
               " damaged line(s); they were dropped");
}

std::string OutboxAnalyticsClient::Place() const { return _storage ? _storage->Where() : "memory"; }

bool OutboxAnalyticsClient::AppendLast() { return !_storage || _storage->Append(_lines.back()); }

bool OutboxAnalyticsClient::RewriteAll() { return !_storage || _storage->Rewrite(_lines); }

void OutboxAnalyticsClient::ReportWriteFailure() {
  if (_reportedFailure) return;
  _reportedFailure = true;
  try {
    _log->Error("The analytics outbox " + Place() + " can't be written; events are kept in memory only");
  } catch (...) {
    // Nothing more can be done without memory; the game plays on.
  }
}

}  // namespace platform
