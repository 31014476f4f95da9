#pragma once
#include <ostream>
#include <string>
#include <vector>

#include "platform/headless/ProgressReport.h"

namespace platform::headless {

// One run on a chart: its name in the legend and its rows.
struct ChartRun {
  std::string label;
  std::vector<ProgressRow> rows;
};

// Draws runs as one self-contained SVG that a browser shows as it is: the
// coins above and the coins earned per minute below, against game time;
// each run in its own colour, one path per curve, and on the coins curve a
// labelled marker at every hire, floor and furniture purchase. The ticks
// read in hours and minutes, the coins with thousands separators.
class ProgressChart {
 public:
  static void Write(std::ostream& out, const std::vector<ChartRun>& runs);
};

// 1234567 as "1,234,567".
std::string WithThousands(long long value);

}  // namespace platform::headless
