// deskwork-report: the summary of deskwork-sim reports side by side, and
// one chart of them all.
//
//   deskwork-report [--svg FILE] [LABEL=]REPORT.csv ...
//
// Each report is a file that deskwork-sim --report wrote; its label in the
// table and the chart's legend is LABEL, or the file name. Exit status 0, 1
// when a report cannot be read or the chart cannot be written, 2 on a usage error.
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ProgramVersion.h"
#include "platform/headless/ProgressChart.h"
#include "platform/headless/SummaryTable.h"

namespace {

constexpr std::string_view Usage =
    "usage: deskwork-report [--svg FILE] [LABEL=]REPORT.csv ...\n"
    "       deskwork-report --help | --version\n"
    "Prints the summary of deskwork-sim reports side by side and, with --svg, draws them on one chart.\n"
    "Exit status: 0 done, 1 a report unreadable or the chart unwritable, 2 usage error.\n";

}  // namespace

int main(int argc, char** argv) {
  using namespace platform::headless;
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  if (args.size() == 1 && args[0] == "--version") {
    std::cout << platform::VersionLine("deskwork-report");
    return 0;
  }
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    std::cout << Usage;
    return 0;
  }
  std::optional<std::string> svg;
  std::vector<ChartRun> runs;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--svg" && i + 1 < args.size()) {
      svg = std::string(args[++i]);
      continue;
    }
    if (args[i].starts_with("-")) {
      std::cerr << Usage;
      return 2;
    }
    const std::size_t equals = args[i].find('=');
    const std::string path(equals == std::string_view::npos ? args[i] : args[i].substr(equals + 1));
    const std::string label(equals == std::string_view::npos ? args[i] : args[i].substr(0, equals));
    std::ifstream file(path);
    std::string error;
    const auto rows = file ? ProgressReport::ReadCsv(file, error) : std::nullopt;
    if (!rows) {
      std::cerr << "deskwork-report: " << path << ": " << (file ? error : "cannot be read") << '\n';
      return 1;
    }
    runs.push_back({label, *rows});
  }
  if (runs.empty()) {
    std::cerr << Usage;
    return 2;
  }
  WriteSummaryTable(std::cout, runs);
  if (!svg) return 0;
  std::ofstream chart(*svg, std::ios::binary);
  ProgressChart::Write(chart, runs);
  chart.close();
  if (chart) return 0;
  std::cerr << "deskwork-report: " << *svg << " cannot be written\n";
  return 1;
}
