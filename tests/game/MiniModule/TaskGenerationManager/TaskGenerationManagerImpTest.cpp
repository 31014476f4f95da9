#include "game/MiniModule/TaskGenerationManager/TaskGenerationManagerImp.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Container.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "game/MiniModule/StaffManager/StaffListConfig.h"
#include "game/MiniModule/TaskGenerationManager/TaskGenerationManagerConfig.h"

using namespace MiniModule::TaskGenerationManager;

namespace {

class TaskGenerationManagerImpTest : public ::testing::Test {
 protected:
  // The subscriptions are made before any task is spawned, so spawned starts with the first one.
  void SetUp() override {
    container.RegisterInstance<engine::Random>(random);
    container.RegisterInstance<engine::Log>(log);
    staffConfig.Configure(container);
    config._dataSO = &dataSO;
    config.Configure(container);
    generation = &container.Resolve<TaskGenerationManagerController>();
    generation->OnNewTaskSpawned().Subscribe([this](std::shared_ptr<Task> task) { spawned.push_back(task); });
    generation->OnTaskAssigned().Subscribe([this] { ++assigned; });
  }

  engine::Random random{11};
  engine::CapturedLog log;
  TaskGenerationManagerDataSO dataSO;
  StaffListConfig staffConfig;
  TaskGenerationManagerConfig config;
  engine::Container container;
  TaskGenerationManagerController* generation = nullptr;
  std::vector<std::shared_ptr<Task>> spawned;
  int assigned = 0;
};

}  // namespace

TEST_F(TaskGenerationManagerImpTest, MapsTheHighestEmployeeLevelToAMaximumTaskLevel) {
  // Indexed by employee level: 0 to 3 give 1, 4 to 6 give 3, 7 gives 4 and 8 gives 6; the levels
  // just outside the table give 0.
  const int expected[] = {1, 1, 1, 1, 3, 3, 3, 4, 6};
  for (int level = 0; level <= 8; ++level) EXPECT_EQ(generation->GetMaxTaskLevel(level), expected[level]) << level;
  EXPECT_EQ(generation->GetMaxTaskLevel(-1), 0);
  EXPECT_EQ(generation->GetMaxTaskLevel(9), 0);
}

TEST_F(TaskGenerationManagerImpTest, SpawnsACopyOfTheBaseTaskWithItsLogLinesAndEvent) {
  generation->SpawnNewTask(0);
  generation->SpawnNewTask(0);

  ASSERT_EQ(spawned.size(), 2u);
  const std::shared_ptr<Task>& task = spawned[0];
  EXPECT_EQ(task->Level, 0);
  EXPECT_EQ(task->BaseTime, 24.0f);
  EXPECT_EQ(task->Color, TaskColor::Green);
  EXPECT_EQ(task->MinIncome, 20.0f);
  EXPECT_EQ(task->MaxIncome, 20.0f);
  EXPECT_EQ(task->RemainingTime, 0.0f);
  EXPECT_EQ(task->Income, 0.0f);
  EXPECT_EQ(generation->GetSpawnedTasks(), spawned);
  EXPECT_EQ(log.Texts(),
            (std::vector<std::string>{"-: Green-: 0", "spawn count is:0", "-: Green-: 0", "spawn count is:1"}));

  // A distinct object: changing it leaves the base data alone.
  task->ResetTimesTo(3.0f);
  task->Income = 99.0f;
  EXPECT_EQ(dataSO.AllTasksBaseData()[0].BaseTime, 24.0f);
  EXPECT_EQ(dataSO.AllTasksBaseData()[0].RemainingTime, 0.0f);
  EXPECT_EQ(dataSO.AllTasksBaseData()[0].Income, 0.0f);
}

TEST_F(TaskGenerationManagerImpTest, AtTheTopLevelEveryColourAppears) {
  // With a maximum of 6 the level varies from spawn to spawn; the fixed seed keeps the outcome
  // repeatable.
  for (int i = 0; i < 300; ++i) generation->SpawnNewTask(6);
  bool red = false, black = false;
  for (std::size_t i = 0; i < spawned.size(); ++i) {
    const Task& task = *spawned[i];
    EXPECT_EQ(static_cast<int>(task.Color), task.Level);
    if (task.Color == TaskColor::Red) {
      red = true;
      EXPECT_EQ(task.MinIncome, 50.0f);
      EXPECT_EQ(task.MaxIncome, 200.0f);
      // Two log lines per spawn put the colour line of task i at index 2 * i.
      EXPECT_EQ(log.Texts()[2 * i], "-: Red-: 5");
    }
    black = black || task.Color == TaskColor::Black;
  }
  EXPECT_TRUE(red);
  EXPECT_TRUE(black);
}

TEST_F(TaskGenerationManagerImpTest, UseTaskRemovesThatVeryTaskAndAlwaysRaisesTheEvent) {
  generation->SpawnNewTask(1);
  generation->SpawnNewTask(1);
  const auto first = spawned[0];
  const auto second = spawned[1];

  // An equal copy is not the task on the list.
  generation->UseTask(std::make_shared<Task>(*first));
  // The list matches by pointer and not by content, so both tasks stay, yet the event is still
  // raised.
  EXPECT_EQ(generation->GetSpawnedTasks().size(), 2u);
  EXPECT_EQ(assigned, 1);

  generation->UseTask(first);
  EXPECT_EQ(generation->GetSpawnedTasks(), (std::vector<std::shared_ptr<Task>>{second}));
  EXPECT_EQ(assigned, 2);
}

TEST_F(TaskGenerationManagerImpTest, TutorialTasksJoinTheListSilently) {
  auto tutorialTask = std::make_shared<Task>(0, 5.0f, TaskColor::Green, 20.0f, 20.0f);
  generation->SpawnTutorialTask(tutorialTask);
  EXPECT_EQ(generation->GetSpawnedTasks(), (std::vector<std::shared_ptr<Task>>{tutorialTask}));
  EXPECT_TRUE(spawned.empty());
  EXPECT_TRUE(log.Lines().empty());

  // It counts towards the next spawn's line.
  generation->SpawnNewTask(0);
  // The tutorial task is already on the list, so the count is 1 and not 0.
  EXPECT_EQ(log.Texts().back(), "spawn count is:1");
}
