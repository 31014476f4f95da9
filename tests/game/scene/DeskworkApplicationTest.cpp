#include "game/scene/DeskworkApplication.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/LocalClock.h"
#include "engine/Log.h"
#include "engine/MemoryPreferencesStore.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/SilentGameAnalyticsClient.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

using testing::Contains;
using testing::HasSubstr;

namespace {

// A local time on one fixed day. The result is used without a check, so hour and minute must form
// a valid time.
engine::DateTime Local(int hour, int minute) {
  return *engine::DateTime::FromParts(2024, 5, 1, hour, minute, 0, 0, engine::DateTimeKind::Local);
}

// The game on a memory store whose profile has finished the tutorial.
class DeskworkApplicationTest : public ::testing::Test {
 protected:
  DeskworkApplicationTest() {
    // The stream iterators copy the file unchanged, white space included. If it can't be opened
    // they are at the end at once, and the stored profile is an empty string.
    std::ifstream file(std::filesystem::path(DESKWORK_TEST_DATA_DIR) / "saves/fresh_after_tutorial.json");
    preferences.SetString("Profile", {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()});
  }
  // Games get the fixture's services by address, so two games in one test share the same store,
  // clock and log.
  DeskworkApplication Game(DeskworkApplication::Settings settings = {}) {
    return DeskworkApplication({&log, &preferences, &clock, &random, &analytics}, nullptr, settings);
  }
  std::string Label(DeskworkApplication& game, const std::string& name) {
    return game.GetScene().Find(name)->GetComponent<engine::ui::Text>()->GetText();
  }

  engine::CapturedLog log;
  engine::MemoryPreferencesStore preferences;
  engine::ManualClock clock{Local(9, 30)};
  engine::Random random{1};
  engine::SilentGameAnalyticsClient analytics;
};

}  // namespace

TEST_F(DeskworkApplicationTest, AnAuthoredBalanceReachesTheDesksAndABrokenOneGivesTheBuiltInBalance) {
  DeskworkApplication authored =
      Game({false, R"({"EmployeeDataSO": {"HiringCost": [0, 7, 8, 9, 10, 11, 12, 13, 14]}})"});
  authored.Start();
  authored.Frame(0.02f);
  EXPECT_EQ(Label(authored, "Desk1HirePrice"), "7");
  EXPECT_EQ(Label(authored, "Desk8HirePrice"), "14");

  DeskworkApplication broken = Game({false, "{\"EmployeeDataSO\": "});
  broken.Start();
  broken.Frame(0.02f);
  EXPECT_EQ(Label(broken, "Desk1HirePrice"), "100");
  EXPECT_THAT(log.Texts(), Contains(HasSubstr("The balance file can't be read")));
}

TEST_F(DeskworkApplicationTest, QuittingStampsTheTimeAndSavesTheLiveProfile) {
  DeskworkApplication game = Game();
  EXPECT_EQ(game.SaveDocument(), "{}");  // nothing is loaded before the start
  game.Start();
  for (int frame = 0; frame < 30; ++frame) game.Frame(1.0f / 60.0f);
  // The clock stood at 9:30 until now, so a stamp of 18:00 shows that the time is taken on
  // quitting and not at the start.
  clock.Set(Local(18, 0));
  game.Quit();
  EXPECT_EQ(log.Texts().back(), "quit");
  EXPECT_THAT(preferences.GetString("Profile"), HasSubstr("\"_lastTimeInGame\":\"2024-05-01T18:00:00"));
  EXPECT_EQ(game.SaveDocument(), preferences.GetString("Profile"));
}

