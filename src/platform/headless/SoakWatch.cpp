#include "platform/headless/SoakWatch.h"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "platform/posix/ProcessMemory.h"

namespace platform::headless {

namespace {

std::string Resident() {
  const std::optional<long> kilobytes = ResidentKilobytes();
  if (!kilobytes) return "rss unknown";
  char text[32];
  std::snprintf(text, sizeof text, "rss %.1f MB", static_cast<double>(*kilobytes) / 1024.0);
  return text;
}

}  // namespace

SoakWatch::SoakWatch(InvariantCheck check, StuckProbe stuck, std::ostream& out)
    : _check(std::move(check)), _stuck(std::move(stuck)), _out(&out), _lastHour(std::chrono::steady_clock::now()) {
  *_out << "invariants: start: " << Resident() << '\n';
}

bool SoakWatch::AfterHour(engine::Application& app, int hour) {
  const auto now = std::chrono::steady_clock::now();
  const double wall = std::chrono::duration<double>(now - _lastHour).count();
  _lastHour = now;
  const std::string document = app.SaveDocument();
  const std::vector<std::string> broken = _check.Check(document);
  *_out << "invariants: hour " << hour << ": ";
  if (!broken.empty()) {
    for (std::size_t i = 0; i < broken.size(); ++i) *_out << (i == 0 ? "BROKEN: " : "; ") << broken[i];
    *_out << '\n';
    return false;
  }
  const nlohmann::json profile = nlohmann::json::parse(document);
  char speed[48];
  std::snprintf(speed, sizeof speed, "%.0f game s per wall s", wall > 0.0 ? 3600.0 / wall : 0.0);
  *_out << "ok; coins " << profile.value("_coin", 0) << ", tasks " << profile.value("_totalTaskDone", 0)
        << ", office level " << profile.value("_officeLevel", 0) << ", floor " << profile.value("_officeFloor", 0)
        << "; longest stuck " << _longestStuck << " s; " << speed << ", " << Resident() << std::endl;
  return true;
}

bool SoakWatch::AfterSecond(engine::Application& app, int second) {
  // A stretch never spans a time the game was closed.
  if (second != _lastSecond + 1) _stuckSince.reset();
  _lastSecond = second;
  if (!_stuck(app)) {
    _stuckSince.reset();
    return true;
  }
  if (!_stuckSince) _stuckSince = second;
  const int stretch = second - *_stuckSince;
  if (stretch > _longestStuck) _longestStuck = stretch;
  if (stretch <= LongestStuckSeconds) return true;
  *_out << "invariants: game second " << second << ": BROKEN: the office has stood stuck for " << stretch
        << " s, longer than " << LongestStuckSeconds << " s" << std::endl;
  return false;
}

}  // namespace platform::headless
