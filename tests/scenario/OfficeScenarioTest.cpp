// The game's office scene on the headless platform, played the way
// deskwork-sim scripts play it: through touches on named objects.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/SilentGameAnalyticsClient.h"
#include "game/composition/PlatformServices.h"
#include "game/scene/DeskworkApplication.h"
#include "game/storage/ProfileBackup.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/headless/Simulation.h"

using platform::headless::HeadlessServices;
using platform::headless::SimOptions;
using testing::HasSubstr;

namespace {

// Gives an empty string when the file can't be opened.
std::string ReadText(const std::filesystem::path& path) {
  std::ifstream file(path);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A preferences file holding a profile whose tutorial is done and that has
// no employees yet, with `coins`: the office starts with the first desk's
// employee hired.
std::string StoreAfterTheTutorial(const std::string& name, int coins = 0) {
  std::string profile = ReadText(std::filesystem::path(DESKWORK_TEST_DATA_DIR) / "saves/fresh_after_tutorial.json");
  // Edits the text directly: the key followed at once by 0 is replaced, so 60 coins turn "_coin":0
  // into "_coin":60. The amount stands under both keys, and a key that isn't found in this form is
  // left alone.
  for (const std::string key : {"\"_coin\":", "\"Coin\":"}) {
    const std::size_t at = profile.find(key + "0");
    if (at != std::string::npos) profile.replace(at, key.size() + 1, key + std::to_string(coins));
  }
  std::string escaped;
  // The profile becomes a JSON string inside the store, so quotes and backslashes need escaping,
  // and line breaks are dropped because such a string can't hold them raw.
  for (const char c : profile) {
    if (c == '"' || c == '\\') escaped += '\\';
    if (c != '\n') escaped += c;
  }
  // The path depends on the name alone, so each test needs its own name to keep stores apart.
  const std::filesystem::path path = std::filesystem::path(testing::TempDir()) / name;
  std::ofstream(path) << "{\"Profile\":\"" << escaped << "\"}";
  return path.string();
}

struct OfficeRun {
  int status = -1;
  std::string output;
  std::vector<std::string> dumps;  // the save documents of the dump lines
};

OfficeRun Play(const std::string& store, const std::string& script, const std::string& seconds) {
  std::vector<const char*> args{"--store",   store.c_str(),  "--clock", "2024-05-01T09:30:00",
                                "--seconds", seconds.c_str()};
  std::string error;
  const std::optional<SimOptions> options = SimOptions::Parse(args, error);
  EXPECT_TRUE(options) << error;
  std::ostringstream out;
  HeadlessServices services(*options, [&out](engine::LogLevel, std::string_view line) { out << line << '\n'; },
                            {ProfileBackup::Key});
  engine::SilentGameAnalyticsClient analytics;
  DeskworkApplication game(
      {&services.GetLog(), &services.Store(), &services.Clock(), &services.GetRandom(), &analytics}, nullptr, {});
  std::istringstream in(script);
  OfficeRun run;
  run.status = platform::headless::RunSimulation(game, *options, in, services.Clock(), out);
  run.output = out.str();
  std::istringstream lines(run.output);
  for (std::string line; std::getline(lines, line);)
    if (line.starts_with("profile: ")) run.dumps.push_back(line.substr(9));
  return run;
}

// Reads a whole number by pattern, without parsing the document. The first match wins, which
// matters for a key like _totalTaskDone that employee records can carry too. A missing key gives
// -1.
int Field(const std::string& document, const std::string& key) {
  std::smatch match;
  const std::regex number("\"" + key + "\":(-?[0-9]+)");
  return std::regex_search(document, match, number) ? std::stoi(match[1]) : -1;
}

}  // namespace

// How many lines of the run start with `prefix`.
int Lines(const std::string& output, const std::string& prefix) {
  // A prefix ending in a space matches one name exactly: "ui: TaskCard0 " does not count the line
  // of TaskCard0Type.
  int count = 0;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);)
    if (line.starts_with(prefix)) ++count;
  return count;
}

