#include "platform/headless/ProgressEvents.h"

#include <algorithm>
#include <cstdio>

namespace platform::headless {

namespace {

constexpr int kRowSeconds = 60;
constexpr int kHour = 3600;

int LevelsInAll(const ProgressRow& row) { return (row.meanLevelHundredths * row.hired + 50) / 100; }

// Something was bought between the two rows: a hire, a level, furniture or a floor.
bool Bought(const ProgressRow& before, const ProgressRow& after) {
  return after.hired > before.hired || after.officeLevel > before.officeLevel ||
         LevelsInAll(after) > LevelsInAll(before);
}

}  // namespace

std::string ProgressEvent::Label() const {
  switch (kind) {
    case Kind::Hire: return "hire " + std::to_string(count);
    case Kind::Floor: return "floor " + std::to_string(count);
    case Kind::Furniture: break;
  }
  return "furniture " + std::to_string(count);
}

std::vector<ProgressEvent> EventsOf(const std::vector<ProgressRow>& rows) {
  std::vector<ProgressEvent> events;
  for (std::size_t i = 1; i < rows.size(); ++i) {
    const ProgressRow& before = rows[i - 1];
    const ProgressRow& now = rows[i];
    for (int hired = before.hired + 1; hired <= now.hired; ++hired)
      events.push_back({ProgressEvent::Kind::Hire, now.seconds, hired});
    for (int floor = before.floor + 1; floor <= now.floor; ++floor)
      events.push_back({ProgressEvent::Kind::Floor, now.seconds, floor});
    const int furnitureBefore = before.officeLevel - before.floor;
    for (int bought = furnitureBefore + 1; bought <= now.officeLevel - now.floor; ++bought)
      events.push_back({ProgressEvent::Kind::Furniture, now.seconds, bought});
  }
  return events;
}

ProgressSummary ProgressSummary::Of(const std::vector<ProgressRow>& rows) {
  ProgressSummary summary;
  for (const ProgressEvent& event : EventsOf(rows)) {
    switch (event.kind) {
      case ProgressEvent::Kind::Hire:
        if (event.count <= kEmployees) summary.hireSeconds[static_cast<std::size_t>(event.count)] = event.seconds;
        break;
      case ProgressEvent::Kind::Floor:
        if (event.count < kFloors) summary.floorSeconds[static_cast<std::size_t>(event.count)] = event.seconds;
        break;
      case ProgressEvent::Kind::Furniture:
        summary.lastFurnitureSeconds = event.seconds;
        summary.furnitureBought = event.count;
        break;
    }
  }
  const std::size_t lastHour = std::min<std::size_t>(rows.size(), kHour / kRowSeconds);
  long long earned = 0;
  for (std::size_t i = rows.size() - lastHour; i < rows.size(); ++i) earned += rows[i].earned;
  if (lastHour > 0)
    summary.incomePerHourAtEnd = static_cast<int>(earned * (kHour / kRowSeconds) / static_cast<long long>(lastHour));
  // A player who buys the moment something is affordable shows no
  // affordable row: a purchase ends a stretch as well.
  int stretch = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (i > 0 && Bought(rows[i - 1], rows[i])) stretch = 0;
    stretch = rows[i].Waiting() ? stretch + kRowSeconds : 0;
    summary.longestUnaffordableSeconds = std::max(summary.longestUnaffordableSeconds, stretch);
  }
  return summary;
}

std::string HoursMinutes(int seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%d:%02d", seconds / kHour, seconds % kHour / 60);
  return text;
}

}  // namespace platform::headless
