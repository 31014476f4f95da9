#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless/ProgressReport.h"

namespace platform::headless {

// A purchase, seen as a change between two rows of a report: it is dated
// at the later row, so to the minute.
struct ProgressEvent {
  enum class Kind { Hire, Floor, Furniture };
  Kind kind;
  int seconds;
  // The employees, the floor reached, or the furniture bought so far.
  int count;

  // "hire 3", "floor 1", "furniture 4".
  std::string Label() const;
};

// Every hire, floor and furniture purchase of the rows. Each purchase
// raises the office level by one: what a rise does not owe to a new floor
// is furniture.
std::vector<ProgressEvent> EventsOf(const std::vector<ProgressRow>& rows);

// The figures that say how a balance paces play.
struct ProgressSummary {
  static constexpr int kEmployees = 9;
  static constexpr int kFloors = 3;

  // When the n-th employee came (index n; the first is there from the start).
  std::array<std::optional<int>, kEmployees + 1> hireSeconds{};
  // When floor f opened (index f, from 1).
  std::array<std::optional<int>, kFloors> floorSeconds{};
  std::optional<int> lastFurnitureSeconds;
  int furnitureBought = 0;
  // Coins earned per hour over the last hour of rows (of play, for a player
  // who closes the game).
  int incomePerHourAtEnd = 0;
  // The longest run of rows in which something was on offer, nothing of it
  // was affordable and nothing was bought.
  int longestUnaffordableSeconds = 0;

  static ProgressSummary Of(const std::vector<ProgressRow>& rows);
};

// A game time for people: "0:05" is five minutes, "26:40" a day and a bit.
std::string HoursMinutes(int seconds);

}  // namespace platform::headless
