// The phone's buzz in the real office, played through touches: which
// actions buzz, and the settings panel's "Vibration" toggle, which a new
// start remembers under its own preferences key, outside the save.
#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Haptics.h"
#include "scenario/OfficeRun.h"

using namespace scenario;

namespace {

class RecordingHaptics : public engine::Haptics {
 public:
  void Vibrate(int milliseconds) override { buzzes.push_back(milliseconds); }
  std::vector<int> buzzes;
};

struct BuzzCase {
  const char* name;
  std::string line;  // what the player does at 1 s
  int buzzes;
};

void PrintTo(const BuzzCase& c, std::ostream* out) { *out << c.name; }

class BuzzTest : public testing::TestWithParam<BuzzCase> {};

// Opens the settings panel, taps the vibration toggle and looks, then quits.
OfficeRun ToggleAndQuit(const StoreFile& store, RecordingHaptics& haptics, const std::string& clock) {
  OfficeScript script;
  script.At(1.0, "tap SettingsButton").Look(1.2).At(1.2, "tap VibrationToggle").Look(1.4).At(1.5, "quit");
  return Play(store, script, {.seconds = 2.0, .clock = clock, .haptics = &haptics});
}

}  // namespace

TEST_P(BuzzTest, ACardTakenAHireAndAPurchaseBuzzOnceAndNothingElseDoes) {
  const BuzzCase& c = GetParam();
  RecordingHaptics haptics;
  Play(StoreFile({.coins = 100000, .employees = {{}}}), OfficeScript().At(1.0, c.line).Look(2.0),
       {.seconds = 2.0, .haptics = &haptics});
  EXPECT_EQ(haptics.buzzes, std::vector<int>(static_cast<std::size_t>(c.buzzes), 25));
}

INSTANTIATE_TEST_SUITE_P(VibrationScenarioTest, BuzzTest,
                         testing::Values(BuzzCase{"CardTaken", "drag TaskCard0 Desk0", 1},
                                         BuzzCase{"Hire", "tap Desk1", 1},
                                         BuzzCase{"FurniturePurchase", "tap BuyItem0", 1},
                                         BuzzCase{"TapToWork", "tap TapToWorkButton", 0},
                                         BuzzCase{"PayAll", "tap PayAllButton", 0}),
                         [](const testing::TestParamInfo<BuzzCase>& info) { return std::string(info.param.name); });

TEST(VibrationScenarioTest, ARefusedHireDoesNotBuzz) {
  RecordingHaptics haptics;
  Play(StoreFile({.coins = 99, .employees = {{}}}), OfficeScript().At(1.0, "tap Desk1").Look(2.0),
       {.seconds = 2.0, .haptics = &haptics});
  EXPECT_TRUE(haptics.buzzes.empty());
}

TEST(VibrationScenarioTest, TheToggleIsKeptAcrossARestartUnderItsOwnKeyOutsideTheSave) {
  const StoreFile store({.coins = 1000, .employees = {{}}});
  RecordingHaptics first;
  const OfficeRun off = ToggleAndQuit(store, first, "2024-05-01T09:30:00");
  EXPECT_TRUE(off.At(1.2).Shows("VibrationToggleOn"));  // a first launch starts with it on
  EXPECT_TRUE(off.At(1.4).Shows("VibrationToggle"));
  EXPECT_FALSE(off.At(1.4).Shows("VibrationToggleOn"));
  EXPECT_TRUE(first.buzzes.empty());  // switching off does not buzz
  EXPECT_EQ(store.Read()["Vibration"], "off");
  EXPECT_FALSE(store.Saved().contains("Vibration"));

  // The next start keeps it off: a hire is silent to the hand.
  RecordingHaptics second;
  const OfficeRun restarted =
      Play(store, OfficeScript().Look(0.5).At(1.0, "tap Desk1").At(1.2, "tap SettingsButton").Look(1.5),
           {.seconds = 2.0, .clock = "2024-05-01T09:30:02", .haptics = &second});
  EXPECT_EQ(restarted.At(1.5).Employee(1)["_isHired"], true);
  EXPECT_FALSE(restarted.At(1.5).Shows("VibrationToggleOn"));
  EXPECT_TRUE(second.buzzes.empty());

  // Switched back on, it buzzes once so that the player feels it.
  RecordingHaptics third;
  const OfficeRun on = ToggleAndQuit(store, third, "2024-05-01T09:30:04");
  EXPECT_TRUE(on.At(1.4).Shows("VibrationToggleOn"));
  EXPECT_EQ(third.buzzes, std::vector<int>{25});
  EXPECT_EQ(store.Read()["Vibration"], "on");
}

// A hand-edited preferences file: the value is said once and read as on.
TEST(VibrationScenarioTest, AStoredSettingThatIsNeitherOnNorOffIsSaidAndReadAsOn) {
  const StoreFile store({.coins = 1000, .employees = {{}}});
  nlohmann::json file = store.Read();
  file["Vibration"] = "sometimes";
  std::ofstream(store.Path()) << file.dump();
  RecordingHaptics haptics;
  const OfficeRun run = Play(store, OfficeScript().At(1.0, "tap Desk1").At(1.2, "tap SettingsButton").Look(1.5),
                             {.seconds = 2.0, .haptics = &haptics});
  EXPECT_EQ(run.Lines("The stored vibration setting \"sometimes\" is neither \"on\" nor \"off\"; vibration stays on"),
            1);
  EXPECT_TRUE(run.At(1.5).Shows("VibrationToggleOn"));
  EXPECT_EQ(haptics.buzzes, std::vector<int>{25});
}
