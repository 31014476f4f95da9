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

  explicit BalanceRecorder(const Profile& profile) : _profile(&profile) {}
  void Initialize() override {}
  void NewProgressionEvent(engine::ProgressionStatus, const std::string&) override {}
  void NewResourceEvent(engine::ResourceFlowType flowType, const std::string& currency, float amount,
                        const std::string& itemType, const std::string& itemId) override {
    EXPECT_EQ(currency, "Coin");
    EXPECT_EQ(itemType, "Coin");
    EXPECT_EQ(itemId, "Coin");
    events.push_back({flowType, amount, _profile->Coin()});
  }

  std::vector<Event> events;

 private:
  const Profile* _profile;
};

}  // namespace

TEST(AnalyticsEventsTest, AFinishedTaskPayingTwentyIsOneSourceEventOfTwentyAfterTheBalanceRose) {
  OfficeTestScene office;
  office.Start({.coins = 7});
  office.Run(0.6f);
  BalanceRecorder recorder(office.GetProfile());
  office.GetProfile().SetAnalytics(&recorder);

  TaskDataUI& card = *office.Cards()[0];
  card.taskInfo->Income = 20.9f;  // paid as whole coins
  office.DragCardTo(card, office.Slot(0));
  for (int second = 0; second < 600 && office.GetProfile().Coin() == 7; ++second) office.Run(1.0f);

  ASSERT_EQ(recorder.events.size(), 1u);
  EXPECT_EQ(recorder.events[0].flowType, engine::ResourceFlowType::Source);
  EXPECT_EQ(recorder.events[0].amount, 20.0f);
  EXPECT_EQ(recorder.events[0].balance, 27);
}

TEST(AnalyticsEventsTest, PayingAllForOneHundredFiftyIsOneSinkEventAfterTheBalanceDropped) {
  // Three employees at the top level are paid 50 each.
  OfficeTestScene office;
  office.Start({.coins = 400, .slots = {{.level = 8}, {.level = 8}, {.level = 8}}});
  office.Run(0.6f);
  BalanceRecorder recorder(office.GetProfile());
  office.GetProfile().SetAnalytics(&recorder);

  office.Tap(*office.payAllButton);
  ASSERT_EQ(recorder.events.size(), 1u);
  EXPECT_EQ(recorder.events[0].flowType, engine::ResourceFlowType::Sink);
  EXPECT_EQ(recorder.events[0].amount, 150.0f);
  EXPECT_EQ(recorder.events[0].balance, 250);
}

TEST(AnalyticsEventsTest, EveryShowingOfTheHudSendsOneProgressionStartOfLevelMain) {
  OfficeTestScene office;
  office.Start({});
  office.Run(2.0f);
  const auto levelMain = std::make_pair(engine::ProgressionStatus::Start, std::string("level Main"));
  EXPECT_EQ(office.analytics.progressions, (std::vector{levelMain}));

  office.hud->Object().SetActive(false);
  office.Run(0.5f);
  office.hud->Object().SetActive(true);
  office.Run(0.5f);
  EXPECT_EQ(office.analytics.progressions, (std::vector{levelMain, levelMain}));
}
