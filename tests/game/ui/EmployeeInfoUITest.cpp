#include "game/ui/EmployeeInfoUI.h"

#include <gtest/gtest.h>

#include "../OfficeTestScene.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/domain/Profile.h"
#include "game/employees/EmployeeInstance.h"
#include "game/tasks/TaskDataUI.h"
#include "game/ui/GamePlayUI.h"

namespace {

using officetest::OfficeTestScene;
using officetest::SlotRecord;

using Morale = EmployeeMoraleState;

// An office whose desks are set up (0.5 s after start-up), with the
// information panel opened by tapping a desk.
class EmployeeInfoUITest : public ::testing::Test {
 protected:
  void StartWith(OfficeTestScene::Options options) {
    office.Start(options);
    office.Run(0.6f);
  }
  // The ASSERT leaves just this helper when it fails; the calling test carries on with a closed
  // panel, so later failures may follow from this one.
  void Open(std::size_t desk) {
    office.Tap(office.ScreenPointOf(office.Slot(desk)));
    ASSERT_TRUE(office.infoPanel->Object().ActiveSelf());
  }
  Employee& Record(std::size_t desk) { return *office.Slot(desk)._employee; }
  // Indexed by the current level: entry 0 is the price of going from level 0 to level 1. Pays()
  // uses the same index, for the pay due at that level.
  const std::vector<std::int32_t>& Upgrades() const { return office.balance.employees.UpgradeCost(); }
  const std::vector<std::int32_t>& Pays() const { return office.balance.employees.Pay(); }

  OfficeTestScene office;
};

}  // namespace

TEST_F(EmployeeInfoUITest, TheLabelsShowTheWayToTheNextLevelItsPriceAndThePay) {
  struct Row {
    std::int32_t level;
    const char* toLevel;
    std::string price;
    std::string pay;
  };
  const Row rows[] = {{0, "To Lvl 2", "200", "5"},
                      {6, "To Lvl 8", std::to_string(Upgrades()[6]), std::to_string(Pays()[6])},
                      {7, "To Max Lvl", std::to_string(Upgrades()[7]), std::to_string(Pays()[7])},
                      {8, "Max", "Max", std::to_string(Pays()[8])}};
  std::vector<SlotRecord> desks;
  for (const Row& row : rows) desks.push_back({.level = row.level});
  StartWith({.slots = desks});
  for (std::size_t desk = 0; desk < desks.size(); ++desk) {
    SCOPED_TRACE(rows[desk].level);
    Open(desk);
    EXPECT_EQ(office.log.Texts().back(), "open level:" + std::to_string(rows[desk].level));
    EXPECT_EQ(office.infoPanel->_toLvlTxt->GetText(), rows[desk].toLevel);
    EXPECT_EQ(office.infoPanel->_nextLvlCost->GetText(), rows[desk].price);
    EXPECT_EQ(office.infoPanel->_payCost->GetText(), rows[desk].pay);
    EXPECT_EQ(office.infoPanel->_totalTaskDoneText->GetText(), "0");
    office.Tap(*office.infoPanel->_closeBtn);
    EXPECT_FALSE(office.infoPanel->Object().ActiveSelf());
  }
  // Every close takes the tutorial's closing hint away and brings its
  // controls back, once per showing so far: the close bindings pile up.
  EXPECT_EQ(Count(office.tutorialCalls, "RemoveUpgradeEmployee"), 1 + 2 + 3 + 4);
  EXPECT_EQ(Count(office.tutorialCalls, "ShowEverything"), 1 + 2 + 3 + 4);
}

TEST_F(EmployeeInfoUITest, AnUpgradeCostsExactlyItsPriceAndCheersTheEmployeeUp) {
  StartWith({.coins = 200, .slots = {{.morale = Morale::Angry}}});
  Open(0);
  office.Tap(*office.infoPanel->_updateButton);
  EXPECT_EQ(office.log.Texts()[office.log.Texts().size() - 1], "cost :0");
  EXPECT_EQ(Record(0).Level(), 1);
  EXPECT_EQ(Record(0).MoraleState(), Morale::Motivated);
  EXPECT_EQ(office.GetProfile().Coin(), 0);
  EXPECT_EQ(office.hud->_coinText->GetText(), "0");
  EXPECT_EQ(office.infoPanel->_toLvlTxt->GetText(), "To Lvl 3");
  EXPECT_EQ(office.infoPanel->_nextLvlCost->GetText(), std::to_string(Upgrades()[1]));
  EXPECT_EQ(Count(office.soundCalls, "UpgradeEmployeeSound"), 1);
  EXPECT_EQ(office.GetProfile().Employees()[0]->Level(), 1);

  // One coin short of the next price: the error sound, and nothing else.
  office.GetProfile().AddCoin(Upgrades()[1] - 1);
  office.Tap(*office.infoPanel->_updateButton);
  EXPECT_EQ(Record(0).Level(), 1);
  EXPECT_EQ(office.GetProfile().Coin(), Upgrades()[1] - 1);
  EXPECT_EQ(Count(office.soundCalls, "ErrorSound"), 1);
  EXPECT_EQ(Count(office.soundCalls, "UpgradeEmployeeSound"), 1);
}

