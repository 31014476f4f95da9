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
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ProgramVersion.h"
#include "platform/common/CommandLine.h"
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
  static constexpr platform::CommandLine::Option kOptions[] = {{"--svg", true}, {"--help"}, {"-h"}, {"--version"}};
  std::string error;
  const auto items = platform::CommandLine::Read(
      std::span<const char* const>(argv + 1, static_cast<std::size_t>(argc > 0 ? argc - 1 : 0)), kOptions, error);
  if (items && items->size() == 1 && !items->front().IsOperand() && items->front().name != "--svg") {
    std::cout << (items->front().name == "--version" ? platform::VersionLine("deskwork-report") : std::string(Usage));
    return 0;
  }
  std::optional<std::string> svg;
  std::vector<std::string_view> reports;
  const std::vector<platform::CommandLine::Item> none;
  for (const platform::CommandLine::Item& item : items ? *items : none) {
    if (item.IsOperand()) {
      reports.push_back(item.value);
    } else if (item.name != "--svg") {
      error = std::string(item.name) + " goes alone";
    } else if (item.value.empty()) {
      error = "--svg needs a file";
    } else {
      svg = item.value;
    }
  }
  if (error.empty() && reports.empty()) error = "no report given";
  if (!error.empty()) {
    std::cerr << "deskwork-report: " << error << '\n' << Usage;
    return 2;
  }
  std::vector<ChartRun> runs;
  for (const std::string_view report : reports) {
    const std::size_t equals = report.find('=');
    const std::string path(equals == std::string_view::npos ? report : report.substr(equals + 1));
    const std::string label(equals == std::string_view::npos ? report : report.substr(0, equals));
    std::ifstream file(path);
    const auto rows = file ? ProgressReport::ReadCsv(file, error) : std::nullopt;
    if (!rows) {
      std::cerr << "deskwork-report: " << path << ": " << (file ? error : "cannot be read") << '\n';
      return 1;
    }
    runs.push_back({label, *rows});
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
