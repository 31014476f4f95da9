// The keyboard in the real office, played through the simulator's key verb:
// Escape closes the topmost card or panel, Enter and Space press its main
// button, and M mutes and unmutes music and sound together, each exactly as
// the tap it stands for.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "engine/SaveTransfer.h"
#include "scenario/OfficeRun.h"

using namespace scenario;

namespace {

// A device whose import always brings the same readable save.
class FixedImport : public engine::SaveTransfer {
 public:
  Exported Export(const std::string&) override { return {}; }
  void Import(Received received) override { received(StoredProfile{.coins = 777, .employees = {{}}}.Document()); }
};

struct EscapeCase {
  const char* name;
  std::string open;   // the script line that opens it
  std::string panel;  // what it opened, which Escape closes
  StoredProfile profile;
};

void PrintTo(const EscapeCase& c, std::ostream* out) { *out << c.name; }

class EscapeTest : public testing::TestWithParam<EscapeCase> {};

}  // namespace

TEST_P(EscapeTest, EscapeClosesTheOpenPanel) {
  const EscapeCase& c = GetParam();
  OfficeScript script;
  if (!c.open.empty()) script.At(1.0, c.open);
  script.Look(1.2).At(1.3, "key Escape").Look(1.5);
  const OfficeRun run = Play(StoreFile(c.profile), script, {.seconds = 1.6});
  ASSERT_TRUE(run.At(1.2).Shows(c.panel));
  EXPECT_FALSE(run.At(1.5).Shows(c.panel));
}

INSTANTIATE_TEST_SUITE_P(
    KeysScenarioTest, EscapeTest,
    testing::Values(
        EscapeCase{"Settings", "tap SettingsButton", "SettingsPanel", {.employees = {{}}}},
        EscapeCase{"EmployeeInfo", "tap Desk0", "InfoPanel", {.employees = {{}}}},
        EscapeCase{
            "WelcomeBack",
            "",
            "OfflineIncomePanel",
            {.coins = 10, .employees = {{}}, .totalIncomeInLastPlay = 50000, .lastTimeInGame = "2024-05-01T07:30:00"}}),
    [](const testing::TestParamInfo<EscapeCase>& info) { return std::string(info.param.name); });

TEST(KeysScenarioTest, EscapeOnTheBareOfficeDoesNothing) {
  const StoreFile store({.coins = 500, .employees = {{}}});
  const OfficeRun run = Play(store, OfficeScript().Look(1.0).At(1.1, "key Escape").Look(1.5), {.seconds = 1.6});
  EXPECT_EQ(run.At(1.5).ui.size(), run.At(1.0).ui.size());
  EXPECT_EQ(run.At(1.5).Coins(), 500);
  EXPECT_EQ(run.Lines("deskwork: quitting"), 0);
}

TEST(KeysScenarioTest, EscapeClosesTheImportCardBeforeTheSettingsUnderIt) {
  FixedImport device;
  const StoreFile store({.coins = 5, .employees = {{}}});
  OfficeScript script;
  script.At(1.0, "tap SettingsButton").At(1.2, "tap ImportSaveButton").Look(1.4);
  script.At(1.5, "key Escape").Look(1.7).At(1.8, "key Escape").Look(2.0);
  const OfficeRun run = Play(store, script, {.seconds = 2.1, .transfer = &device});
  ASSERT_TRUE(run.At(1.4).Shows("ImportConfirmPanel"));
  EXPECT_FALSE(run.At(1.7).Shows("ImportConfirmPanel"));
  EXPECT_TRUE(run.At(1.7).Shows("SettingsPanel"));
  EXPECT_EQ(run.At(1.7).Text("SaveTransferMessage"), "Nothing was changed.");  // the cancel's own answer
  EXPECT_FALSE(run.At(2.0).Shows("SettingsPanel"));
  EXPECT_EQ(store.Saved()["_coin"], 5);
}