TEST_F(EmployeeInfoUITest, OnePressUpgradesOnceHoweverOftenThePanelWasShown) {
  StartWith({.coins = 100000, .slots = {{.morale = Morale::Tired}}});
  for (int showing = 0; showing < 3; ++showing) {
    Open(0);
    office.Tap(*office.infoPanel->_closeBtn);
  }
  Open(0);
  office.Tap(*office.infoPanel->_payButton);  // the piled-up pay bindings find a Motivated employee after the first
  EXPECT_EQ(office.GetProfile().Coin(), 100000 - 5);
  office.Tap(*office.infoPanel->_updateButton);
  EXPECT_EQ(Record(0).Level(), 1);
  EXPECT_EQ(office.GetProfile().Coin(), 100000 - 5 - 200);
}

TEST_F(EmployeeInfoUITest, TheTopLevelOffersNoUpgrade) {
  StartWith({.coins = 100000, .slots = {{.level = 8}}});
  Open(0);
  office.Tap(*office.infoPanel->_updateButton);
  EXPECT_EQ(office.log.Texts().back(), "cost :8");
  EXPECT_EQ(Record(0).Level(), 8);
  EXPECT_EQ(office.GetProfile().Coin(), 100000);
  EXPECT_TRUE(office.soundCalls.empty());
}

TEST_F(EmployeeInfoUITest, PayingRestoresMoraleAtThePayOfTheLevelButNotForAMotivatedEmployee) {
  StartWith({.coins = 5, .slots = {{.morale = Morale::Tired}, {}}});
  Open(1);
  office.Frame();
  EXPECT_FALSE(office.infoPanel->_payButton->Interactable());  // Motivated: nothing to restore
  office.hud->CloseAllPanels();

  office.GetProfile().AddCoin(-1);
  Open(0);
  office.Frame();
  EXPECT_TRUE(office.infoPanel->_payButton->Interactable());
  office.Tap(*office.infoPanel->_payButton);  // one coin short: silently refused
  EXPECT_EQ(Record(0).MoraleState(), Morale::Tired);
  EXPECT_TRUE(office.soundCalls.empty());

  office.GetProfile().AddCoin(1);
  office.Tap(*office.infoPanel->_payButton);
  EXPECT_EQ(Record(0).MoraleState(), Morale::Motivated);
  EXPECT_EQ(office.GetProfile().Coin(), 0);
  EXPECT_EQ(Count(office.soundCalls, "CoinSound"), 1);
  EXPECT_EQ(Count(office.tutorialCalls, "RemoveUpgradeEmployee"), 1);
  EXPECT_EQ(office.GetProfile().Employees()[0]->MoralLevel(), 0);
  office.Frame();
  EXPECT_FALSE(office.infoPanel->_payButton->Interactable());
}

TEST_F(EmployeeInfoUITest, TheBarAndTheFaceFollowTheLiveRecordOfAnEmployeeWhoWasWorking) {
  StartWith({.slots = {{}, {}}});
  office.DragCardTo(*office.Cards()[0], office.Slot(0));
  Open(0);
  EXPECT_TRUE(office.infoPanel->_sliderObj->ActiveSelf());
  office.Run(1.0f);
  const Task& task = *Record(0).taskDoing;
  EXPECT_GT(office.infoPanel->_slider->FillAmount(), 0.0f);
  EXPECT_FLOAT_EQ(office.infoPanel->_slider->FillAmount(), 1.0f - task.RemainingTime / task.BaseTime);
  Record(0).SetMoraleState(static_cast<int>(Morale::Tired));
  office.Frame();
  EXPECT_EQ(office.infoPanel->_morale->GetSprite(), engine::ui::Sprite::FaceTired);

  // Opened on an idle employee the bar stays hidden, even once a task is
  // given. The sheet covers the board, so the task is handed over as a drop
  // hands it.
  office.Tap(*office.infoPanel->_closeBtn);
  Open(1);
  EXPECT_FALSE(office.infoPanel->_sliderObj->ActiveSelf());
  office.Slot(1)._taskStarted = true;
  office.Slot(1).StartNewTask(office.Cards()[0]->taskInfo);
  ASSERT_NE(office.Slot(1)._currentTask, nullptr);
  office.Run(0.5f);
  EXPECT_FALSE(office.infoPanel->_sliderObj->ActiveSelf());
}

TEST_F(EmployeeInfoUITest, ThePanelClosesItselfWhenItsRecordIsNotHired) {
  StartWith({.slots = {{}, {.hired = false}}});
  office.hud->ShowEmployeeStatePanel(office.Slot(1), false, office.Slot(1)._employee);
  EXPECT_TRUE(office.infoPanel->Object().ActiveSelf());
  office.Frame();
  EXPECT_FALSE(office.infoPanel->Object().ActiveSelf());
  EXPECT_EQ(Count(office.tutorialCalls, "ShowEverything"), 1);
}

TEST_F(EmployeeInfoUITest, TheFaceShowsTheMoraleOfAnEmployeeWhoNeverWorkedAndFollowsIt) {
  // The face used to be set only while a task ran: an Angry employee who
  // never had one smiled from the panel.
  StartWith({.coins = 100, .slots = {{.morale = Morale::Angry}}});
  ASSERT_FALSE(Record(0).taskDoing);
  Open(0);
  EXPECT_EQ(office.infoPanel->_morale->GetSprite(), engine::ui::Sprite::FaceAngry);
  Record(0).SetMoraleState(static_cast<int>(Morale::Normal));
  office.Frame();
  EXPECT_EQ(office.infoPanel->_morale->GetSprite(), engine::ui::Sprite::FaceNeutral);
  office.Tap(*office.infoPanel->_payButton);
  EXPECT_EQ(office.infoPanel->_morale->GetSprite(), engine::ui::Sprite::FaceHappy);
}
