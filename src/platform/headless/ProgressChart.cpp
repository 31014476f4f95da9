#include "platform/headless/ProgressChart.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "platform/headless/ProgressEvents.h"

namespace platform::headless {

namespace {

constexpr double kWidth = 1000.0;
constexpr double kHeight = 700.0;
constexpr double kLeft = 90.0;
constexpr double kRight = 970.0;
// The two panels, top and bottom edges.
constexpr double kCoinsTop = 90.0;
constexpr double kCoinsBottom = 420.0;
constexpr double kIncomeTop = 480.0;
constexpr double kIncomeBottom = 640.0;
// Marker labels closer than this to the previous one of the same run are left to the marker's tooltip.
constexpr double kLabelGap = 11.0;
constexpr std::array<const char*, 6> kColors{"#2f6fd0", "#d0542f", "#2f9e5a", "#8e44ad", "#c9a227", "#555555"};

std::string Fixed(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

// Text for XML: the run labels come from file names.
std::string Escaped(const std::string& text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      default: escaped += c;
    }
  }
  return escaped;
}

// A 1, 2 or 5 times a power of ten that cuts `top` into at most six steps.
long long NiceStep(long long top) {
  long long power = 1;
  while (true) {
    for (const long long factor : {1LL, 2LL, 5LL})
      if (top <= factor * power * 6) return factor * power;
    power *= 10;
  }
}

// A time step in whole minutes or hours that cuts `top` seconds into at most eight steps.
int TimeStep(int top) {
  constexpr std::array<int, 14> steps{60,   120,   300,   600,   900,   1800,   3600,
                                      7200, 10800, 21600, 43200, 86400, 172800, 604800};
  for (const int step : steps)
    if (top <= step * 8) return step;
  return steps.back();
}

std::string TimeLabel(int seconds) {
  if (seconds == 0) return "0";
  if (seconds < 3600) return std::to_string(seconds / 60) + " min";
  const int minutes = seconds % 3600 / 60;
  char text[32];
  if (minutes == 0)
    std::snprintf(text, sizeof text, "%d h", seconds / 3600);
  else
    std::snprintf(text, sizeof text, "%d h %02d", seconds / 3600, minutes);
  return text;
}

struct Scale {
  double from;
  double to;
  double span;
  double At(double value) const { return from + (to - from) * value / span; }
};

void Axis(std::ostream& out, const Scale& x, const Scale& y, long long top, const char* title) {
  const long long step = NiceStep(std::max(1LL, top));
  out << "<text class=\"title\" x=\"" << Fixed(kLeft) << "\" y=\"" << Fixed(y.to - 12) << "\">" << title << "</text>\n";
  for (long long value = 0; value <= step * 6 && value <= std::max(top, step); value += step) {
    const double at = y.At(static_cast<double>(value));
    out << "<line class=\"grid\" x1=\"" << Fixed(kLeft) << "\" y1=\"" << Fixed(at) << "\" x2=\"" << Fixed(kRight)
        << "\" y2=\"" << Fixed(at) << "\"/>\n";
    out << "<text class=\"tick\" x=\"" << Fixed(kLeft - 6) << "\" y=\"" << Fixed(at + 4) << "\" text-anchor=\"end\">"
        << WithThousands(value) << "</text>\n";
  }
  out << "<line class=\"axis\" x1=\"" << Fixed(kLeft) << "\" y1=\"" << Fixed(y.from) << "\" x2=\"" << Fixed(kRight)
      << "\" y2=\"" << Fixed(y.from) << "\"/>\n";
  const int timeStep = TimeStep(static_cast<int>(x.span));
  for (int seconds = 0; seconds <= static_cast<int>(x.span); seconds += timeStep) {
    const double at = x.At(seconds);
    out << "<line class=\"axis\" x1=\"" << Fixed(at) << "\" y1=\"" << Fixed(y.from) << "\" x2=\"" << Fixed(at)
        << "\" y2=\"" << Fixed(y.from + 5) << "\"/>\n";
    out << "<text class=\"tick\" x=\"" << Fixed(at) << "\" y=\"" << Fixed(y.from + 18) << "\" text-anchor=\"middle\">"
        << TimeLabel(seconds) << "</text>\n";
  }
}

void Curve(std::ostream& out, const std::vector<ProgressRow>& rows, const Scale& x, const Scale& y, const char* color,
           int ProgressRow::*value, const char* kind) {
  out << "<path class=\"" << kind << "\" stroke=\"" << color << "\" d=\"";
  for (std::size_t i = 0; i < rows.size(); ++i)
    out << (i == 0 ? "M" : " L") << Fixed(x.At(rows[i].seconds)) << ' ' << Fixed(y.At(rows[i].*value));
  out << "\"/>\n";
}

void Markers(std::ostream& out, const std::vector<ProgressRow>& rows, const Scale& x, const Scale& y,
             const char* color) {
  double lastLabel = -kLabelGap;
  std::size_t row = 0;
  for (const ProgressEvent& event : EventsOf(rows)) {
    while (rows[row].seconds < event.seconds) ++row;
    const double at = x.At(event.seconds);
    const double height = y.At(rows[row].coins);
    out << "<circle class=\"marker\" cx=\"" << Fixed(at) << "\" cy=\"" << Fixed(height) << "\" r=\"3\" fill=\"" << color
        << "\"><title>" << event.Label() << " at " << HoursMinutes(event.seconds) << "</title></circle>\n";
    if (at - lastLabel < kLabelGap) continue;
    lastLabel = at;
    out << "<text class=\"label\" transform=\"translate(" << Fixed(at + 3) << ' ' << Fixed(height - 6)
        << ") rotate(-90)\" fill=\"" << color << "\">" << event.Label() << "</text>\n";
  }
}

}  // namespace

