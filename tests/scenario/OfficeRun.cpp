#include "scenario/OfficeRun.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>

#include "engine/LogAnnouncer.h"
#include "game/composition/PlatformServices.h"
#include "game/scene/DeskworkApplication.h"
#include "game/storage/ProfileBackup.h"
#include "platform/analytics/LocalAttributionClient.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/headless/Simulation.h"

namespace scenario {

using nlohmann::ordered_json;
using platform::headless::SimOptions;

namespace {

// Once a profile lists any employee, Document writes exactly this many records; listed employees
// beyond them are left out.
constexpr int kDesks = 9;

// The base that Document overwrites: fields it does not set keep the values of this document, and
// the ordered type keeps their order. If the file can't be read, the parse of the empty text
// throws.
ordered_json ReadFreshProfile() {
  std::ifstream file(std::filesystem::path(DESKWORK_TEST_DATA_DIR) / "saves/fresh_after_tutorial.json");
  return ordered_json::parse(std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()));
}

// A record in the order and form the game writes it.
ordered_json EmployeeRecord(const StoredEmployee& employee, int desk) {
  ordered_json record;
  record["_level"] = employee.level;
  record["_moralLevel"] = employee.morale;
  record["_taskDoneForDance"] = employee.tasksForDance;
  record["_totalTaskDone"] = employee.tasksDone;
  record["_isHired"] = employee.hired;
  // Level, morale, hiring and task counts appear a second time under their other names; both sets
  // must hold the same values.
  record["Level"] = employee.level;
  record["MoraleState"] = employee.morale;
  record["Type"] = desk;
  record["taskDoing"] = nullptr;
  record["SpentTimeInCurrentMorale"] = 0;
  record["Reward"] = 0;
  record["MoralLevel"] = employee.morale;
  record["IsHired"] = employee.hired;
  record["TaskDoneForDance"] = employee.tasksForDance;
  record["TotalTaskDone"] = employee.tasksDone;
  return record;
}


// Seventeen significant digits bring a double back unchanged from text, so a time such as
// FrameTime(100), 1.6666666666666667, is not moved to another frame by rounding.
std::string Number(double seconds) {
  std::ostringstream text;
  text.precision(17);
  text << seconds;
  return text.str();
}

// "layout: NAME X Y W H [PX]"
std::optional<std::pair<std::string, LayoutBox>> ReadLayoutLine(const std::string& line) {
  std::istringstream words(line.substr(8));
  std::string name;
  LayoutBox box;
  if (!(words >> name >> box.x >> box.y >> box.w >> box.h)) return std::nullopt;
  if (float px = 0.0f; words >> px) box.px = px;
  return std::pair(name, box);
}

// "ui: NAME X Y [TEXT]"
std::optional<std::pair<std::string, UiLine>> ReadUiLine(const std::string& line) {
  std::istringstream words(line.substr(4));
  std::string name;
  UiLine ui;
  if (!(words >> name >> ui.x >> ui.y)) return std::nullopt;
  // The rest of the line is the text, spaces included; a line that ends after Y leaves it empty.
  std::getline(words >> std::ws, ui.text);
  return std::pair(name, ui);
}

}  // namespace

std::string NewFilePath(const std::string& extension) {
  static std::atomic<int> count{0};
  const std::string name = std::string("scenario-") + testing::UnitTest::GetInstance()->current_test_info()->name() +
                           "-" + std::to_string(count++) + extension;
  std::string safe;
  for (const char c : name) safe += std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' ? c : '_';
  const std::filesystem::path path = std::filesystem::path(testing::TempDir()) / safe;
  std::filesystem::remove(path);  // left by an earlier run of the tests
  return path.string();
}

double FrameTime(int frame) { return static_cast<double>(frame) / kFps; }

// The small subtraction absorbs rounding in the product: without it, a result a hair above 90
// would become frame 91. FrameAt(1.5) is 90 and FrameAt(1.51), from 90.6, is 91.
int FrameAt(double seconds) { return static_cast<int>(std::ceil(seconds * kFps - 1e-6)); }

int DropFrame(int startFrame) { return startFrame + platform::headless::Simulation::kDragFrames + 1; }

// Subtracts step by step instead of dividing, so that float rounding builds up as it does over
// real ticks. A duration of 0.2 takes 1 tick, 0.3 takes 2, and even 0 takes 1 because the check
// comes after the subtraction.
int WorkTicks(float duration) {
  int ticks = 0;
  float remaining = duration;
  do {
    remaining -= 0.2f;
    ++ticks;
  } while (remaining > 0.0f);
  return ticks;
}

