#include "platform/headless/SummaryTable.h"

#include <algorithm>
#include <functional>
#include <string>

#include "platform/headless/ProgressEvents.h"

namespace platform::headless {

namespace {

std::string When(const std::optional<int>& seconds) { return seconds ? HoursMinutes(*seconds) : "-"; }

struct Line {
  std::string name;
  std::function<std::string(const ProgressSummary&)> value;
};

std::vector<Line> Lines() {
  std::vector<Line> lines;
  for (int hire = 2; hire <= ProgressSummary::kEmployees; ++hire)
    lines.push_back({"hire " + std::to_string(hire),
                     [hire](const ProgressSummary& s) { return When(s.hireSeconds[static_cast<std::size_t>(hire)]); }});
  for (int floor = 1; floor < ProgressSummary::kFloors; ++floor)
    lines.push_back({"floor " + std::to_string(floor), [floor](const ProgressSummary& s) {
                       return When(s.floorSeconds[static_cast<std::size_t>(floor)]);
                     }});
  lines.push_back({"last furniture (pieces)", [](const ProgressSummary& s) {
                     return When(s.lastFurnitureSeconds) + " (" + std::to_string(s.furnitureBought) + ")";
                   }});
  lines.push_back(
      {"income per hour at the end", [](const ProgressSummary& s) { return WithThousands(s.incomePerHourAtEnd); }});
  lines.push_back({"longest with nothing affordable",
                   [](const ProgressSummary& s) { return HoursMinutes(s.longestUnaffordableSeconds); }});
  return lines;
}

std::string Padded(const std::string& text, std::size_t width) {
  return text + std::string(width > text.size() ? width - text.size() : 0, ' ');
}

}  // namespace

void WriteSummaryTable(std::ostream& out, const std::vector<ChartRun>& runs) {
  const std::vector<Line> lines = Lines();
  std::size_t nameWidth = 0;
  for (const Line& line : lines) nameWidth = std::max(nameWidth, line.name.size());
  std::vector<ProgressSummary> summaries;
  std::size_t columnWidth = 12;
  for (const ChartRun& run : runs) {
    summaries.push_back(ProgressSummary::Of(run.rows));
    columnWidth = std::max(columnWidth, run.label.size() + 2);
  }
  out << Padded("", nameWidth + 2);
  for (const ChartRun& run : runs) out << Padded(run.label, columnWidth);
  out << '\n';
  for (const Line& line : lines) {
    out << Padded(line.name, nameWidth + 2);
    for (const ProgressSummary& summary : summaries) out << Padded(line.value(summary), columnWidth);
    out << '\n';
  }
}

}  // namespace platform::headless
