#include <gtest/gtest.h>

#include "game/employees/OfficeFixture.h"

namespace {

using HireTest = OfficeFixture;

TEST_F(HireTest, EverySlotSettlesItsFaceHalfASecondAfterStartUp) {
  StartGame();
  // The price is written at once, from the slot's grade.
  const std::vector<std::string> prices = {"0", "100", "1000", "5000", "10000", "20000", "40000", "80000", "100000"};
  for (int i = 0; i < kSlots; ++i) EXPECT_EQ(slots[i]->_coinToHire->GetText(), prices[i]) << i;

  // Stops just short of the half second, when no face may be settled yet.
  Run(0.45f);
  EXPECT_FALSE(HiredFace(*slots[0]));
  EXPECT_FALSE(slots[0]->_hireEffect->IsPlaying());

  Frames(1);
  EXPECT_TRUE(HiredFace(*slots[0]));
  EXPECT_TRUE(slots[0]->_hireEffect->IsPlaying());
  EXPECT_TRUE(slots[0]->_sleepingEffect->IsPlaying());
  for (int i = 1; i < kSlots; ++i) EXPECT_TRUE(EmptyFace(*slots[i])) << i;
  // During the tutorial the restore also tells the tutorial the hire step is done.
  EXPECT_TRUE(Called("RemoveHireTutorial"));
}

TEST_F(HireTest, HiringNeedsTheWholePrice) {
  // One office, two attempts on the 100-coin desk: one coin short, then exactly the price.
  StoreProfile(OnlyFirstHired(99));
  StartGame();
  Run(0.5f);
  EmployeeInstance& desk = *slots[1];
  EXPECT_EQ(desk._coinIndicator->Color(), officescene::Palette::CantPay);
  EXPECT_TRUE(Shown(desk._groundLock));
  Take();

  Tap(desk);
  EXPECT_EQ(Take(), CallList{"ErrorSound"});
  EXPECT_EQ(GetProfile().Coin(), 99);
  EXPECT_FALSE(desk._employee->IsHired());
  EXPECT_TRUE(EmptyFace(desk));
  EXPECT_TRUE(Shown(desk._groundLock));

  GetProfile().AddCoin(1);
  Frames(1);
  // The offer follows the coins from the next frame on.
  EXPECT_EQ(desk._coinIndicator->Color(), officescene::Palette::CanPay);
  EXPECT_FALSE(Shown(desk._groundLock));

  const int writes = preferences.WriteCount();
  Tap(desk);
  EXPECT_EQ(GetProfile().Coin(), 0);
  EXPECT_TRUE(desk._employee->IsHired());
  EXPECT_TRUE(HiredFace(desk));
  EXPECT_TRUE(desk._hireEffect->IsPlaying());
  EXPECT_EQ(Take(), (CallList{"RefreshUI", "UpgradeOfficeSound"}));
  // The purchase, then all records with the new hire.
  EXPECT_EQ(preferences.WriteCount(), writes + 2);
  EXPECT_EQ(desk._coinToHire->GetText(), "100");
}

TEST_F(HireTest, TapsAreIgnoredWhileThePanelIsOpenOrTheCameraPans) {
  StoreProfile(OnlyFirstHired(5000));
  StartGame();
  Run(0.5f);
  Take();

  hud.canOpenInfoPanel = false;
  // Slot 1 is vacant and costs 100 of the 5000 coins, and slot 0 is hired, so each pair of taps
  // tries both a purchase and a panel.
  Tap(*slots[1]);
  Tap(*slots[0]);
  // Allowed again before scrolling is set, so that the second pair of taps is held back by the pan
  // alone.
  hud.canOpenInfoPanel = true;
  GetProfile().IsScrolling = true;
  Tap(*slots[1]);
  Tap(*slots[0]);

  EXPECT_TRUE(Take().empty());
  EXPECT_EQ(GetProfile().Coin(), 5000);
  EXPECT_FALSE(slots[1]->_employee->IsHired());
}

TEST_F(HireTest, TappingAHiredEmployeeOpensItsPanel) {
  StoredProfile stored = OnlyFirstHired(0);
  stored.employees[0].level = 3;
  StoreProfile(stored);
  StartGame();
  Run(0.5f);
  Take();

  Tap(*slots[0]);
  EXPECT_EQ(Take(), CallList{"ShowEmployeeStatePanel idle"});
  EXPECT_TRUE(Logged("open level:3"));
  EXPECT_EQ(hud.panelSlot, slots[0]);
  EXPECT_EQ(hud.panelEmployee, slots[0]->_employee);

  Give(*slots[0], MakeTask(10.0f));
  // Drops any calls made by giving the task, so that the next Take holds those of the tap alone.
  Take();
  Tap(*slots[0]);
  EXPECT_EQ(Take(), CallList{"ShowEmployeeStatePanel busy"});
}

TEST_F(HireTest, DuringTheTutorialThePanelOpensOnlyWhenTheTutorialAllowsIt) {
  StartGame();  // a fresh profile: the tutorial is not done
  Run(0.5f);
  Take();

  Tap(*slots[0]);
  EXPECT_TRUE(Take().empty());

  tutorial.canOpenInfo = true;
  Tap(*slots[0]);
  // The list is compared in order: the tutorial step is removed before the panel opens.
  EXPECT_EQ(Take(), (CallList{"RemoveInfoTutorial", "ShowEmployeeStatePanel idle"}));
}

TEST_F(HireTest, TheLookAndTheLevelLabelFollowTheLevel) {
  StoredProfile stored = OnlyFirstHired(0);
  stored.employees[0].level = 8;
  StoreProfile(stored);
  StartGame();
  for (int level = 0; level < 9; ++level) EXPECT_EQ(Shown(slots[0]->_upgrades[level]), level == 8) << level;
  // The label counts from 1 and the record from 0, so level 8 reads LVL 9.
  EXPECT_EQ(slots[0]->_lvlIndicator->GetText(), "LVL 9");
}

TEST_F(HireTest, TheDeskMovesToTheCurrentFloorOnTheNextFrame) {
  StoreProfile(OnlyFirstHired(0));
  StartGame();
  Run(0.5f);
  GetProfile().UpdateOfficeFloorLevel();
  GetProfile().UpdateOfficeFloorLevel();
  Frames(1);
  // Two floor raises within one frame lead straight to floor 2. It is the slot's parent object
  // that moves.
  for (int i = 0; i < kSlots; ++i) EXPECT_EQ(slots[i]->Object().Parent()->LocalPosition(), FloorPosition(i, 2)) << i;
}

TEST_F(HireTest, AFloorWithoutDeskPositionsLeavesTheDesksWhereTheyAre) {
  StoredProfile stored = OnlyFirstHired(0);
  stored.officeFloor = 7;  // a damaged save
  StoreProfile(stored);
  StartGame();
  Run(1.0f);
  EXPECT_EQ(slots[4]->Object().Parent()->LocalPosition(), FloorPosition(4, 0));
  EXPECT_TRUE(Logged("Desk Desk4 has no place on office floor 7; it stays where it is"));
  // Once per desk, not every frame.
  const auto texts = log.Texts();
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "Desk Desk4 has no place on office floor 7; it stays where it is"),
            1);
}

