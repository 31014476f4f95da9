/*
 * Checks the text the profile writer produces, by searching it for expected fragments and by
 * reading it back. The searches pin down the layout of an employee, and the reading back shows
 * that a missing employee and non-finite task values still give a document the reader accepts.
 */
#include "game/storage/ProfileJsonWriter.h"

#include <gtest/gtest.h>

#include <limits>

#include "game/domain/Profile.h"
#include "game/storage/ProfileJsonReader.h"
#include "game/storage/SaveTestData.h"

namespace {

TEST(ProfileJsonWriter, AnEmployeeWithAFinishedTaskReadsAsOneLine) {
  auto employee = std::make_shared<Employee>();
  // The levels and counters have no setters here, so the state is reached through the game's own
  // methods: two calls give level 2, seven give a total of 7.
  employee->AddLevel();
  employee->AddLevel();
  employee->SetMoraleState(1);
  for (int i = 0; i < 7; ++i) employee->AddTotalTask();
  employee->Hire();
  employee->Reward = 15;
  employee->taskDoing = std::make_shared<Task>(1, 12.5f, TaskColor::Blue, 20.0f, 20.0f);
  employee->taskDoing->Income = 20.0f;
  Profile profile;
  profile.SetEmployees({employee});

  const std::string document = ProfileJsonWriter::Write(profile);
  const std::string line = ReadSave("employee_with_finished_task.json");
  // The employees are written twice, under the stored key and under the public one, and both
  // copies must be identical. The brackets in the pattern also prove that the list holds this one
  // employee and nothing else.
  EXPECT_NE(document.find("\"_employees\":[" + line + "]"), std::string::npos) << document;
  EXPECT_NE(document.find("\"Employees\":[" + line + "]"), std::string::npos) << document;
}

TEST(ProfileJsonWriter, AMissingEmployeeIsNullAndReadsBackAsADefaultOne) {
  Profile profile;
  profile.SetEmployees({nullptr});
  const std::string document = ProfileJsonWriter::Write(profile);
  EXPECT_NE(document.find("\"_employees\":[null]"), std::string::npos);

  engine::ManualClock clock = GoldenClock();
  const auto loaded = ProfileJsonReader::Read(document, clock);
  ASSERT_TRUE(loaded);
  ASSERT_EQ(loaded->Employees().size(), 1u);
  // The null does not survive loading: the reader puts a default employee in its place, so code
  // that walks the loaded list finds an object there.
  ASSERT_TRUE(loaded->Employees()[0]);
  EXPECT_FALSE(loaded->Employees()[0]->IsHired());
}

// Whatever a rule computes, a save must stay loadable.
TEST(ProfileJsonWriter, NonFiniteTaskValuesStillGiveALoadableDocument) {
  auto employee = std::make_shared<Employee>();
  employee->taskDoing = std::make_shared<Task>(0, std::numeric_limits<float>::infinity(), TaskColor::Green, 0.0f,
                                               -std::numeric_limits<float>::infinity());
  employee->taskDoing->RemainingTime = std::numeric_limits<float>::quiet_NaN();
  Profile profile;
  profile.SetEmployees({employee});

  engine::ManualClock clock = GoldenClock();
  const auto loaded = ProfileJsonReader::Read(ProfileJsonWriter::Write(profile), clock);
  ASSERT_TRUE(loaded);
  const Task& task = *loaded->Employees()[0]->taskDoing;
  // JSON has no infinity or NaN, so the writer stores the largest finite float of the same sign,
  // and 0 for NaN; the loaded task therefore differs from the one written.
  EXPECT_EQ(task.BaseTime, std::numeric_limits<float>::max());
  EXPECT_EQ(task.MaxIncome, -std::numeric_limits<float>::max());
  EXPECT_EQ(task.RemainingTime, 0.0f);
}

}  // namespace
