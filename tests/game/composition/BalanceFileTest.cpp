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
  const BalanceData builtIn;
  EXPECT_EQ(balance.taskTimes.TimeIncrease_percentage(), builtIn.taskTimes.TimeIncrease_percentage());
  EXPECT_EQ(balance.taskTimes.MaxTimeIncreaseMorale(), builtIn.taskTimes.MaxTimeIncreaseMorale());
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
  EXPECT_EQ(balance.officePrices, builtIn.officePrices);
}

// The office's prices by flag as a balance file's table: the built-in ones
// with `flag` set to `price`, cut short or run on (at 1 coin) to `length`.
std::string OfficePrices(std::size_t flag, const std::string& price, std::size_t length = 28) {
  const BalanceData builtIn;
  std::string text = R"({"OfficeCatalog": {"Prices": [)";
  for (std::size_t i = 0; i < length; ++i) {
    const std::string builtInPrice = i < builtIn.officePrices.size() ? std::to_string(builtIn.officePrices[i]) : "1";
    text += (i ? "," : "") + (i == flag ? price : builtInPrice);
  }
  return text + "]}}";
}

// The built-in base tasks as a balance file, with task `index` replaced.
std::string BaseTasksWith(std::size_t index, const std::string& task) {
  std::vector<std::string> tasks = {
      R"({"Level": 0, "BaseTime": 24, "Color": 0, "MinIncome": 20, "MaxIncome": 20})",
      R"({"Level": 1, "BaseTime": 34, "Color": 1, "MinIncome": 50, "MaxIncome": 50})",
      R"({"Level": 2, "BaseTime": 43, "Color": 2, "MinIncome": 80, "MaxIncome": 80})",
      R"({"Level": 3, "BaseTime": 53, "Color": 3, "MinIncome": 120, "MaxIncome": 120})",
      R"({"Level": 4, "BaseTime": 63, "Color": 4, "MinIncome": 200, "MaxIncome": 200})",
      R"({"Level": 5, "BaseTime": 16, "Color": 5, "MinIncome": 50, "MaxIncome": 200})",
      R"({"Level": 6, "BaseTime": 600, "Color": 6, "MinIncome": 1000, "MaxIncome": 1000})"};
  tasks[index] = task;
  std::string text = R"({"TaskGenerationManagerDataSO": {"AllTasksBaseData": [)";
  for (std::size_t i = 0; i < tasks.size(); ++i) text += (i ? "," : "") + tasks[i];
  return text + "]}}";
}

}  // namespace

