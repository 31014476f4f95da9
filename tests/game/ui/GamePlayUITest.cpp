#include "game/ui/GamePlayUI.h"

#include <gtest/gtest.h>

#include "../OfficeTestScene.h"
#include "engine/SceneObject.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/domain/Profile.h"
#include "game/employees/EmployeeInstance.h"
#include "game/storage/ProfileJsonReader.h"
#include "game/tasks/TaskDataUI.h"
#include "game/ui/EmployeeInfoUI.h"

namespace {

using officetest::OfficeTestScene;
using officetest::SlotRecord;

using Morale = EmployeeMoraleState;

// One fixed day, so that tests differ just in the time of day. The result of FromParts is
// dereferenced unchecked, so the parts must form a valid time; fractionTicks adds what lies below
// a whole second.
engine::DateTime LocalTime(int hour, int minute, int second, std::int64_t fractionTicks = 0) {
  return *engine::DateTime::FromParts(2026, 5, 4, hour, minute, second, fractionTicks, engine::DateTimeKind::Local);
}

// Parses the stored text anew on every call, so the result is a snapshot of the last save and does
// not follow later changes to the live profile.
std::unique_ptr<Profile> Stored(OfficeTestScene& office) {
  return ProfileJsonReader::Read(office.preferences.GetString("Profile"), office.clock);
}

bool InfoPanelShown(const OfficeTestScene& office) { return office.infoPanel->Object().ActiveSelf(); }

}  // namespace

TEST(GamePlayUITest, TheCountersFollowTheProfileAndTheCoinLabelPulsesAfterARefresh) {
  OfficeTestScene office;
  office.Start({.coins = 120});
  EXPECT_EQ(office.hud->_coinText->GetText(), "120");
  EXPECT_EQ(office.hud->_totalTaskText->GetText(), "0");
  ASSERT_EQ(office.analytics.progressions.size(), 1u);
  EXPECT_EQ(office.analytics.progressions[0],
            std::make_pair(engine::ProgressionStatus::Start, std::string("level Main")));

  const auto& pulse = *office.hud->_coinText->Object().GetComponent<engine::AnimationPlayer>();
  office.Run(0.15f);
  EXPECT_FALSE(pulse.IsPlaying("coin"));
  office.Run(0.1f);
  EXPECT_TRUE(pulse.IsPlaying("coin"));

  office.GetProfile().AddCoin(-20);
  office.GetProfile().AddTotalTask();
  office.hud->RefreshUI();
  EXPECT_EQ(office.hud->_coinText->GetText(), "100");
  EXPECT_EQ(office.hud->_totalTaskText->GetText(), "1");
}

TEST(GamePlayUITest, PayAllCostsThePayOfEveryHiredEmployeeAndIsRefusedForOneCoinLess) {
  // Pay 5 at level 0 and 15 at level 2; the empty desk counts nothing.
  const std::vector<SlotRecord> desks = {
      {.morale = Morale::Tired}, {.level = 2, .morale = Morale::Angry}, {.hired = false}};
  for (const int coins : {20, 19}) {
    SCOPED_TRACE(coins);
    OfficeTestScene office;
    office.Start({.coins = coins, .slots = desks});
    office.Slot(2)._employee->Reward = 1000;  // a record may carry a reward; only the hired are paid
    office.Run(0.1f);
    EXPECT_EQ(office.hud->_fullPayCoinText->GetText(), "20");
    const int writes = office.preferences.WriteCount();

    office.Tap(*office.hud->_payAllButtonButton);
    EXPECT_EQ(office.log.Texts().back(), "pay is:20");
    const bool paid = coins == 20;
    EXPECT_EQ(office.GetProfile().Coin(), paid ? 0 : coins);
    EXPECT_EQ(office.Slot(0)._employee->MoraleState(), paid ? Morale::Motivated : Morale::Tired);
    EXPECT_EQ(office.Slot(1)._employee->MoraleState(), paid ? Morale::Motivated : Morale::Angry);
    EXPECT_EQ(Count(office.soundCalls, "CoinSound"), paid ? 1 : 0);
    EXPECT_EQ(Count(office.tutorialCalls, "RemovePayAllTutorial"), paid ? 1 : 0);
    EXPECT_EQ(office.preferences.WriteCount() > writes, paid);
    if (paid) {
      const std::unique_ptr<Profile> stored = Stored(office);
      ASSERT_TRUE(stored);
      EXPECT_EQ(stored->Coin(), 0);
      EXPECT_EQ(stored->Employees()[1]->MoralLevel(), 0);
    }
  }
}