// A game left out of sight with its quit path, then started over as a launch
// when it comes back: the time away is paid as at a start, on the save the
// quit stamped. 1470 coins earned since the last award, 3 hours away: 441.
TEST_F(DeskworkApplicationTest, StartingOverAfterATimeAwayPaysItAsALaunchWould) {
  nlohmann::ordered_json stored = nlohmann::ordered_json::parse(preferences.GetString("Profile"));
  stored["_totalIncomeInLastPlay"] = stored["TotalIncomeInLastPlay"] = 1470;
  stored["_lastTimeInGame"] = stored["LastTimeInGame"] = "2024-05-01T09:30:00+00:00";  // the start owes nothing
  preferences.SetString("Profile", stored.dump());
  DeskworkApplication game = Game();
  game.Start();
  for (int frame = 0; frame < 30; ++frame) game.Frame(1.0f / 60.0f);
  const int coins = nlohmann::json::parse(game.SaveDocument())["_coin"];
  ASSERT_FALSE(game.GetScene().Find("OfflineIncomePanel")->ActiveInHierarchy());
  game.Quit();
  clock.Advance(3.0 * 3600.0);
  game.StartOver();
  game.Frame(1.0f / 60.0f);
  EXPECT_THAT(log.Texts(), Contains("deskwork: starting over on the stored save after a time away"));
  EXPECT_TRUE(game.GetScene().Find("OfflineIncomePanel")->ActiveInHierarchy());
  EXPECT_EQ(Label(game, "OfflineIncomeAmount"), "441");
  const nlohmann::json after = nlohmann::json::parse(preferences.GetString("Profile"));
  EXPECT_EQ(after["_coin"], coins + 441);
  EXPECT_EQ(after["_totalIncomeInLastPlay"], 0);
}

// The tutorial is never stored: starting over would lose it, so it plays on.
TEST_F(DeskworkApplicationTest, DuringTheTutorialAReturnPlaysOnWhereItWas) {
  engine::MemoryPreferencesStore firstLaunch;
  DeskworkApplication game({&log, &firstLaunch, &clock, &random, &analytics}, nullptr, {});
  game.Start();
  for (int frame = 0; frame < 30; ++frame) game.Frame(1.0f / 60.0f);
  ASSERT_TRUE(game.GetScene().Find("TutorialWelcomePanel")->ActiveInHierarchy());
  game.Quit();
  clock.Advance(3.0 * 3600.0);
  game.StartOver();
  game.Frame(1.0f / 60.0f);
  EXPECT_TRUE(game.GetScene().Find("TutorialWelcomePanel")->ActiveInHierarchy());
  EXPECT_THAT(log.Texts(), testing::Not(Contains(HasSubstr("starting over"))));
  EXPECT_FALSE(firstLaunch.HasKey("Profile"));
}

// Whether the object is drawn on the screen canvas.
bool OnHud(const engine::SceneObject* object) {
  // The walk begins with the object itself, so the canvas counts as being on the canvas. A null
  // object gives false.
  for (; object; object = object->Parent())
    if (object->Name() == "HudCanvas") return true;
  return false;
}

// The tutorial hides the action buttons until their steps; nothing of theirs,
// not even a shadow, may be left drawn where they stand.
TEST_F(DeskworkApplicationTest, AFirstLaunchDrawsNothingWhereTheHiddenActionButtonsStand) {
  // An empty store makes this a first launch; the fixture's own store holds a finished tutorial
  // and would show the buttons.
  engine::MemoryPreferencesStore firstLaunch;
  DeskworkApplication game({&log, &firstLaunch, &clock, &random, &analytics}, nullptr, {});
  game.Start();
  for (int frame = 0; frame < 30; ++frame) game.Frame(1.0f / 60.0f);
  for (const char* name : {"PayAllButton", "TapToWorkButton"}) {
    const engine::SceneObject& button = *game.GetScene().Find(name);
    ASSERT_FALSE(button.ActiveInHierarchy()) << name;
    // A hidden button still has its rectangle, which is the area that has to stay empty.
    const engine::ui::Rect place = button.GetComponent<engine::ui::Widget>()->ScreenRect();
    for (const engine::SceneObject* object : game.GetScene().Objects()) {
      const auto* graphic = object->GetComponent<engine::ui::Graphic>();
      // Inactive objects aren't drawn, which also leaves out the hidden button's own graphics.
      if (!graphic || !object->ActiveInHierarchy() || !OnHud(object)) continue;
      const engine::ui::Rect drawn = graphic->GetWidget().ScreenRect();
      // Two rectangles overlap when each begins before the other ends on both axes. The
      // comparisons are strict, so a graphic that only touches the edge passes: spans 0 to 10 and
      // 10 to 20 don't overlap.
      EXPECT_FALSE(drawn.min.x < place.max.x && place.min.x < drawn.max.x && drawn.min.y < place.max.y &&
                   place.min.y < drawn.max.y)
          << "a graphic under " << object->Parent()->Name() << " is drawn where " << name << " stands";
    }
  }
}