TEST_F(HireTest, StartUpRestoresHiredRecordsAndResetsTheOthers) {
  StoredProfile stored = OnlyFirstHired(0);
  // The values are level, morale level and hired flag: slot 0 must come back at level 4 with
  // morale 2, which is Normal.
  stored.employees[0] = {4, 2, true};
  stored.employees[2] = {1, 0, true};
  stored.employees[5] = {3, 2, false};  // a record that should not have a level
  StoreProfile(stored);
  StartGame();
  // Counted after StartGame, so that only the writes of the settling remain: one each for slots 0
  // and 2, and none for slot 5, which is not hired.
  const int writes = preferences.WriteCount();
  Run(0.5f);

  // One save of all records per hired slot.
  EXPECT_EQ(preferences.WriteCount(), writes + 2);
  EXPECT_TRUE(HiredFace(*slots[0]));
  EXPECT_TRUE(HiredFace(*slots[2]));
  EXPECT_EQ(slots[0]->_employee->Level(), 4);
  EXPECT_EQ(slots[0]->_employee->MoraleState(), EmployeeMoraleState::Normal);
  EXPECT_EQ(slots[0]->_morale->GetSprite(), engine::ui::Sprite::FaceNeutral);
  EXPECT_TRUE(EmptyFace(*slots[5]));
  // The stored level 3 and morale 2 are dropped because the record is not hired, so a later hire
  // at this desk starts from 0.
  EXPECT_EQ(slots[5]->_employee->Level(), 0);
  EXPECT_EQ(slots[5]->_employee->MoralLevel(), 0);
  EXPECT_EQ(slots[5]->_morale->GetSprite(), engine::ui::Sprite::FaceHappy);
  EXPECT_FALSE(Shown(&slots[5]->_timer->Object()));
  // No tutorial call once the tutorial is done.
  EXPECT_FALSE(Called("RemoveHireTutorial"));
}

}  // namespace
