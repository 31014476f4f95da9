/*
 * Checks how JSON text becomes a BalanceData: fields the text gives replace the built-in ones,
 * fields it leaves out keep them, and a fault drops everything the text gave and logs one error.
 * The tests pass text straight to BalanceFile::Read together with a fresh captured log. They then
 * compare the result with literals or with a default-constructed BalanceData, which supplies the
 * built-in values.
 */
#include "game/composition/BalanceFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Log.h"

using Ints = std::vector<std::int32_t>;

namespace {

// True when `balance` is the built-in balance in every field.
void ExpectBuiltIn(const BalanceData& balance) {
  // Default construction gives the built-in values, so this helper needs no literals and follows
  // along when a table is changed.
  const BalanceData builtIn;
  EXPECT_EQ(balance.taskTimes.TimeIncrease_percentage(), builtIn.taskTimes.TimeIncrease_percentage());
  EXPECT_EQ(balance.taskTimes.MaxTimeIncreaseMorale(), builtIn.taskTimes.MaxTimeIncreaseMorale());
  // The size is checked first because the loop indexes both tables by the built-in row count. A
  // failing ASSERT returns from this helper only; the calling test goes on.
  ASSERT_EQ(balance.taskTimes.TaskTimesByEmployeeLevel().size(), builtIn.taskTimes.TaskTimesByEmployeeLevel().size());
  for (std::size_t i = 0; i < builtIn.taskTimes.TaskTimesByEmployeeLevel().size(); ++i)
    EXPECT_EQ(balance.taskTimes.TaskTimesByEmployeeLevel()[i].TaskLevel,
              builtIn.taskTimes.TaskTimesByEmployeeLevel()[i].TaskLevel);
  ASSERT_EQ(balance.taskGeneration.AllTasksBaseData().size(), builtIn.taskGeneration.AllTasksBaseData().size());
  for (std::size_t i = 0; i < builtIn.taskGeneration.AllTasksBaseData().size(); ++i) {
    EXPECT_EQ(balance.taskGeneration.AllTasksBaseData()[i].BaseTime,
              builtIn.taskGeneration.AllTasksBaseData()[i].BaseTime);
    EXPECT_EQ(balance.taskGeneration.AllTasksBaseData()[i].MaxIncome,
              builtIn.taskGeneration.AllTasksBaseData()[i].MaxIncome);
  }
  EXPECT_EQ(balance.taskIncomes.Incomes(), builtIn.taskIncomes.Incomes());
  EXPECT_EQ(balance.taskIncomes.SpecialTaskLevel(), builtIn.taskIncomes.SpecialTaskLevel());
  EXPECT_EQ(balance.taskIncomes.IncomesForLevel5(), builtIn.taskIncomes.IncomesForLevel5());
  EXPECT_EQ(balance.office.UpgradeCosts(), builtIn.office.UpgradeCosts());
  EXPECT_EQ(balance.moraleSections.TimerSections(), builtIn.moraleSections.TimerSections());
  EXPECT_EQ(balance.moraleSections.OfficeLevelEffect_Seconds(), builtIn.moraleSections.OfficeLevelEffect_Seconds());
  EXPECT_EQ(balance.workTicks.WorkTick_Seconds(), builtIn.workTicks.WorkTick_Seconds());
  EXPECT_EQ(balance.workTicks.WorkFasterTick_Seconds(), builtIn.workTicks.WorkFasterTick_Seconds());
  EXPECT_EQ(balance.employees.Pay(), builtIn.employees.Pay());
  EXPECT_EQ(balance.employees.UpgradeCost(), builtIn.employees.UpgradeCost());
  EXPECT_EQ(balance.employees.HiringCost(), builtIn.employees.HiringCost());
}

}  // namespace

