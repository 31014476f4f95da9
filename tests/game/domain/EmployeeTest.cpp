/*
 * Checks that an employee's morale index and morale state move together.
 */
#include "game/domain/Employee.h"

#include <gtest/gtest.h>

TEST(Employee, SetMoraleStateSetsBothTheIndexAndTheState) {
  Employee employee;
  employee.SetMoraleState(3);
  EXPECT_EQ(employee.MoraleState(), EmployeeMoraleState::Tired);
  EXPECT_EQ(employee.MoralLevel(), 3);
  // False goes one step down, from 3 to 4; two steps up then end at 2.
  employee.ChangeMoralState(false);
  EXPECT_EQ(employee.MoraleState(), EmployeeMoraleState::Angry);
  employee.ChangeMoralState(true);
  employee.ChangeMoralState(true);
  EXPECT_EQ(employee.MoraleState(), EmployeeMoraleState::Normal);
  EXPECT_EQ(employee.MoralLevel(), 2);
}