std::string WithThousands(long long value) {
  const std::string digits = std::to_string(value < 0 ? -value : value);
  std::string text = value < 0 ? "-" : "";
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
    text += digits[i];
  }
  return text;
}

void ProgressChart::Write(std::ostream& out, const std::vector<ChartRun>& runs) {
  int lastSecond = 60;
  long long topCoins = 1;
  long long topEarned = 1;
  for (const ChartRun& run : runs)
    for (const ProgressRow& row : run.rows) {
      lastSecond = std::max(lastSecond, row.seconds);
      topCoins = std::max<long long>(topCoins, row.coins);
      topEarned = std::max<long long>(topEarned, row.earned);
    }
  // Room above the highest coins for the marker labels.
  const long long coinsSpan = NiceStep(topCoins) * ((topCoins * 5 / 4) / NiceStep(topCoins) + 1);
  const long long earnedSpan = NiceStep(topEarned) * (topEarned / NiceStep(topEarned) + 1);
  const Scale x{kLeft, kRight, static_cast<double>(lastSecond)};
  const Scale coins{kCoinsBottom, kCoinsTop, static_cast<double>(coinsSpan)};
  const Scale earned{kIncomeBottom, kIncomeTop, static_cast<double>(earnedSpan)};

  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << kWidth << "\" height=\"" << kHeight
      << "\" viewBox=\"0 0 " << kWidth << ' ' << kHeight << "\" font-family=\"DejaVu Sans, sans-serif\">\n"
      << "<style>.title{font-size:15px;font-weight:bold} .tick{font-size:11px;fill:#444} .label{font-size:10px}"
         " .grid{stroke:#e4e4e4} .axis{stroke:#444} path{fill:none;stroke-width:1.6}</style>\n"
      << "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
  Axis(out, x, coins, coinsSpan, "Coins");
  Axis(out, x, earned, earnedSpan, "Coins earned per minute");
  for (std::size_t i = 0; i < runs.size(); ++i) {
    const char* color = kColors[i % kColors.size()];
    // Four labels to a row of the legend.
    const std::size_t column = i % 4;
    const std::size_t row = i / 4;
    const double legendX = kLeft + 200.0 * static_cast<double>(column);
    const double legendY = 30.0 + 18.0 * static_cast<double>(row);
    out << "<rect x=\"" << Fixed(legendX) << "\" y=\"" << Fixed(legendY - 9) << "\" width=\"14\" height=\"4\" fill=\""
        << color << "\"/><text class=\"tick\" x=\"" << Fixed(legendX + 20) << "\" y=\"" << Fixed(legendY) << "\">"
        << Escaped(runs[i].label) << "</text>\n";
    if (runs[i].rows.empty()) continue;
    Curve(out, runs[i].rows, x, coins, color, &ProgressRow::coins, "coins");
    Curve(out, runs[i].rows, x, earned, color, &ProgressRow::earned, "earned");
    Markers(out, runs[i].rows, x, coins, color);
  }
  out << "</svg>\n";
}

}  // namespace platform::headless
