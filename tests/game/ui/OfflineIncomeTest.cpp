#include "game/ui/OfflineIncome.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "engine/MemoryPreferencesStore.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/composition/ComposedScene.h"
#include "game/domain/Profile.h"
#include "game/employees/EmployeeInstanceManager.h"
#include "game/SceneServiceFakes.h"
#include "game/storage/IProfileStorage.h"
#include "game/ui/GamePlayUI.h"

using engine::SceneObject;

namespace {

constexpr std::int64_t kSecond = engine::TimeSpan::TicksPerSecond;
constexpr std::int64_t kMinute = 60 * kSecond;
constexpr std::int64_t kHour = 60 * kMinute;
constexpr std::int64_t kDay = 24 * kHour;

engine::DateTime Now() { return *engine::DateTime::FromParts(2024, 5, 1, 12, 0, 0, 0, engine::DateTimeKind::Local); }

// A start of the game after time away: the real HUD (the award refreshes it
// by class) and profile storage through the composition root, recording
// stand-ins for the tutorial and the sound, and the award's panel. The HUD
// starts first, so its own start-up refresh comes before the award.
class OfflineIncomeRun : public ComposedScene {
 public:
  explicit OfflineIncomeRun(engine::MemoryPreferencesStore& store) : ComposedScene(store, Now()), preferences(store) {
    BuildHud();
    panel = &scene.CreateObject("OfflineIncomePanel");
    incomeText = &scene.CreateObject("Amount", panel).AddComponent<engine::ui::Text>();
    awayText = &scene.CreateObject("Away", panel).AddComponent<engine::ui::Text>();
    panel->SetActive(false);
    income = &scene.CreateObject("OfflineIncome").AddComponent<OfflineIncome>();
    income->_panel = panel;
    income->_incomeText = incomeText;
    income->_awayText = awayText;
    installer._offlineIncome = income;

    installer.Configure(container);
    container.RegisterInstance<GamePlayUI, GamePlayUIController>(*hud);
    container.RegisterInstance<RecordingTutorial, TutorialManagerController>(tutorial);
    container.RegisterInstance<RecordingSound, SoundManagerController>(sound);
    container.Build();
  }

  // The previous run earned `earned` coins since the last award and was
  // closed `away` ticks ago.
  void Start(std::int32_t earned, std::int64_t away, bool tutorialDone = true) {
    Profile& profile = GetProfile();
    if (tutorialDone) profile.FinishTutorial();
    profile.AddCoin(earned);
    profile.SetTime(engine::DateTime(Now().Ticks() - away, engine::DateTimeKind::Local));
    scene.Tick(0.0f);
  }

  Profile& GetProfile() { return container.Resolve<IProfileStorage>().GetProfile(); }

  engine::MemoryPreferencesStore& preferences;
  CallList calls;
  RecordingTutorial tutorial{calls};
  RecordingSound sound{calls};
  GamePlayUI* hud = nullptr;
  engine::ui::Text* coinText = nullptr;
  SceneObject* panel = nullptr;
  engine::ui::Text* incomeText = nullptr;
  engine::ui::Text* awayText = nullptr;
  OfflineIncome* income = nullptr;

 private:
  template <typename T>
  T& On(const std::string& name) {
    return scene.CreateObject(name).AddComponent<T>();
  }

  // The HUD over an office without desks: nothing to pay, nothing to tap.
  void BuildHud() {
    hud = &On<GamePlayUI>("Hud");
    coinText = &On<engine::ui::Text>("CoinText");
    coinText->Object().AddComponent<engine::AnimationPlayer>().AddClip("coin", engine::AnimationClip::Pulse());
    hud->_coinText = coinText;
    hud->_totalTaskText = &On<engine::ui::Text>("TotalTaskText");
    hud->_fullPayCoinText = &On<engine::ui::Text>("PayAllCost");
    hud->_settingsPanel = &scene.CreateObject("SettingsPanel");
    hud->_tapToWorkButton = &On<engine::ui::Button>("TapToWorkButton");
    hud->_payAllButtonButton = &On<engine::ui::Button>("PayAllButton");
    hud->_cheatMoney = &On<engine::ui::Button>("CoinButton");
    hud->_settingsButton = &On<engine::ui::Button>("SettingsButton");
    hud->_settingsCloseButton = &On<engine::ui::Button>("SettingsCloseButton");
    SceneObject& rosterObject = scene.CreateObject("Roster");
    rosterObject.SetActive(false);
    hud->_employeeInstanceManager = &rosterObject.AddComponent<EmployeeInstanceManager>();
  }
};

}  // namespace