// Strictly after the given frame: 89 gives 90, while 90 and 149 both give 150.
int NextMoraleTickFrame(int frame) {
  if (frame < kFirstMoraleTickFrame) return kFirstMoraleTickFrame;
  return kFirstMoraleTickFrame + ((frame - kFirstMoraleTickFrame) / kFramesPerMoraleTick + 1) * kFramesPerMoraleTick;
}

std::string StoredProfile::Document() const {
  ordered_json profile = ReadFreshProfile();
  ordered_json records = ordered_json::array();
  if (!employees.empty())
    for (int desk = 0; desk < kDesks; ++desk)
      records.push_back(EmployeeRecord(desk < static_cast<int>(employees.size())
                                           ? employees[static_cast<std::size_t>(desk)]
                                           : StoredEmployee{.hired = false},
                                       desk));
  profile["_coin"] = profile["Coin"] = coins;
  profile["_officeLevel"] = profile["OfficeLevel"] = officeLevel;
  profile["_officeFloor"] = profile["OfficeFloor"] = officeFloor;
  profile["_totalTaskDone"] = profile["TotalTaskDone"] = tasksDone;
  profile["_employees"] = profile["Employees"] = records;
  profile["_totalIncomeInLastPlay"] = profile["TotalIncomeInLastPlay"] = totalIncomeInLastPlay;
  profile["_lastTimeInGame"] = profile["LastTimeInGame"] = lastTimeInGame;
  profile["_isTutorialDone"] = profile["IsTutorialDone"] = tutorialDone;
  for (const int index : officeUpgradesBought)
    profile["_officeUpgradeBought"][static_cast<std::size_t>(index)] =
        profile["OfficeUpgradeBought"][static_cast<std::size_t>(index)] = true;
  return profile.dump();
}

StoreFile::StoreFile(const StoredProfile& profile) : _path(NewFilePath(".json")) {
  ordered_json store;
  // The profile goes in as a string, not as a nested object, which is why Saved parses twice.
  store["Profile"] = profile.Document();
  // The temporary stream closes at the end of the statement, so the file is complete before a run
  // opens it.
  std::ofstream(_path) << store.dump();
}

nlohmann::json StoreFile::Saved() const {
  const nlohmann::json store = Read();
  if (!store.is_object() || !store.contains("Profile")) {
    ADD_FAILURE() << "the store " << _path << " holds no profile";
    return {};
  }
  return nlohmann::json::parse(store["Profile"].get<std::string>());
}

nlohmann::json StoreFile::Read() const {
  std::ifstream file(_path);
  if (!file) return nlohmann::json::object();
  // With exceptions off, broken JSON comes back as a discarded value: the check below fails the
  // test and the caller goes on.
  const nlohmann::json store = nlohmann::json::parse(file, nullptr, false);
  EXPECT_FALSE(store.is_discarded()) << _path;
  return store;
}

