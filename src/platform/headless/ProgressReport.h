#pragma once
#include <array>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace platform::headless {

// How a run went, one row per game minute, read from the save document
// the game would write at that moment and from the screen.
struct ProgressRow {
  int seconds = 0;  // game time from the start of the run
  int coins = 0;
  // Coins paid out for tasks since the previous row (a welcome-back award
  // shows in the coins only).
  int earned = 0;
  int tasksDone = 0;
  int hired = 0;
  // The hired employees' mean level as the game shows levels (from 1), in hundredths.
  int meanLevelHundredths = 0;
  int officeLevel = 0;
  int floor = 0;
  // The cheapest purchase in sight at a price the player knows; -1 for none.
  int cheapest = -1;
  // How many employees are Motivated, Alright, Normal, Tired, Angry.
  std::array<int, 5> morale{};

  // Something is on offer and nothing of it is affordable: the player waits.
  // With nothing on offer at all (in the tutorial, or once all is bought)
  // there is nothing to wait for.
  bool Waiting() const { return cheapest > coins; }
};

// The rows of a run and their CSV file: a header line of column names, then
// one line per row; mean_level has two decimals, cheapest is empty for none.
class ProgressReport {
 public:
  // The counts at the start of a session, so that a session's first row
  // counts only what it earned itself.
  void Baseline(const std::string& saveDocument);
  // A row at `seconds` from the live save document; gives false when the
  // document is not one the game writes.
  bool Record(int seconds, const std::string& saveDocument, int cheapest);

  const std::vector<ProgressRow>& Rows() const { return _rows; }
  void WriteCsv(std::ostream& out) const;
  // Gives nothing and says why in `error` for a file of other columns or a
  // malformed line.
  static std::optional<std::vector<ProgressRow>> ReadCsv(std::istream& in, std::string& error);

 private:
  std::vector<ProgressRow> _rows;
  // The save's count of coins earned since the last welcome-back award.
  long long _earnedCount = 0;
};

}  // namespace platform::headless
