#pragma once
// Runs of the real office scene on the headless platform for the scenario
// tests: a stored profile written by hand, a deskwork-sim script that acts
// only through touches, and what the run showed (log lines, the HUD and
// the labels of dump-ui, the save document of dump) read back.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

namespace engine {
class Haptics;
class SaveTransfer;
class Scene;
}  // namespace engine

namespace scenario {

constexpr int kFps = 60;

// The time at which a script line runs just before frame `frame` (from 0).
double FrameTime(int frame);
// The first frame that starts at or after `seconds`, as the driver counts.
int FrameAt(double seconds);
// A drag that starts before frame `startFrame` lets go in this frame.
int DropFrame(int startFrame);
// Work ticks of 0.2 s, in 32-bit floats, until a task of `duration` seconds
// has no time left.
int WorkTicks(float duration);
// A work tick comes every this many frames at 60 fps.
constexpr int kFramesPerWorkTick = 12;
// The roster starts in frame 0 and restores the stored employees half a
// second later; their morale clocks tick once a second from then on.
constexpr int kFirstMoraleTickFrame = 90;
constexpr int kFramesPerMoraleTick = 60;
// The first morale tick in a frame after `frame`.
int NextMoraleTickFrame(int frame);

// One desk's stored record.
struct StoredEmployee {
  int level = 0;
  int morale = 0;  // the stored morale level, 0 Motivated to 4 Angry
  int tasksForDance = 0;
  int tasksDone = 0;
  bool hired = true;
};

// A profile whose tutorial is done, as the game stores it.
struct StoredProfile {
  int coins = 0;
  int officeLevel = 0;
  // The office floor opens 3, 6 or 9 desks.
  int officeFloor = 0;
  int tasksDone = 0;
  // Desk by desk from Desk0; the desks after them are stored empty. None at
  // all stores no records, as right after the tutorial.
  std::vector<StoredEmployee> employees{};
  // The coins earned since the last offline award, and when the game last ran.
  int totalIncomeInLastPlay = 0;
  std::string lastTimeInGame = "0001-01-01T00:00:00";
  // The office upgrades bought, by their flag's index.
  std::vector<int> officeUpgradesBought{};
  // A profile stored in the middle of the tutorial, which the game itself never writes.
  bool tutorialDone = true;

  std::string Document() const;
};

// A new path in the test's temporary folder, with nothing there yet.
std::string NewFilePath(const std::string& extension);

// A preferences file of the run's own, holding the profile under "Profile".
// Runs save into it, so a second run started on it continues the first.
class StoreFile {
 public:
  explicit StoreFile(const StoredProfile& profile);
  // No file yet: the game's first launch, with its tutorial.
  static StoreFile FirstLaunch() { return StoreFile(); }

  const std::string& Path() const { return _path; }
  // The profile the store holds now, as the last run saved it.
  nlohmann::json Saved() const;
  // What the file holds now; an empty object while there is no file.
  nlohmann::json Read() const;
  // The backup the game keeps in a file of its own beside the store; empty
  // while there is none.
  std::string Backup() const;

 private:
  StoreFile() : _path(NewFilePath(".json")) {}

  std::string _path;
};

struct UiLine {
  int x = 0;
  int y = 0;
  std::string text;
};

// One line of dump-layout: the rectangle on the screen (top left, size, in
// screenshot pixels) and, for a label, its font size in pixels as drawn.
struct LayoutBox {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  std::optional<float> px;
};

// A task card on the board, as the player reads it.
struct Card {
  std::string type;  // "GREEN" ... "BLACK"
  int income = 0;
  int x = 0;
  int y = 0;
  bool operator==(const Card&) const = default;
};

// What the screen and the save showed at one moment of a run.
struct Look {
  double time = 0.0;
  nlohmann::json profile;
  std::map<std::string, UiLine> ui;
  // Only for a look taken with its layout; a name shown twice keeps its first box.
  std::map<std::string, LayoutBox> layout;
  // The main camera's world position.
  glm::vec3 camera{0.0f};
  // Each audio source's volume as dump-ui writes it ("1", "0", "1 muted").
  std::map<std::string, std::string> audio;

  bool Shows(const std::string& name) const { return ui.count(name) != 0; }
  // The label's text; empty when it is not shown.
  std::string Text(const std::string& name) const;
  int Coins() const { return profile.at("_coin").get<int>(); }
  const nlohmann::json& Employee(int desk) const;
  // The remaining time of the desk's latest task.
  float Remaining(int desk) const;
  std::vector<Card> Cards() const;
};

// A deskwork-sim script, with the moments at which it looks.
class OfficeScript {
 public:
  OfficeScript& At(double seconds, const std::string& line);
  // dump-ui, then dump: the screen and the save at the same moment.
  OfficeScript& Look(double seconds);
  // The same with dump-layout as well.
  OfficeScript& LookWithLayout(double seconds);

  const std::string& Text() const { return _text; }
  const std::vector<double>& LookTimes() const { return _lookTimes; }

 private:
  std::string _text;
  std::vector<double> _lookTimes;
};

struct RunOptions {
  double seconds = 0.0;
  std::uint32_t seed = 1;
  std::string clock = "2024-05-01T09:30:00";
  // The analytics outbox the run writes its events to, as deskwork-sim's
  // --analytics; empty drops them.
  std::string analytics{};
  // With a value, the run has the platform's attribution client with this
  // app token (empty: a build without one); without, no attribution client.
  std::optional<std::string> attributionToken{};
  // The virtual screen, as deskwork-sim's --size.
  std::string size = "1080x1920";
  // A balance file's text, as deskwork-sim's --balance; none plays the built-in balance.
  std::optional<std::string> balance{};
  // The device's vibration motor and its way of carrying saves; none by default.
  engine::Haptics* haptics = nullptr;
  engine::SaveTransfer* transfer = nullptr;
  // Looks at the scene as the run leaves it, for what no dump tells.
  std::function<void(engine::Scene&)> atEnd{};
  // What a screen reader would hear, as "announce: " lines of the output.
  bool announce = false;
};

struct OfficeRun {
  int status = -1;
  std::string output;
  std::vector<Look> looks;

  // The look the script took at `seconds`.
  const Look& At(double seconds) const;
  // How many lines of the run's output are exactly `line`, or start with
  // `prefix`.
  int Lines(const std::string& line) const;
  int LinesStartingWith(const std::string& prefix) const;
};

// Runs the game on the store with the script; a failed run or an
// unreadable dump fails the test that asked.
OfficeRun Play(const StoreFile& store, const OfficeScript& script, const RunOptions& options);

// The cards of the board at `seconds` into a run on the profile that does
// nothing: runs with the same seed draw the same cards, so a test can see
// the board first and then write the script that plays it.
std::vector<Card> BoardAt(const StoredProfile& profile, double seconds, std::uint32_t seed = 1);

// The first card of the board at 1 s, dragged then onto Desk0 (a script's
// "1 drag TaskCard0 Desk0"), and the frame in which its payout comes.
struct Payout {
  Card card;
  int frame = 0;
};
Payout FirstPayout(const StoredProfile& profile);

// A seed whose board shows a card of `type` at `seconds`, and the card's place.
struct Deal {
  std::uint32_t seed = 1;
  int card = 0;
};
// The first of the seeds 1 to 40 that deals such a card, if any does.
std::optional<Deal> FindDeal(const StoredProfile& profile, const std::string& type, double seconds);

}  // namespace scenario
