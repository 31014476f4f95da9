// The settings panel's music and sound toggles in the real office, played
// through touches: what they switch, what they show, and what a new start
// remembers of them, after the tutorial and during it.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "scenario/OfficeRun.h"

using namespace scenario;

namespace {

struct ToggleCase {
  const char* name;
  std::string toggle;     // the button
  std::string indicator;  // its green dot
  std::string channel;    // the audio source it switches
  std::string key;        // the stored flag
  std::string other;      // the channel it leaves alone
};

void PrintTo(const ToggleCase& c, std::ostream* out) { *out << c.name; }

class SoundToggleTest : public testing::TestWithParam<ToggleCase> {};

// Opens the settings panel and looks, taps the toggle and looks again, then quits.
OfficeRun ToggleAndQuit(const StoreFile& store, const std::string& toggle, const std::string& clock) {
  OfficeScript script;
  script.At(1.0, "tap SettingsButton").Look(1.2).At(1.2, "tap " + toggle).Look(1.4).At(1.5, "quit");
  return Play(store, script, {.seconds = 2.0, .clock = clock});
}

}  // namespace

TEST_P(SoundToggleTest, AfterTheTutorialAToggleSwitchesItsChannelAndANewStartKeepsTheChoice) {
  const ToggleCase& c = GetParam();
  const StoreFile store({.employees = {{}}});
  const OfficeRun off = ToggleAndQuit(store, c.toggle, "2024-05-01T09:30:00");
  const OfficeRun on = ToggleAndQuit(store, c.toggle, "2024-05-01T09:30:02");

  // A fresh profile has both channels on.
  const Look& opened = off.At(1.2);
  ASSERT_TRUE(opened.Shows("SettingsPanel"));
  EXPECT_TRUE(opened.Shows(c.indicator));
  EXPECT_EQ(opened.audio.at(c.channel), "1");
  EXPECT_EQ(opened.audio.at(c.other), "1");

  const Look& switchedOff = off.At(1.4);
  EXPECT_FALSE(switchedOff.Shows(c.indicator));
  EXPECT_TRUE(switchedOff.Shows(c.toggle));  // the button itself stays
  EXPECT_EQ(switchedOff.audio.at(c.channel), "0");
  EXPECT_EQ(switchedOff.audio.at(c.other), "1");
  EXPECT_EQ(switchedOff.profile[c.key], false);

  // The second start comes up with the channel off, and the toggle turns it back on.
  const Look& restarted = on.At(1.2);
  EXPECT_FALSE(restarted.Shows(c.indicator));
  EXPECT_EQ(restarted.audio.at(c.channel), "0");
  EXPECT_EQ(restarted.profile[c.key], false);
  const Look& switchedOn = on.At(1.4);
  EXPECT_TRUE(switchedOn.Shows(c.indicator));
  EXPECT_EQ(switchedOn.audio.at(c.channel), "1");
  EXPECT_EQ(switchedOn.profile[c.key], true);

  const OfficeRun third = Play(store, OfficeScript().Look(0.1), {.seconds = 0.2, .clock = "2024-05-01T09:30:04"});
  EXPECT_EQ(third.At(0.1).audio.at(c.channel), "1");
  EXPECT_EQ(third.At(0.1).profile[c.key], true);
}

INSTANTIATE_TEST_SUITE_P(
    SoundScenarioTest, SoundToggleTest,
    testing::Values(ToggleCase{"Music", "MusicToggle", "MusicToggleOn", "Music", "_music", "SoundEffects"},
                    ToggleCase{"Sound", "SoundToggle", "SoundToggleOn", "SoundEffects", "_SFX", "Music"}),
    [](const testing::TestParamInfo<ToggleCase>& info) { return std::string(info.param.name); });

// The settings stay closed while the tutorial runs, so neither toggle can be
// reached; and nothing of an unfinished tutorial is stored, so the next
// start plays both channels again.
TEST(SoundScenarioTest, DuringTheTutorialTheTogglesCannotBeReachedAndNothingIsKept) {
  const StoreFile store = StoreFile::FirstLaunch();
  OfficeScript script;
  script.At(0.6, "tap WelcomeLetsGoButton").Look(1.0);
  // Where the settings button sits once the tutorial is over.
  script.At(1.0, "tap-at 96 96").Look(1.5).At(2.0, "quit");
  const OfficeRun run = Play(store, script, {.seconds = 3.0});

  for (const double time : {1.0, 1.5}) {
    const Look& look = run.At(time);
    EXPECT_FALSE(look.Shows("SettingsButton")) << time;
    EXPECT_FALSE(look.Shows("SettingsPanel")) << time;
    EXPECT_FALSE(look.Shows("MusicToggle")) << time;
    EXPECT_EQ(look.audio.at("Music"), "1") << time;
    EXPECT_EQ(look.audio.at("SoundEffects"), "1") << time;
  }
  EXPECT_FALSE(std::filesystem::exists(store.Path()));

  const OfficeRun again = Play(store, OfficeScript().Look(0.5), {.seconds = 1.0, .clock = "2024-05-01T09:30:03"});
  EXPECT_TRUE(again.At(0.5).Shows("WelcomeLetsGoButton"));
  EXPECT_EQ(again.At(0.5).audio.at("Music"), "1");
  EXPECT_EQ(again.At(0.5).audio.at("SoundEffects"), "1");
}