TEST(BalanceFile, AuthoredFieldsReplaceTheBuiltInOnesAndTheRestStay) {
  engine::CapturedLog log;
  const BalanceData balance = BalanceFile::Read(R"({
    "TaskTimeCalculatorDataSO": {"TaskTimesByEmployeeLevel": [{"TaskLevel": [10, 20]}], "MaxTimeIncreaseMorale": 2},
    "TaskGenerationManagerDataSO": {"AllTasksBaseData": [
        {"Level": 0, "BaseTime": 12.5, "Color": 5, "MinIncome": 1, "MaxIncome": 2.25}]},
    "TaskDataSO": {"SpecialTaskLevel": 2},
    "OfficeDataSO": {"UpgradeCosts": [0, 7]},
    "MoraleTimerSectionCalculatorDataSO": {"OfficeLevelEffect_Seconds": -4},
    "EmployeeTaskManagerDataSO": {"WorkTick_Seconds": 0.1},
    "EmployeeDataSO": {"HiringCost": [2147483647, -2147483648]},
    "SomethingElse": {"Ignored": true}
  })",
                                                log);
  // The section SomethingElse has to pass silently too: an unknown name is ignored and is not a
  // fault.
  EXPECT_TRUE(log.Lines().empty());
  const BalanceData builtIn;

  // A list in the text replaces the built-in list whole, with no merging by index: one row given
  // leaves one row of the former nine, and that row has two entries instead of seven.
  ASSERT_EQ(balance.taskTimes.TaskTimesByEmployeeLevel().size(), 1u);
  EXPECT_EQ(balance.taskTimes.TaskTimesByEmployeeLevel()[0].TaskLevel, (Ints{10, 20}));
  EXPECT_EQ(balance.taskTimes.MaxTimeIncreaseMorale(), 2);
  EXPECT_EQ(balance.taskTimes.TimeIncrease_percentage(), builtIn.taskTimes.TimeIncrease_percentage());

  ASSERT_EQ(balance.taskGeneration.AllTasksBaseData().size(), 1u);
  const Task& task = balance.taskGeneration.AllTasksBaseData()[0];
  EXPECT_EQ(task.BaseTime, 12.5f);
  // The text gives the colour as the number 5, which becomes the enum value.
  EXPECT_EQ(task.Color, TaskColor::Red);
  EXPECT_EQ(task.MinIncome, 1.0f);
  EXPECT_EQ(task.MaxIncome, 2.25f);

  EXPECT_EQ(balance.taskIncomes.SpecialTaskLevel(), 2);
  EXPECT_EQ(balance.taskIncomes.Incomes(), builtIn.taskIncomes.Incomes());
  EXPECT_EQ(balance.office.UpgradeCosts(), (Ints{0, 7}));
  // A negative number is taken as given, here -4 in place of the built-in 5.
  EXPECT_EQ(balance.moraleSections.OfficeLevelEffect_Seconds(), -4);
  EXPECT_EQ(balance.moraleSections.TimerSections(), builtIn.moraleSections.TimerSections());
  EXPECT_EQ(balance.workTicks.WorkTick_Seconds(), 0.1f);  // read as a 32-bit float
  EXPECT_EQ(balance.workTicks.WorkFasterTick_Seconds(), 1.0f);
  // Both ends of the 32-bit range are accepted; one step further, 2147483648, is among the faults
  // below.
  EXPECT_EQ(balance.employees.HiringCost(), (Ints{2147483647, -2147483648}));
  EXPECT_EQ(balance.employees.Pay(), builtIn.employees.Pay());
}

TEST(BalanceFile, AnEmptyObjectIsTheBuiltInBalance) {
  engine::CapturedLog log;
  ExpectBuiltIn(BalanceFile::Read("{}", log));
  EXPECT_TRUE(log.Lines().empty());
}

// One fault anywhere discards the whole file, even the good fields before it.
TEST(BalanceFile, AFaultGivesOneErrorLineAndTheWholeBuiltInBalance) {
  // Each pair holds a text and a piece of the message that must name the fault. Two of the texts
  // carry a valid UpgradeCosts of [0, 7] before the fault, which would show in the comparison if
  // fields were applied while reading. Values are not converted to fit: the string "5" and the
  // fraction 2.5 are refused where a whole number belongs, and true is refused as a float. Colour
  // 7 lies one past 6, the highest in the built-in tasks.
  const std::pair<const char*, const char*> faults[] = {
      {R"({"OfficeDataSO": {"UpgradeCosts": [0, 7]}, "EmployeeDataSO": {"Pay": [1,)", "parse error"},
      {"", "parse error"},
      {"[1, 2]", "one JSON object"},
      {R"({"OfficeDataSO": [0, 7]})", "OfficeDataSO must be an object"},
      {R"({"OfficeDataSO": {"UpgradeCosts": [0, 7]}, "TaskDataSO": {"SpecialTaskLevel": "5"}})",
       "TaskDataSO.SpecialTaskLevel"},
      {R"({"EmployeeDataSO": {"Pay": [5, 2.5]}})", "EmployeeDataSO.Pay[1]"},
      {R"({"EmployeeDataSO": {"Pay": [2147483648]}})", "EmployeeDataSO.Pay[0]"},
      {R"({"EmployeeTaskManagerDataSO": {"WorkTick_Seconds": true}})", "EmployeeTaskManagerDataSO.WorkTick_Seconds"},
      {R"({"TaskTimeCalculatorDataSO": {"TaskTimesByEmployeeLevel": [{"TaskLevels": [1]}]}})",
       "TaskTimesByEmployeeLevel[0] must list TaskLevel"},
      {R"({"TaskGenerationManagerDataSO": {"AllTasksBaseData": [{"Level": 0, "BaseTime": 1, "Color": 0,
          "MinIncome": 1}]}})",
       "AllTasksBaseData[0] must list MaxIncome"},
      {R"({"TaskGenerationManagerDataSO": {"AllTasksBaseData": [{"Level": 0, "BaseTime": 1, "Color": 7,
          "MinIncome": 1, "MaxIncome": 1}]}})",
       "AllTasksBaseData[0].Color"},
  };
  for (const auto& [text, named] : faults) {
    // A new log for each text, since a shared one would gather a line per row and break the count
    // of one.
    engine::CapturedLog log;
    ExpectBuiltIn(BalanceFile::Read(text, log));
    // ASSERT guards the [0] reads that follow. It ends the whole test, so later rows are not
    // tried, and the streamed text tells which row failed.
    ASSERT_EQ(log.Lines().size(), 1u) << text;
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
    EXPECT_NE(log.Lines()[0].text.find("The balance file can't be read"), std::string::npos) << log.Lines()[0].text;
    // Only a part of the message is matched, so the wording around the field's path may change
    // freely.
    EXPECT_NE(log.Lines()[0].text.find(named), std::string::npos) << log.Lines()[0].text;
  }
}