std::string StoreFile::Backup() const {
  std::ifstream file(_path + ".Profile.backup", std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::string Look::Text(const std::string& name) const {
  const auto found = ui.find(name);
  return found == ui.end() ? std::string() : found->second.text;
}

// Uses at, so a look without a profile or a desk without a record throws.
const nlohmann::json& Look::Employee(int desk) const {
  return profile.at("_employees").at(static_cast<std::size_t>(desk));
}

// Throws for a desk whose taskDoing is still null, as EmployeeRecord writes it.
float Look::Remaining(int desk) const { return Employee(desk).at("taskDoing").at("RemainingTime").get<float>(); }

// Counts up from TaskCard0 and stops at the first number not shown, so a card's place in the
// result is the number in its name.
std::vector<Card> Look::Cards() const {
  std::vector<Card> cards;
  for (int i = 0;; ++i) {
    const std::string name = "TaskCard" + std::to_string(i);
    const auto card = ui.find(name);
    if (card == ui.end()) return cards;
    cards.push_back({Text(name + "Type"), std::stoi(Text(name + "Income")), card->second.x, card->second.y});
  }
}

OfficeScript& OfficeScript::At(double seconds, const std::string& line) {
  _text += Number(seconds) + " " + line + "\n";
  return *this;
}

OfficeScript& OfficeScript::Look(double seconds) {
  _lookTimes.push_back(seconds);
  // The order matters: Play closes a look at the profile line, so ui lines printed after it would
  // belong to the next look.
  return At(seconds, "dump-ui").At(seconds, "dump");
}

OfficeScript& OfficeScript::LookWithLayout(double seconds) {
  _lookTimes.push_back(seconds);
  return At(seconds, "dump-ui").At(seconds, "dump-layout").At(seconds, "dump");
}

const Look& OfficeRun::At(double seconds) const {
  for (const Look& look : looks)
    if (look.time == seconds) return look;
  ADD_FAILURE() << "the run took no look at " << seconds << " s";
  static const Look none;
  return none;
}

int OfficeRun::Lines(const std::string& line) const {
  int count = 0;
  std::istringstream lines(output);
  for (std::string each; std::getline(lines, each);)
    if (each == line) ++count;
  return count;
}

int OfficeRun::LinesStartingWith(const std::string& prefix) const {
  int count = 0;
  std::istringstream lines(output);
  for (std::string each; std::getline(lines, each);)
    if (each.starts_with(prefix)) ++count;
  return count;
}

OfficeRun Play(const StoreFile& store, const OfficeScript& script, const RunOptions& options) {
  const std::string seconds = Number(options.seconds);
  const std::string seed = std::to_string(options.seed);
  std::vector<const char*> args{"--store",   store.Path().c_str(), "--clock", options.clock.c_str(),
                                "--seconds", seconds.c_str(),      "--seed",  seed.c_str(),
                                "--size",    options.size.c_str()};
  if (!options.analytics.empty()) args.insert(args.end(), {"--analytics", options.analytics.c_str()});
  std::string error;
  const std::optional<SimOptions> simOptions = SimOptions::Parse(args, error);
  OfficeRun run;
  if (!simOptions) {
    ADD_FAILURE() << error;
    return run;
  }
  std::ostringstream out;
  platform::headless::HeadlessServices services(
      *simOptions, [&out](engine::LogLevel, std::string_view line) { out << line << '\n'; }, {ProfileBackup::Key});
  std::optional<platform::LocalAttributionClient> attribution;
  if (options.attributionToken) attribution.emplace(*options.attributionToken, services.GetLog());
  engine::LogAnnouncer announcer(services.GetLog());
  DeskworkApplication game({&services.GetLog(), &services.Store(), &services.Clock(), &services.GetRandom(),
                            &services.Analytics(), attribution ? &*attribution : nullptr, options.haptics,
                            options.transfer, options.announce ? &announcer : nullptr},
                           nullptr, {.balanceText = options.balance});
  std::istringstream in(script.Text());
  run.status = platform::headless::RunSimulation(game, *simOptions, in, services.Clock(), out);
  run.output = out.str();
  EXPECT_EQ(run.status, 0) << run.output;
  if (options.atEnd) options.atEnd(game.GetScene());

  // Each look is a block of ui lines closed by its profile line.
  Look look;
  std::istringstream lines(run.output);
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("ui: ")) {
      if (const auto entry = ReadUiLine(line)) look.ui.insert(*entry);
    } else if (line.starts_with("layout: ")) {
      if (const auto entry = ReadLayoutLine(line)) look.layout.insert(*entry);
    } else if (line.starts_with("camera: ")) {
      std::istringstream(line.substr(8)) >> look.camera.x >> look.camera.y >> look.camera.z;
    } else if (line.starts_with("audio: ")) {
      const std::size_t space = line.find(' ', 7);
      if (space != std::string::npos) look.audio[line.substr(7, space - 7)] = line.substr(space + 1);
    } else if (line.starts_with("profile: ")) {
      look.profile = nlohmann::json::parse(line.substr(9), nullptr, false);
      EXPECT_FALSE(look.profile.is_discarded()) << line;
      run.looks.push_back(std::move(look));
      look = {};
    }
  }
  EXPECT_EQ(run.looks.size(), script.LookTimes().size()) << run.output;
  for (std::size_t i = 0; i < run.looks.size() && i < script.LookTimes().size(); ++i)
    run.looks[i].time = script.LookTimes()[i];
  return run;
}

std::vector<Card> BoardAt(const StoredProfile& profile, double seconds, std::uint32_t seed) {
  // Each call writes a new store, so nothing carries over between seeds, and the run ends at the
  // moment of the look.
  const OfficeRun run = Play(StoreFile(profile), OfficeScript().Look(seconds), {.seconds = seconds, .seed = seed});
  return run.looks.empty() ? std::vector<Card>() : run.looks.front().Cards();
}

Payout FirstPayout(const StoredProfile& profile) {
  // Right after the tutorial the first card is Green (24 s) or Blue (34 s).
  const Card card = BoardAt(profile, 1.0).at(0);
  const float seconds = card.type == "GREEN" ? 24.0f : 34.0f;
  return {card, DropFrame(FrameAt(1.0)) + WorkTicks(seconds) * kFramesPerWorkTick};
}

// Plays a whole run per seed, up to 40 of them, and returns the lowest matching seed with its
// first matching card.
std::optional<Deal> FindDeal(const StoredProfile& profile, const std::string& type, double seconds) {
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    const std::vector<Card> cards = BoardAt(profile, seconds, seed);
    for (std::size_t i = 0; i < cards.size(); ++i)
      if (cards[i].type == type) return Deal{seed, static_cast<int>(i)};
  }
  return std::nullopt;
}

}  // namespace scenario
