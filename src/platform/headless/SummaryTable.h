#pragma once
#include <ostream>
#include <vector>

#include "platform/headless/ProgressChart.h"

namespace platform::headless {

// The summary of each run side by side, one column per run: when each hire
// and each floor came, the last furniture purchase (and how many pieces in
// all), the income per hour at the end, and the longest stretch with
// nothing affordable. Times are game time from the start, hours:minutes;
// "-" is never.
void WriteSummaryTable(std::ostream& out, const std::vector<ChartRun>& runs);

}  // namespace platform::headless