TEST(KeysScenarioTest, EnterReplacesTheOfficeAsTheConfirmButtonDoes) {
  FixedImport device;
  const StoreFile store({.coins = 5, .employees = {{}}});
  OfficeScript script;
  script.At(1.0, "tap SettingsButton").At(1.2, "tap ImportSaveButton").At(1.4, "key Enter").Look(1.8);
  const OfficeRun run = Play(store, script, {.seconds = 1.9, .transfer = &device});
  EXPECT_EQ(run.Lines("deskwork: starting over on the imported save"), 1);
  EXPECT_EQ(run.At(1.8).Coins(), 777);
}

TEST(KeysScenarioTest, EnterOrSpaceStartsTheTutorialFromItsWelcome) {
  for (const char* key : {"Enter", "Space"}) {
    SCOPED_TRACE(key);
    const OfficeRun run = Play(StoreFile::FirstLaunch(),
                               OfficeScript().Look(1.0).At(1.1, std::string("key ") + key).Look(1.5), {.seconds = 1.6});
    ASSERT_TRUE(run.At(1.0).Shows("TutorialWelcomePanel"));
    EXPECT_FALSE(run.At(1.5).Shows("TutorialWelcomePanel"));
    EXPECT_TRUE(run.At(1.5).Shows("TutorialTaskPanel"));
  }
}

TEST(KeysScenarioTest, SpaceOnTheEmployeePanelUpgradesAsItsButtonDoesAndNothingWithoutCoins) {
  for (const int coins : {1000, 0}) {
    SCOPED_TRACE(coins);
    const StoreFile tapped({.coins = coins, .employees = {{}}});
    const StoreFile keyed({.coins = coins, .employees = {{}}});
    const OfficeRun byTap =
        Play(tapped, OfficeScript().At(1.0, "tap Desk0").At(1.3, "tap InfoUpgradeButton").Look(1.6), {.seconds = 1.7});
    const OfficeRun byKey =
        Play(keyed, OfficeScript().At(1.0, "tap Desk0").At(1.3, "key Space").Look(1.6), {.seconds = 1.7});
    EXPECT_EQ(byKey.At(1.6).profile, byTap.At(1.6).profile);
    EXPECT_EQ(byKey.At(1.6).Employee(0)["_level"], coins > 0 ? 1 : 0);
    EXPECT_EQ(byKey.At(1.6).Text("InfoLevelLabel"), byTap.At(1.6).Text("InfoLevelLabel"));
  }
}

TEST(KeysScenarioTest, MMutesBothChannelsAndTheSwitchesFollowThenBringsBothBack) {
  const StoreFile store({.employees = {{}}});
  OfficeScript script;
  // Music alone off first: M then silences the sound too.
  script.At(1.0, "tap SettingsButton").At(1.2, "tap MusicToggle").At(1.4, "key M").Look(1.6);
  script.At(1.7, "key M").Look(1.9);
  const OfficeRun run = Play(store, script, {.seconds = 2.0});
  const Look& muted = run.At(1.6);
  EXPECT_EQ(muted.audio.at("Music"), "0");
  EXPECT_EQ(muted.audio.at("SoundEffects"), "0");
  EXPECT_FALSE(muted.Shows("MusicToggleOn"));
  EXPECT_FALSE(muted.Shows("SoundToggleOn"));
  const Look& back = run.At(1.9);
  EXPECT_EQ(back.audio.at("Music"), "1");
  EXPECT_EQ(back.audio.at("SoundEffects"), "1");
  EXPECT_TRUE(back.Shows("MusicToggleOn"));
  EXPECT_TRUE(back.Shows("SoundToggleOn"));
  EXPECT_EQ(store.Saved()["_music"], true);
  EXPECT_EQ(store.Saved()["_SFX"], true);

  // Muted with the settings closed, and a new start keeps it.
  const StoreFile quiet({.employees = {{}}});
  Play(quiet, OfficeScript().At(1.0, "key M").At(1.2, "quit"), {.seconds = 1.5});
  EXPECT_EQ(quiet.Saved()["_music"], false);
  EXPECT_EQ(quiet.Saved()["_SFX"], false);
  const OfficeRun restarted = Play(quiet, OfficeScript().Look(0.5), {.seconds = 0.6, .clock = "2024-05-01T09:30:02"});
  EXPECT_EQ(restarted.At(0.5).audio.at("Music"), "0");
  EXPECT_EQ(restarted.At(0.5).audio.at("SoundEffects"), "0");
}