TEST(GamePlayUITest, TapToWorkShortensEveryRunningTaskButAnAngryEmployees) {
  OfficeTestScene office;
  office.Start({.slots = {{}, {}, {}}});
  office.Run(0.6f);
  office.DragCardTo(*office.Cards()[0], office.Slot(0));
  office.DragCardTo(*office.Cards()[0], office.Slot(1));
  office.Slot(1)._employee->SetMoraleState(static_cast<int>(Morale::Angry));
  const float working = office.Slot(0)._currentTask->RemainingTime;
  const float frozen = office.Slot(1)._currentTask->RemainingTime;

  // A tap in frames that take no time, so that no work tick falls in between.
  const glm::vec2 button = office.ScreenPointOf(office.hud->_tapToWorkButton->Object());
  office.scene.GetInput().FingerDown(0, button);
  office.scene.Tick(0.0f);
  office.scene.GetInput().FingerUp(0, button);
  office.scene.Tick(0.0f);
  EXPECT_EQ(office.Slot(0)._currentTask->RemainingTime, working - 1.0f);
  EXPECT_EQ(office.Slot(1)._currentTask->RemainingTime, frozen);
  EXPECT_EQ(office.Slot(2)._currentTask, nullptr);
  EXPECT_EQ(Count(office.soundCalls, "ClickSound"), 1);
  EXPECT_EQ(Count(office.tutorialCalls, "RemoveWorkFasterTutorial"), 0);
}

TEST(GamePlayUITest, WhileTheTutorialRunsSettingsStayShutAndTheUpgradeStepWaitsForFiftyCoins) {
  OfficeTestScene office;
  office.Start({.freshProfile = true});
  office.Tap(*office.hud->_settingsButton);
  EXPECT_FALSE(office.hud->_settingsPanel->ActiveSelf());
  office.hud->ShowSettingsPanel();
  EXPECT_FALSE(office.hud->_settingsPanel->ActiveSelf());
  EXPECT_EQ(Count(office.soundCalls, "ClickSound"), 0);

  office.Tap(*office.hud->_tapToWorkButton);
  EXPECT_EQ(Count(office.tutorialCalls, "RemoveWorkFasterTutorial"), 1);

  office.GetProfile().AddCoin(49);
  office.hud->RefreshUI();
  EXPECT_EQ(Count(office.tutorialCalls, "StartUpgrade"), 0);
  office.GetProfile().AddCoin(1);
  office.hud->RefreshUI();
  office.hud->RefreshUI();
  EXPECT_EQ(Count(office.tutorialCalls, "StartUpgrade"), 2);

  office.GetProfile().FinishTutorial();
  office.hud->RefreshUI();
  EXPECT_EQ(Count(office.tutorialCalls, "StartUpgrade"), 2);
}

