#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../OfficeTestScene.h"
#include "engine/GameAnalyticsClient.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/domain/Profile.h"
#include "game/employees/EmployeeInstance.h"
#include "game/tasks/TaskDataUI.h"
#include "game/ui/GamePlayUI.h"

namespace {

using officetest::OfficeTestScene;
using officetest::SlotRecord;

// Each resource event with the balance that the profile had when it came.
class BalanceRecorder : public engine::GameAnalyticsClient {
 public:
  struct Event {
    engine::ResourceFlowType flowType;
    float amount;
    std::int32_t balance;
  };

  void Initialize() override {}
  void NewProgressionEvent(engine::ProgressionStatus, const std::string&) override {}
  void NewResourceEvent(engine::ResourceFlowType flowType, const std::string& currency, float amount,
                        const std::string& itemType, const std::string& itemId) override {
    EXPECT_EQ(currency, "Coin");
    EXPECT_EQ(itemType, "Coin");
    EXPECT_EQ(itemId, "Coin");
    // Reads the balance inside the call; reading it after the test would not reveal the order of
    // change and event.
    events.push_back({flowType, amount, profile->Coin()});
  }

  const Profile* profile = nullptr;
  std::vector<Event> events;
};

// An office settled for half a second, from then on recording the coin events.
struct RecordedOffice {
  // The starting coins are added in Start, before the recorder is attached, so they leave no event
  // in it.
  explicit RecordedOffice(const OfficeTestScene::Options& options) {
    office.Start(options);
    office.Run(0.6f);
    // Has to be set before SetAnalytics, because the recorder reads the balance through this
    // pointer on every resource event.
    recorder.profile = &office.GetProfile();
    office.GetProfile().SetAnalytics(&recorder);
  }

  void ExpectOneEvent(engine::ResourceFlowType flowType, float amount, std::int32_t balanceThen) const {
    // Stops this helper before events[0] is read from an empty list.
    ASSERT_EQ(recorder.events.size(), 1u);
    EXPECT_EQ(recorder.events[0].flowType, flowType);
    EXPECT_EQ(recorder.events[0].amount, amount);
    EXPECT_EQ(recorder.events[0].balance, balanceThen);
  }

  BalanceRecorder recorder;  // outlives the office, whose profile reports to it
  OfficeTestScene office;
};

}  // namespace

TEST(AnalyticsEventsTest, AFinishedTaskPayingTwentyIsOneSourceEventOfTwentyAfterTheBalanceRose) {
  RecordedOffice recorded({.coins = 7});
  OfficeTestScene& office = recorded.office;
  TaskDataUI& card = *office.Cards()[0];
  card.taskInfo->Income = 20.9f;  // paid as whole coins
  office.DragCardTo(card, office.Slot(0));
  // Waits in steps of one second until the balance moves, for at most 600. If no payment comes,
  // the event check below fails.
  for (int second = 0; second < 600 && office.GetProfile().Coin() == 7; ++second) office.Run(1.0f);

  recorded.ExpectOneEvent(engine::ResourceFlowType::Source, 20.0f, 27);
}

TEST(AnalyticsEventsTest, PayingAllForOneHundredFiftyIsOneSinkEventAfterTheBalanceDropped) {
  // Three employees at the top level are paid 50 each.
  RecordedOffice recorded({.coins = 400, .slots = {{.level = 8}, {.level = 8}, {.level = 8}}});
  recorded.office.Tap(*recorded.office.hud->_payAllButtonButton);
  recorded.ExpectOneEvent(engine::ResourceFlowType::Sink, 150.0f, 250);
}

TEST(AnalyticsEventsTest, EveryShowingOfTheHudSendsOneProgressionStartOfLevelMain) {
  OfficeTestScene office;
  office.Start({});
  // Two seconds of frames show that the event is not repeated while the HUD stays visible.
  office.Run(2.0f);
  const auto levelMain = std::make_pair(engine::ProgressionStatus::Start, std::string("level Main"));
  EXPECT_EQ(office.analytics.progressions, (std::vector{levelMain}));

  office.hud->Object().SetActive(false);
  office.Run(0.5f);
  office.hud->Object().SetActive(true);
  office.Run(0.5f);
  EXPECT_EQ(office.analytics.progressions, (std::vector{levelMain, levelMain}));
}
