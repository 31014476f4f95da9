#include "platform/headless/ProgressReport.h"

#include <charconv>
#include <cstdio>
#include <sstream>
#include <string_view>

#include <nlohmann/json.hpp>

namespace platform::headless {

namespace {

enum class Format { Whole, Hundredths, WholeOrNone };

struct Column {
  const char* name;
  int ProgressRow::*whole;  // for every column but the morale counts
  int morale;               // the morale state, for the morale counts
  Format format;
};

// The columns in file order: the writer and the reader both go by this table.
constexpr Column kColumns[] = {
    {"game_seconds", &ProgressRow::seconds, -1, Format::Whole},
    {"coins", &ProgressRow::coins, -1, Format::Whole},
    {"earned", &ProgressRow::earned, -1, Format::Whole},
    {"tasks_done", &ProgressRow::tasksDone, -1, Format::Whole},
    {"hired", &ProgressRow::hired, -1, Format::Whole},
    {"mean_level", &ProgressRow::meanLevelHundredths, -1, Format::Hundredths},
    {"office_level", &ProgressRow::officeLevel, -1, Format::Whole},
    {"floor", &ProgressRow::floor, -1, Format::Whole},
    {"cheapest", &ProgressRow::cheapest, -1, Format::WholeOrNone},
    {"motivated", nullptr, 0, Format::Whole},
    {"alright", nullptr, 1, Format::Whole},
    {"normal", nullptr, 2, Format::Whole},
    {"tired", nullptr, 3, Format::Whole},
    {"angry", nullptr, 4, Format::Whole},
};

// The row's value of the column; const or not, as the row is.
template <typename Row>
auto& Field(Row& row, const Column& column) {
  return column.whole ? row.*column.whole : row.morale[static_cast<std::size_t>(column.morale)];
}

std::string Write(const ProgressRow& row, const Column& column) {
  const int value = Field(row, column);
  switch (column.format) {
    case Format::Hundredths: {
      char text[32];
      std::snprintf(text, sizeof text, "%d.%02d", value / 100, value % 100);
      return text;
    }
    case Format::WholeOrNone: return value < 0 ? std::string() : std::to_string(value);
    case Format::Whole: break;
  }
  return std::to_string(value);
}

bool ReadWhole(std::string_view text, int& value) {
  const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
  return status == std::errc() && end == text.data() + text.size() && !text.empty();
}

bool Read(std::string_view text, const Column& column, ProgressRow& row) {
  int& value = Field(row, column);
  switch (column.format) {
    case Format::Hundredths: {
      const std::size_t point = text.find('.');
      int whole = 0;
      int hundredths = 0;
      if (point == std::string_view::npos || text.size() - point != 3 || !ReadWhole(text.substr(0, point), whole) ||
          !ReadWhole(text.substr(point + 1), hundredths))
        return false;
      value = whole * 100 + hundredths;
      return true;
    }
    case Format::WholeOrNone:
      if (text.empty()) {
        value = -1;
        return true;
      }
      break;
    case Format::Whole: break;
  }
  return ReadWhole(text, value);
}

std::vector<std::string_view> Split(std::string_view line) {
  std::vector<std::string_view> cells;
  for (std::size_t start = 0;;) {
    const std::size_t comma = line.find(',', start);
    cells.push_back(line.substr(start, comma - start));
    if (comma == std::string_view::npos) return cells;
    start = comma + 1;
  }
}

}  // namespace

void ProgressReport::Baseline(const std::string& saveDocument) {
  const nlohmann::json profile = nlohmann::json::parse(saveDocument, nullptr, false);
  if (profile.is_object()) _earnedCount = profile.value("_totalIncomeInLastPlay", 0LL);
}

bool ProgressReport::Record(int seconds, const std::string& saveDocument, int cheapest) {
  const nlohmann::json profile = nlohmann::json::parse(saveDocument, nullptr, false);
  if (!profile.is_object() || !profile.contains("_employees")) return false;
  ProgressRow row;
  row.seconds = seconds;
  row.coins = profile.value("_coin", 0);
  // The count starts again from nothing when a welcome-back award is paid.
  const long long count = profile.value("_totalIncomeInLastPlay", 0LL);
  row.earned = static_cast<int>(count >= _earnedCount ? count - _earnedCount : count);
  _earnedCount = count;
  row.tasksDone = profile.value("_totalTaskDone", 0);
  int levels = 0;
  for (const nlohmann::json& employee : profile["_employees"]) {
    if (!employee.value("_isHired", false)) continue;
    ++row.hired;
    levels += employee.value("_level", 0) + 1;
    const int morale = employee.value("_moralLevel", 0);
    if (morale >= 0 && morale < static_cast<int>(row.morale.size())) ++row.morale[static_cast<std::size_t>(morale)];
  }
  row.meanLevelHundredths = row.hired == 0 ? 0 : (levels * 100 + row.hired / 2) / row.hired;
  row.officeLevel = profile.value("_officeLevel", 0);
  row.floor = profile.value("_officeFloor", 0);
  row.cheapest = cheapest;
  _rows.push_back(row);
  return true;
}

void ProgressReport::WriteCsv(std::ostream& out) const {
  for (const Column& column : kColumns) out << (&column == kColumns ? "" : ",") << column.name;
  out << '\n';
  for (const ProgressRow& row : _rows) {
    for (const Column& column : kColumns) out << (&column == kColumns ? "" : ",") << Write(row, column);
    out << '\n';
  }
}

std::optional<std::vector<ProgressRow>> ProgressReport::ReadCsv(std::istream& in, std::string& error) {
  std::string header;
  std::getline(in, header);
  std::string expected;
  for (const Column& column : kColumns) expected += std::string(&column == kColumns ? "" : ",") + column.name;
  if (header != expected) {
    error = "the first line must name the columns " + expected;
    return std::nullopt;
  }
  std::vector<ProgressRow> rows;
  int number = 1;
  for (std::string line; std::getline(in, line);) {
    ++number;
    const std::vector<std::string_view> cells = Split(line);
    ProgressRow row;
    bool good = cells.size() == std::size(kColumns);
    for (std::size_t i = 0; good && i < cells.size(); ++i) good = Read(cells[i], kColumns[i], row);
    if (!good) {
      error = "line " + std::to_string(number) + " is not a row of " + std::to_string(std::size(kColumns)) + " values";
      return std::nullopt;
    }
    rows.push_back(row);
  }
  return rows;
}

}  // namespace platform::headless