// A tenth of the coins earned since the last award for every hour away, in
// whole minutes; anything short of one coin is no award at all. The panel
// says how long the time away was that it pays for.
TEST(OfflineIncomeTest, TheAwardIsATenthOfTheLastEarningsPerHourAway) {
  struct Case {
    std::int32_t earned;
    std::int64_t away;
    std::int32_t award;
    const char* awayText = "";
  };
  for (const Case& c : {
           Case{500, 2 * kHour + 30 * kMinute, 125, "Away for 2 h 30 min"}, Case{10, kHour, 1, "Away for 1 h"},
           Case{9, kHour, 0}, Case{37, 16 * kMinute, 0},
           Case{100, 59 * kMinute + 59 * kSecond, 9, "Away for 59 min"},           // the seconds do not count
           Case{6000, 59 * kSecond, 0}, Case{100, 3 * kDay, 720, "Away for 3 d"},  // no cap
           Case{100, -2 * kHour, 0},                                               // a clock set back
       }) {
    SCOPED_TRACE(std::to_string(c.earned) + " coins, " + std::to_string(c.away / kSecond) + " s away");
    engine::MemoryPreferencesStore store;
    OfflineIncomeRun game(store);
    game.Start(c.earned, c.away);
    const Profile& profile = game.GetProfile();
    EXPECT_EQ(profile.Coin(), c.earned + c.award);
    EXPECT_EQ(game.coinText->GetText(), std::to_string(c.earned + c.award)) << "the HUD refreshed";
    if (c.award > 0) {
      EXPECT_TRUE(game.panel->ActiveSelf());
      EXPECT_EQ(game.incomeText->GetText(), std::to_string(c.award));
      EXPECT_EQ(game.awayText->GetText(), c.awayText);
      EXPECT_EQ(profile.TotalIncomeInLastPlay(), 0) << "not the award it credited";
      const std::string stored = game.preferences.GetString("Profile");
      EXPECT_NE(stored.find("\"_coin\":" + std::to_string(c.earned + c.award)), std::string::npos) << stored;
      EXPECT_NE(stored.find("\"_totalIncomeInLastPlay\":0"), std::string::npos) << stored;
    } else {
      EXPECT_FALSE(game.panel->ActiveSelf());
      EXPECT_EQ(profile.TotalIncomeInLastPlay(), c.earned) << "this run's earnings add to it";
      EXPECT_FALSE(game.preferences.HasKey("Profile")) << "nothing saved";
    }
    EXPECT_TRUE(game.log.Lines().empty());
  }
}

TEST(OfflineIncomeTest, NoAwardWhileTheTutorialRuns) {
  engine::MemoryPreferencesStore store;
  OfflineIncomeRun game(store);
  game.Start(100, 3 * kDay, /*tutorialDone=*/false);
  EXPECT_FALSE(game.panel->ActiveSelf());
  EXPECT_EQ(game.GetProfile().Coin(), 100);
  EXPECT_EQ(game.GetProfile().TotalIncomeInLastPlay(), 100);
}

// Beyond the 32-bit range the award is the most coins there can be.
TEST(OfflineIncomeTest, AnAwardTooLargeForTheCoinCountIsClamped) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  engine::MemoryPreferencesStore store;
  OfflineIncomeRun game(store);
  game.Start(2'000'000'000, 3 * kDay);
  EXPECT_TRUE(game.panel->ActiveSelf());
  EXPECT_EQ(game.incomeText->GetText(), std::to_string(kMax));
  EXPECT_EQ(game.GetProfile().Coin(), kMax);
  EXPECT_EQ(game.GetProfile().TotalIncomeInLastPlay(), 0);
}

TEST(OfflineIncomeTest, ClosingThePanelPlaysTheCoinSoundAndCreditsNothingMore) {
  engine::MemoryPreferencesStore store;
  OfflineIncomeRun game(store);
  game.Start(500, 2 * kHour + 30 * kMinute);
  game.calls.clear();
  game.income->CloseButton();
  EXPECT_EQ(game.calls, CallList{"CoinSound"});
  EXPECT_FALSE(game.panel->ActiveSelf());
  EXPECT_EQ(game.GetProfile().Coin(), 625);
}
