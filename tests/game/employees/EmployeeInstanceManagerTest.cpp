#include <gtest/gtest.h>

#include "game/employees/OfficeFixture.h"

namespace {

using RosterTest = OfficeFixture;

// Holds shared pointers, so the scene's own records stay alive after the desks are bound to
// others, and a later comparison can't match a reused address.
std::vector<std::shared_ptr<Employee>> SceneRecords(const std::vector<EmployeeInstance*>& slots) {
  std::vector<std::shared_ptr<Employee>> records;
  for (EmployeeInstance* slot : slots) records.push_back(slot->_employee);
  return records;
}

TEST_F(RosterTest, AFreshProfileTakesTheScenesRecordsWithTheFirstDeskHired) {
  const auto sceneRecords = SceneRecords(slots);
  StartGame();

  EXPECT_EQ(GetProfile().Employees(), sceneRecords);
  EXPECT_EQ(SceneRecords(slots), sceneRecords);
  ASSERT_NE(StaffList().Employees(), nullptr);
  EXPECT_EQ(*StaffList().Employees(), sceneRecords);
  for (int i = 0; i < kSlots; ++i) EXPECT_EQ(sceneRecords[i]->IsHired(), i == 0) << i;
}

TEST_F(RosterTest, AStoredProfileBindsItsOwnRecordsToTheDesks) {
  const auto sceneRecords = SceneRecords(slots);
  StoredProfile stored = OnlyFirstHired();
  // Level and hiring follow different patterns, so a record bound to the wrong desk shows up: desk
  // 5 gets level 1 and is not hired, desk 6 gets level 2 and is hired.
  for (int i = 0; i < kSlots; ++i) stored.employees[i] = {i % 4, 0, i % 2 == 0};
  StoreProfile(stored);
  StartGame();

  const auto& records = GetProfile().Employees();
  ASSERT_EQ(records.size(), static_cast<std::size_t>(kSlots));
  for (int i = 0; i < kSlots; ++i) {
    EXPECT_EQ(slots[i]->_employee, records[i]) << i;
    EXPECT_NE(slots[i]->_employee, sceneRecords[i]) << i;
    EXPECT_EQ(slots[i]->_employee->Level(), i % 4) << i;
    EXPECT_EQ(slots[i]->_employee->IsHired(), i % 2 == 0) << i;
  }
  EXPECT_EQ(*StaffList().Employees(), records);
}

// A save keeps no grade, so a record read back has the lowest one; the desk's
// own grade has to set the price, or every empty desk would be free after a restart.
TEST_F(RosterTest, AfterARestartEmptyDesksKeepThePricesOfTheirGrades) {
  // 99 coins are one short of the 100 that desk 1 costs, so the tap below has to be refused.
  StoreProfile(OnlyFirstHired(99));
  StartGame();
  const std::vector<std::string> prices = {"0", "100", "1000", "5000", "10000", "20000", "40000", "80000", "100000"};
  for (int i = 0; i < kSlots; ++i) {
    EXPECT_EQ(slots[i]->_employee->Type(), static_cast<EmployeeType>(i)) << i;
    EXPECT_EQ(slots[i]->_coinToHire->GetText(), prices[i]) << i;
  }
  Run(0.5f);
  // Drops the calls recorded during start-up, so that the next Take holds the tap's calls alone.
  Take();
  Tap(*slots[1]);
  EXPECT_EQ(Take(), CallList{"ErrorSound"});
  EXPECT_FALSE(slots[1]->_employee->IsHired());
}

TEST_F(RosterTest, AProfileWithFewerRecordsThanDesksGivesTheOtherDesksTheScenesRecords) {
  const auto sceneRecords = SceneRecords(slots);
  StoredProfile stored;
  stored.employees = {{2, 0, true}, {1, 0, true}, {0, 0, false}};
  StoreProfile(stored);
  StartGame();
  EXPECT_TRUE(Logged("The profile holds 3 employee records for 9 desks; the other desks start empty"));

  Run(0.5f);
  const auto& records = GetProfile().Employees();
  // The profile's list has grown from three to nine, and the added places hold the very objects
  // the scene's desks came with.
  ASSERT_EQ(records.size(), static_cast<std::size_t>(kSlots));
  for (int i = 3; i < kSlots; ++i) {
    EXPECT_EQ(slots[i]->_employee, sceneRecords[i]) << i;
    EXPECT_EQ(records[i], sceneRecords[i]) << i;
    EXPECT_FALSE(slots[i]->_employee->IsHired()) << i;
    EXPECT_TRUE(EmptyFace(*slots[i])) << i;
  }
  EXPECT_TRUE(HiredFace(*slots[1]));
  EXPECT_EQ(slots[0]->_employee->Level(), 2);
  // The restores saved every desk's record.
  EXPECT_NE(preferences.GetString("Profile").find("\"_employees\":[{\"_level\":2"), std::string::npos);
}

TEST_F(RosterTest, StartUpClearsTheDragAndPanFlagsOfTheStoredProfile) {
  StoredProfile stored = OnlyFirstHired();
  stored.isScrolling = true;
  stored.isMovingTask = true;
  StoreProfile(stored);
  StartGame();
  EXPECT_FALSE(GetProfile().IsScrolling);
  EXPECT_FALSE(GetProfile().IsMovingTask);
  // A tap right away is a tap, not the end of a pan.
  Run(0.5f);
  Take();
  Tap(*slots[0]);
  EXPECT_EQ(Take(), CallList{"ShowEmployeeStatePanel idle"});
}

TEST_F(RosterTest, TheHighestLevelCountsEveryDeskAsItStands) {
  StoredProfile stored = OnlyFirstHired();
  stored.employees[0].level = 2;
  stored.employees[4].level = 6;  // not hired: reset to 0 when the desk settles
  stored.employees[7] = {5, 0, true};
  StoreProfile(stored);
  StartGame();
  EXPECT_EQ(roster->GetHighestEmployeeLevel(), 6);
  Run(0.5f);
  EXPECT_EQ(roster->GetHighestEmployeeLevel(), 5);
}

TEST_F(RosterTest, TapToWorkShortensRunningTasksExceptAnAngryEmployees) {
  StoredProfile stored = OnlyFirstHired();
  stored.employees[1].hired = true;
  stored.employees[2].hired = true;
  StoreProfile(stored);
  StartGame();
  Run(0.5f);
  auto working = MakeTask(3.0f);
  auto angry = MakeTask(3.0f);
  Give(*slots[0], working);
  Give(*slots[1], angry);
  working->RemainingTime = 1.0f;
  Frames(4);
  ASSERT_FLOAT_EQ(working->RemainingTime, 0.8f);
  slots[1]->_employee->SetMoraleState(4);
  const float angryLeft = angry->RemainingTime;

  roster->DecreaseAllTime();
  EXPECT_LT(working->RemainingTime, 0.0f);
  EXPECT_EQ(angry->RemainingTime, angryLeft);
  EXPECT_EQ(slots[2]->_currentTask, nullptr);
  // Paid at the next work tick, not at the press.
  EXPECT_EQ(GetProfile().Coin(), 0);
  Frames(3);
  EXPECT_EQ(GetProfile().Coin(), 0);
  Frames(1);
  EXPECT_EQ(GetProfile().Coin(), 3);
}

TEST_F(RosterTest, PayAllRestoresEveryDeskAndSaves) {
  StoredProfile stored = OnlyFirstHired();
  stored.employees[0].morale = 4;
  stored.employees[3] = {0, 3, true};
  StoreProfile(stored);
  StartGame();
  Run(0.5f);
  const int writes = preferences.WriteCount();

  roster->FullPayEverybody();
  EXPECT_EQ(preferences.WriteCount(), writes + 1);
  for (int i = 0; i < kSlots; ++i) {
    EXPECT_EQ(slots[i]->_employee->MoraleState(), EmployeeMoraleState::Motivated) << i;
    EXPECT_EQ(slots[i]->_morale->GetSprite(), engine::ui::Sprite::FaceHappy) << i;
  }
  // The clock starts again from 0: Alright one second later.
  Run(1.0f);
  EXPECT_EQ(slots[0]->_employee->MoraleState(), EmployeeMoraleState::Alright);
}

TEST_F(RosterTest, SavingTheEmployeesWritesWhatTheDesksChanged) {
  StoreProfile(OnlyFirstHired());
  StartGame();
  Run(0.5f);
  slots[0]->_employee->AddLevel();  // as the information panel's upgrade does
  roster->SaveEmployees();
  EXPECT_NE(preferences.GetString("Profile").find("\"_employees\":[{\"_level\":1"), std::string::npos);
}

}  // namespace
