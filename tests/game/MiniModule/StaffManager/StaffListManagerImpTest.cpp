/*
 * Checks the highest level and the record count that StaffListManagerImp works out from shared
 * employee records, before a list is set, with an empty one and after records change.
 */
#include "game/MiniModule/StaffManager/StaffListManagerImp.h"

#include <gtest/gtest.h>

#include <memory>

using MiniModule::StaffManager::StaffListManagerImp;

namespace {

// A new employee is at level 0, so one AddLevel call per level gives the wanted level.
std::shared_ptr<Employee> WithLevel(int level, bool hired) {
  auto employee = std::make_shared<Employee>();
  for (int i = 0; i < level; ++i) employee->AddLevel();
  if (hired) employee->Hire();
  return employee;
}

}  // namespace

TEST(StaffListManagerImp, AnswersOverEveryRecordHiredOrNot) {
  StaffListManagerImp staff;
  EXPECT_EQ(staff.Employees(), nullptr);  // no list until the roster sets one

  staff.SetEmployees({WithLevel(2, true), WithLevel(0, false), WithLevel(5, false)});
  ASSERT_NE(staff.Employees(), nullptr);
  // The 5 belongs to an employee who is not hired; looking at hired ones only would give 2.
  EXPECT_EQ(staff.GetHighestEmployeeLevel(), 5);
  EXPECT_EQ(staff.GetEmployeeCount(), 3);

  // The records are shared: a level change shows through, as does an appended record.
  for (int i = 0; i < 7; ++i) (*staff.Employees())[1]->AddLevel();
  staff.Employees()->push_back(WithLevel(1, false));
  EXPECT_EQ(staff.GetHighestEmployeeLevel(), 7);
  EXPECT_EQ(staff.GetEmployeeCount(), 4);
}

TEST(StaffListManagerImp, WithoutRecordsTheHighestLevelIsZero) {
  StaffListManagerImp staff;
  EXPECT_EQ(staff.GetHighestEmployeeLevel(), 0);
  EXPECT_EQ(staff.GetEmployeeCount(), 0);
  // An empty list has to answer like the unset one above.
  staff.SetEmployees({});
  EXPECT_EQ(staff.GetHighestEmployeeLevel(), 0);
  EXPECT_EQ(staff.GetEmployeeCount(), 0);
}