// The first dump runs before the drag at the same second and shows the untouched balance; the one
// at 38 s comes after the task is done. The income depends on the card dealt, so the test asks
// only for more than 0.
TEST(OfficeScenarioTest, ACardDraggedOntoTheFirstEmployeeIsWorkedAndPaysOut) {
  const OfficeRun run = Play(StoreAfterTheTutorial("office-first-task.json"),
                             "1 dump\n1 drag TaskCard0 Desk0\n2 dump-ui\n38 dump\n", "40");
  ASSERT_EQ(run.status, 0) << run.output;
  ASSERT_EQ(run.dumps.size(), 2u) << run.output;
  EXPECT_EQ(Field(run.dumps[0], "_coin"), 0);
  EXPECT_THAT(run.output, HasSubstr("start task"));
  EXPECT_GT(Field(run.dumps[1], "_coin"), 0) << run.dumps[1];
  EXPECT_EQ(Field(run.dumps[1], "_totalTaskDone"), 1);
  // The board closed up and took a new card: still four, named by their places.
  for (const char* card : {"ui: TaskCard0 ", "ui: TaskCard1 ", "ui: TaskCard2 ", "ui: TaskCard3 "})
    EXPECT_EQ(Lines(run.output, card), 1) << card;
  // Without the closing space, this also rules out the labels of a fifth card.
  EXPECT_EQ(Lines(run.output, "ui: TaskCard4"), 0);
}

TEST(OfficeScenarioTest, AFreshStoreWelcomesAndTheButtonLeadsToTheTaskStep) {
  const std::string store = (std::filesystem::path(testing::TempDir()) / "office-fresh-welcome.json").string();
  // A store left by an earlier run would hold a profile and skip the welcome.
  std::filesystem::remove(store);
  const OfficeRun run = Play(store, "1 dump-ui\n1.5 tap WelcomeLetsGoButton\n2 dump-ui\n", "3");
  ASSERT_EQ(run.status, 0) << run.output;
  // Splits the output at the second MainInstaller line, where the second dump-ui begins. The check
  // below must stop the test if there is none, as the substr calls need a valid position.
  const std::size_t second = run.output.find("ui: MainInstaller", run.output.find("ui: MainInstaller") + 1);
  ASSERT_NE(second, std::string::npos) << run.output;
  const std::string welcome = run.output.substr(0, second);
  const std::string task = run.output.substr(second);
  EXPECT_EQ(Lines(welcome, "ui: WelcomeLetsGoButton "), 1) << welcome;
  EXPECT_EQ(Lines(welcome, "ui: TutorialTaskPanel "), 0);
  // Only the first employee and the board: no other desk, button or offer.
  for (const char* hidden : {"ui: Desk1 ", "ui: Desk2 ", "ui: PayAllButton ", "ui: TapToWorkButton ",
                             "ui: SettingsButton ", "ui: BuyItem0 ", "ui: BuyItem0Spot "})
    EXPECT_EQ(Lines(welcome, hidden), 0) << hidden;
  EXPECT_EQ(Lines(welcome, "ui: Desk0 "), 1);
  EXPECT_EQ(Lines(welcome, "ui: TaskCard0 "), 1);

  EXPECT_EQ(Lines(task, "ui: WelcomeLetsGoButton "), 0) << task;
  EXPECT_EQ(Lines(task, "ui: TutorialTaskPanel "), 1);
  EXPECT_EQ(Lines(task, "ui: TutorialTaskHand "), 1);
}

// Starts with 60 coins, so paying 50 for the first item leaves 10.
TEST(OfficeScenarioTest, BuyingTheFirstFurnitureTakesItsPriceAndOffersTheNext) {
  const OfficeRun run =
      Play(StoreAfterTheTutorial("office-buy-item.json", 60), "1 dump-ui\n1 tap BuyItem0\n2 dump\n2 dump-ui\n", "3");
  ASSERT_EQ(run.status, 0) << run.output;
  ASSERT_EQ(run.dumps.size(), 1u) << run.output;
  EXPECT_EQ(Field(run.dumps[0], "_coin"), 10) << run.dumps[0];
  EXPECT_THAT(run.dumps[0], HasSubstr("\"_officeUpgradeBought\":[true,false"));
  // Before: the plant on offer for 50; after: the plant stands, the bigger one is on offer.
  const std::size_t after = run.output.find("profile: ");
  EXPECT_THAT(run.output.substr(0, after), testing::ContainsRegex("ui: BuyItem0Price [0-9]+ [0-9]+ 50\n"));
  EXPECT_EQ(Lines(run.output.substr(0, after), "ui: BuyItem0Model0 "), 0);
  EXPECT_THAT(run.output.substr(after), testing::ContainsRegex("ui: BuyItem0Price [0-9]+ [0-9]+ 150\n"));
  EXPECT_EQ(Lines(run.output.substr(after), "ui: BuyItem0Model0 "), 1);
}