TEST(GamePlayUITest, TheSettingsPanelAndTheInformationPanelShareTheScreenByTheirRules) {
  // A desk of the back row, which the settings sheet leaves uncovered.
  constexpr std::size_t kBackDesk = 6;
  OfficeTestScene office;
  office.Start({.slots = std::vector<SlotRecord>(kBackDesk + 1)});
  office.Run(0.6f);
  office.Tap(*office.hud->_settingsButton);
  EXPECT_TRUE(office.hud->_settingsPanel->ActiveSelf());
  EXPECT_EQ(Count(office.soundCalls, "ClickSound"), 1);

  const glm::vec2 desk = office.ScreenPointOf(office.Slot(kBackDesk));
  ASSERT_FALSE(office.Covered(desk));
  office.Tap(desk);  // ignored while the settings are open
  EXPECT_FALSE(InfoPanelShown(office));
  office.Tap(*office.hud->_settingsCloseButton);
  EXPECT_FALSE(office.hud->_settingsPanel->ActiveSelf());
  EXPECT_EQ(Count(office.soundCalls, "ClickSound"), 2);

  office.Tap(desk);
  ASSERT_TRUE(InfoPanelShown(office));
  EXPECT_FALSE(office.hud->CanOpenInfoPanel());
  office.Tap(*office.hud->_settingsButton);  // the button leaves the information panel open
  EXPECT_TRUE(InfoPanelShown(office));
  EXPECT_TRUE(office.hud->_settingsPanel->ActiveSelf());

  office.Tap(*office.hud->_settingsCloseButton);
  office.hud->ShowSettingsPanel();  // the interface closes it first, silently
  EXPECT_FALSE(InfoPanelShown(office));
  EXPECT_TRUE(office.hud->CanOpenInfoPanel());
  EXPECT_TRUE(office.hud->_settingsPanel->ActiveSelf());
  EXPECT_EQ(Count(office.soundCalls, "ClickSound"), 4);
}

TEST(GamePlayUITest, TheTimeIsStampedAndSavedEverySecondAndOnQuit) {
  OfficeTestScene office;
  // The clock stands still until it is set again, while Run moves the scene's time. A stamp
  // therefore shows which clock value was current when the second was up.
  office.clock.Set(LocalTime(9, 0, 0));
  office.Start({});
  office.Run(0.9f);
  // Starting the game does not stamp the time by itself; the first stamp comes once a full second
  // has run.
  EXPECT_NE(office.GetProfile().LastTimeInGame(), LocalTime(9, 0, 0));
  office.Run(0.2f);
  EXPECT_EQ(office.GetProfile().LastTimeInGame(), LocalTime(9, 0, 0));
  EXPECT_EQ(Stored(office)->LastTimeInGame(), LocalTime(9, 0, 0));

  office.clock.Set(LocalTime(9, 0, 1));
  // Scene time reaches 1.9 s, just short of the second stamp, so the store still holds the old
  // value. The next 0.2 s carry it past 2 s.
  office.Run(0.8f);
  EXPECT_EQ(Stored(office)->LastTimeInGame(), LocalTime(9, 0, 0));
  office.Run(0.2f);
  EXPECT_EQ(Stored(office)->LastTimeInGame(), LocalTime(9, 0, 1));

  office.clock.Set(LocalTime(9, 0, 1, 5'000'000));
  // Quitting stamps and saves at once, without waiting for the next full second, so the fraction
  // of a second is kept.
  office.hud->OnApplicationQuit();
  EXPECT_EQ(Stored(office)->LastTimeInGame(), LocalTime(9, 0, 1, 5'000'000));
  EXPECT_EQ(office.log.Texts().back(), "quit");
}

TEST(GamePlayUITest, TheDeveloperCoinButtonShowsOnlyInDeveloperBuildsAndGrantsCoinsAtOnce) {
  OfficeTestScene player;
  player.Start({});
  EXPECT_FALSE(player.hud->_cheatMoney->Object().ActiveSelf());

  OfficeTestScene developer;
  developer.Start({.coins = 7, .developerControls = true});
  ASSERT_TRUE(developer.hud->_cheatMoney->Object().ActiveSelf());
  developer.Tap(*developer.hud->_cheatMoney);
  EXPECT_EQ(developer.GetProfile().Coin(), 100007);
  EXPECT_EQ(Stored(developer)->Coin(), 100007);
  EXPECT_EQ(developer.hud->_coinText->GetText(), "100007");
  EXPECT_TRUE(developer.soundCalls.empty());
}