TEST(BalanceFile, AuthoredFieldsReplaceTheBuiltInOnesAndTheRestStay) {
  engine::CapturedLog log;
  const BalanceData balance = BalanceFile::Read(R"({
    "TaskTimeCalculatorDataSO": {"TaskTimesByEmployeeLevel": [
        {"TaskLevel": [10, 20, 30, 40, 50, 60, -1]}, {"TaskLevel": [9, 19, 29, 39, 49, 59, -7]},
        {"TaskLevel": [8, 18, 28, 38, 48, 58, -1]}, {"TaskLevel": [7, 17, 27, 37, 47, 57, -1]},
        {"TaskLevel": [6, 16, 26, 36, 46, 56, 66]}, {"TaskLevel": [5, 15, 25, 35, 45, 55, 65]},
        {"TaskLevel": [4, 14, 24, 34, 44, 54, 64]}, {"TaskLevel": [3, 13, 23, 33, 43, 53, 63]},
        {"TaskLevel": [0, 0, 0, 0, 0, 0, 0]}],
      "TimeIncrease_percentage": [0, 1, 2, 3, 4], "MaxTimeIncreaseMorale": 4},
    "TaskGenerationManagerDataSO": {"AllTasksBaseData": [
        {"Level": 0, "BaseTime": 12.5, "Color": 5, "MinIncome": 1, "MaxIncome": 2.25},
        {"Level": 1, "BaseTime": 1, "Color": 1, "MinIncome": 0, "MaxIncome": 0},
        {"Level": 2, "BaseTime": 1, "Color": 2, "MinIncome": 3, "MaxIncome": 3},
        {"Level": 3, "BaseTime": 1, "Color": 3, "MinIncome": 4, "MaxIncome": 4},
        {"Level": 4, "BaseTime": 1, "Color": 4, "MinIncome": 5, "MaxIncome": 5},
        {"Level": 5, "BaseTime": 1, "Color": 5, "MinIncome": 6, "MaxIncome": 1000000000},
        {"Level": 6, "BaseTime": 0, "Color": 6, "MinIncome": 7, "MaxIncome": 7}]},
    "TaskDataSO": {"SpecialTaskLevel": 2, "Incomes": [20, 50, -1, 120, 200, 90, 1000]},
    "OfficeDataSO": {"UpgradeCosts": [0, 7]},
    "MoraleTimerSectionCalculatorDataSO": {"OfficeLevelEffect_Seconds": -4},
    "EmployeeTaskManagerDataSO": {"WorkTick_Seconds": 0.1},
    "EmployeeDataSO": {"HiringCost": [2147483647, 0, 1, 2, 3, 4, 5, 6, 7]},
    "OfficeCatalog": {"Prices": [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13,
                                 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 2147483647]},
    "SomethingElse": {"Ignored": true}
  })",
                                                log);
  EXPECT_TRUE(log.Lines().empty()) << log.Lines()[0].text;
  const BalanceData builtIn;

  ASSERT_EQ(balance.taskTimes.TaskTimesByEmployeeLevel().size(), 9u);
  EXPECT_EQ(balance.taskTimes.TaskTimesByEmployeeLevel()[1].TaskLevel, (Ints{9, 19, 29, 39, 49, 59, -7}));
  EXPECT_EQ(balance.taskTimes.MaxTimeIncreaseMorale(), 4);
  EXPECT_EQ(balance.taskTimes.TimeIncrease_percentage(), (Ints{0, 1, 2, 3, 4}));

  ASSERT_EQ(balance.taskGeneration.AllTasksBaseData().size(), 7u);
  const Task& task = balance.taskGeneration.AllTasksBaseData()[0];
  EXPECT_EQ(task.BaseTime, 12.5f);
  EXPECT_EQ(task.Color, TaskColor::Red);
  EXPECT_EQ(task.MinIncome, 1.0f);
  EXPECT_EQ(task.MaxIncome, 2.25f);

  EXPECT_EQ(balance.taskIncomes.SpecialTaskLevel(), 2);
  EXPECT_EQ(balance.taskIncomes.Incomes(), (Ints{20, 50, -1, 120, 200, 90, 1000}));  // level 2's is drawn
  EXPECT_EQ(balance.taskIncomes.IncomesForLevel5(), builtIn.taskIncomes.IncomesForLevel5());
  EXPECT_EQ(balance.office.UpgradeCosts(), (Ints{0, 7}));
  EXPECT_EQ(balance.moraleSections.OfficeLevelEffect_Seconds(), -4);
  EXPECT_EQ(balance.moraleSections.TimerSections(), builtIn.moraleSections.TimerSections());
  EXPECT_EQ(balance.workTicks.WorkTick_Seconds(), 0.1f);  // read as a 32-bit float
  EXPECT_EQ(balance.workTicks.WorkFasterTick_Seconds(), 1.0f);
  EXPECT_EQ(balance.employees.HiringCost(), (Ints{2147483647, 0, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(balance.employees.Pay(), builtIn.employees.Pay());
  EXPECT_EQ(balance.officePrices[0], 0);
  EXPECT_EQ(balance.officePrices[9], 9);  // the first lift's
  EXPECT_EQ(balance.officePrices[27], 2147483647);
}

TEST(BalanceFile, AnEmptyObjectIsTheBuiltInBalance) {
  engine::CapturedLog log;
  ExpectBuiltIn(BalanceFile::Read("{}", log));
  EXPECT_TRUE(log.Lines().empty());
}

// One fault anywhere discards the whole file, even the good fields before it.
TEST(BalanceFile, AFaultGivesOneErrorLineAndTheWholeBuiltInBalance) {
  const std::pair<std::string, const char*> faults[] = {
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
      // Tables the rules index past their end, or at values they can't play.
      {R"({"TaskTimeCalculatorDataSO":{"TaskTimesByEmployeeLevel":[{"TaskLevel":[24,34]}]}})",
       "TaskTimesByEmployeeLevel must hold 9 entries, one per employee level, not 1"},
      {R"({"EmployeeDataSO":{"HiringCost":[0]}})",
       "EmployeeDataSO.HiringCost must hold 9 entries, one per employee type, not 1"},
      {R"({"EmployeeDataSO":{"Pay":[5, 10, 15, 20, 25, 30, 35, 40, 50, 60]}})", "EmployeeDataSO.Pay must hold 9"},
      {R"({"EmployeeDataSO":{"UpgradeCost":[200, 500, 1500, 3000, -5000, 8000, 13000, 25000, 40000]}})",
       "EmployeeDataSO.UpgradeCost[4] is -5000: a price must be 0 or more"},
      {R"({"OfficeDataSO": {"UpgradeCosts": [0, -1]}})", "OfficeDataSO.UpgradeCosts[1]"},
      {R"({"TaskTimeCalculatorDataSO": {"MaxTimeIncreaseMorale": 2}})",
       "MaxTimeIncreaseMorale is 2: it must be from 3 (the worst morale that still takes a task) to 5"},
      {R"({"TaskTimeCalculatorDataSO": {"MaxTimeIncreaseMorale": 4}})",
       "TimeIncrease_percentage must hold 5 entries, one per morale level up to MaxTimeIncreaseMorale, not 4"},
      {R"({"TaskTimeCalculatorDataSO": {"TimeIncrease_percentage": [0, 5, -15, 40]}})",
       "TimeIncrease_percentage[2] is -15"},
      // A Green task at level 6 would reach the -1 that only Black tasks skip.
      {BaseTasksWith(6, R"({"Level": 6, "BaseTime": 600, "Color": 0, "MinIncome": 1000, "MaxIncome": 1000})"),
       "TaskTimesByEmployeeLevel[0].TaskLevel[6] is -1: an employee of that level can be given the Green task"},
      {BaseTasksWith(0, R"({"Level": 7, "BaseTime": 24, "Color": 0, "MinIncome": 20, "MaxIncome": 20})"),
       "AllTasksBaseData[0].Level is 7: it must be a task level, 0 to 6"},
      {BaseTasksWith(5, R"({"Level": 5, "BaseTime": 16, "Color": 5, "MinIncome": 50, "MaxIncome": 3e9})"),
       "AllTasksBaseData[5]: MinIncome and MaxIncome must run from 0 to at most 1000000000, MinIncome first"},
      {BaseTasksWith(5, R"({"Level": 5, "BaseTime": 16, "Color": 5, "MinIncome": 200, "MaxIncome": 50})"),
       "AllTasksBaseData[5]: MinIncome and MaxIncome"},
      {BaseTasksWith(1, R"({"Level": 1, "BaseTime": -34, "Color": 1, "MinIncome": 50, "MaxIncome": 50})"),
       "AllTasksBaseData[1].BaseTime must be 0 or more"},
      {R"({"TaskGenerationManagerDataSO": {"AllTasksBaseData": [
          {"Level": 0, "BaseTime": 1, "Color": 0, "MinIncome": 1, "MaxIncome": 1}]}})",
       "AllTasksBaseData must hold 7 entries, one per task level, not 1"},
      {R"({"TaskDataSO": {"IncomesForLevel5": []}})", "TaskDataSO.IncomesForLevel5 must hold at least one income"},
      {R"({"TaskDataSO": {"SpecialTaskLevel": 7}})", "TaskDataSO.SpecialTaskLevel is 7"},
      {R"({"MoraleTimerSectionCalculatorDataSO": {"TimerSections": [0, 20, 40, 60, 80]}})",
       "TimerSections must hold 6 entries, one per morale level, not 5"},
      {R"({"EmployeeTaskManagerDataSO": {"WorkTick_Seconds": 0}})", "WorkTick_Seconds must be more than 0"},
      {R"({"EmployeeTaskManagerDataSO": {"WorkFasterTick_Seconds": -1}})", "WorkFasterTick_Seconds must be 0 or more"},
      // The office's prices: one per bought flag, none below 0 (a purchase would pay the player).
      {OfficePrices(0, "50", 27), "OfficeCatalog.Prices must hold 28 entries, one per office upgrade, not 27"},
      {OfficePrices(0, "50", 29), "OfficeCatalog.Prices must hold 28 entries, one per office upgrade, not 29"},
      {OfficePrices(9, "-1"), "OfficeCatalog.Prices[9] is -1: a price must be 0 or more"},
      {OfficePrices(3, "\"300\""), "OfficeCatalog.Prices[3] must be a whole number"},
      {R"({"OfficeCatalog": {"Prices": {"BuyItem0": 50}}})", "OfficeCatalog.Prices must be an array of whole numbers"},
  };
  for (const auto& [text, named] : faults) {
    engine::CapturedLog log;
    ExpectBuiltIn(BalanceFile::Read(text, log));
    ASSERT_EQ(log.Lines().size(), 1u) << text;
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
    EXPECT_NE(log.Lines()[0].text.find("The balance file can't be read"), std::string::npos) << log.Lines()[0].text;
    EXPECT_NE(log.Lines()[0].text.find(named), std::string::npos) << log.Lines()[0].text;
  }
}
