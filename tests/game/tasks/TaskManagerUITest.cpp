#include "game/tasks/TaskManagerUI.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "../OfficeTestScene.h"
#include "engine/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/MiniModule/TaskGenerationManager/TaskGenerationManagerController.h"
#include "game/domain/Profile.h"
#include "game/employees/EmployeeInstance.h"
#include "game/storage/IProfileStorage.h"
#include "game/tasks/TaskDataUI.h"

namespace {

using officetest::OfficeTestScene;
using officetest::SlotRecord;

// What a card shows: the background and type label of its colour (and of
// no other), and the figure on that background.
struct CardLook {
  TaskColor color;
  std::string income;
  int shownEntries;
};

CardLook LookOf(const TaskDataUI& card) {
  CardLook look{TaskColor::Green, "", 0};
  for (std::size_t color = 0; color < TaskDataUI::ColorCount; ++color) {
    const TaskDataUI::TaskInfo& entry = card._taskInfo[color];
    if (!entry.background->ActiveSelf()) continue;
    EXPECT_TRUE(entry.textType->ActiveSelf());
    look = {static_cast<TaskColor>(color), entry.incomeText->GetText(), look.shownEntries + 1};
  }
  return look;
}

class TaskManagerUITest : public ::testing::Test {
 protected:
  OfficeTestScene office;
};

}  // namespace

TEST_F(TaskManagerUITest, AfterTheTutorialFourCardsAppearATenthOfASecondApartInListOrder) {
  office.Start({});
  auto& generation = office.Generation();
  const std::vector<std::shared_ptr<Task>> spawned = generation.GetSpawnedTasks();
  ASSERT_EQ(spawned.size(), 4u);
  EXPECT_TRUE(office.Cards().empty());

  // Frames of 1/60 s: the n-th card is there from 0.1 n seconds on.
  for (std::size_t shown = 1; shown <= 4; ++shown) {
    office.Run(0.1f);
    ASSERT_EQ(office.Cards().size(), shown);
    const TaskDataUI& card = *office.Cards().back();
    EXPECT_EQ(card.taskInfo, spawned[shown - 1]);  // the listed task itself
    const Task& task = *spawned[shown - 1];
    EXPECT_GE(task.Income, task.MinIncome);
    EXPECT_LE(task.Income, task.MaxIncome);
    const CardLook look = LookOf(card);
    EXPECT_EQ(look.shownEntries, 1);
    EXPECT_EQ(look.color, task.Color);
    EXPECT_EQ(look.income, std::to_string(static_cast<int>(task.Income)));
  }
  office.Run(1.0f);
  EXPECT_EQ(office.Cards().size(), 4u);
  // Each card listed its task once more when it appeared.
  EXPECT_EQ(generation.GetSpawnedTasks().size(), 8u);
  EXPECT_EQ(office.board->MaxEmployeeLevel, 1);
}

TEST_F(TaskManagerUITest, ACardShowsTheIntegerPartOfItsIncomeAndKeepsItsFirstLook) {
  office.Start({});
  office.Run(0.5f);
  TaskDataUI& card = *office.Cards().front();
  auto task = std::make_shared<Task>(2, 30.0f, TaskColor::Purple, 30.0f, 40.0f);
  task->Income = 37.9f;
  card.Initialize(office.container.Resolve<IProfileStorage>(), task, office.Generation());
  EXPECT_EQ(card._taskInfo[static_cast<std::size_t>(TaskColor::Purple)].incomeText->GetText(), "37");
  EXPECT_EQ(card.taskInfo, task);

  task->Income = 99.0f;
  office.Run(0.1f);
  EXPECT_EQ(card._taskInfo[static_cast<std::size_t>(TaskColor::Purple)].incomeText->GetText(), "37");
}

TEST_F(TaskManagerUITest, EveryHandOverAddsOneCardAtOnceFromTheLevelsOfThatMoment) {
  office.Start({.slots = {{}, {}}});
  office.Run(0.5f);
  const TaskDataUI* first = office.Cards().front();

  office.DragCardTo(*first, office.Slot(0));
  // The new card was added while the dropped one was still there; the
  // dropped one went at the end of that frame.
  std::vector<TaskDataUI*> cards = office.Cards();
  ASSERT_EQ(cards.size(), 4u);
  EXPECT_EQ(std::find(cards.begin(), cards.end(), first), cards.end());
  EXPECT_EQ(office.board->MaxEmployeeLevel, 1);

  // A promotion to the top level opens every task level for the next card.
  for (int level = 0; level < 8; ++level) office.Slot(1)._employee->AddLevel();
  office.DragCardTo(*office.Cards().front(), office.Slot(1));
  EXPECT_EQ(office.Cards().size(), 4u);
  EXPECT_EQ(office.board->MaxEmployeeLevel, 6);
  EXPECT_EQ(office.Cards().back()->taskInfo, office.Generation().GetSpawnedTasks().back());
}

TEST_F(TaskManagerUITest, TheTutorialScriptShowsOneCardThenABatchThenBlueCards) {
  office.Start({.slots = {{}, {}}, .freshProfile = true});
  ASSERT_FALSE(office.GetProfile().IsTutorialDone());
  // At once: one green card paying 100; the start-up tasks stay listed without cards.
  ASSERT_EQ(office.Cards().size(), 1u);
  EXPECT_EQ(LookOf(*office.Cards()[0]).color, TaskColor::Green);
  EXPECT_EQ(LookOf(*office.Cards()[0]).income, "100");
  EXPECT_EQ(office.Cards()[0]->taskInfo->BaseTime, 5.0f);
  EXPECT_EQ(office.Generation().GetSpawnedTasks().size(), 5u);

  office.Run(0.6f);  // the roster has set the desks up
  office.DragCardTo(*office.Cards()[0], office.Slot(0));
  EXPECT_TRUE(office.Cards().empty());
  office.Run(0.5f);
  ASSERT_EQ(office.Cards().size(), 5u);
  for (const TaskDataUI* card : office.Cards()) {
    EXPECT_EQ(LookOf(*card).color, TaskColor::Green);
    EXPECT_EQ(LookOf(*card).income, "20");
    EXPECT_EQ(card->taskInfo->BaseTime, 10.0f);
  }

  office.Run(3.0f);  // the tutorial's short first task is done
  office.DragCardTo(*office.Cards()[0], office.Slot(0));
  ASSERT_EQ(office.Cards().size(), 5u);
  EXPECT_EQ(LookOf(*office.Cards().back()).color, TaskColor::Blue);
  EXPECT_EQ(LookOf(*office.Cards().back()).income, "50");
  EXPECT_EQ(office.Cards().back()->taskInfo->BaseTime, 20.0f);
}

TEST_F(TaskManagerUITest, AStartAfterTheTutorialsHireStepShowsTwentyThenBlueCards) {
  office.Start({.slots = {{}}, .freshProfile = true, .tutorialHireDone = true});
  ASSERT_EQ(office.Cards().size(), 1u);
  EXPECT_EQ(LookOf(*office.Cards()[0]).color, TaskColor::Green);
  EXPECT_EQ(LookOf(*office.Cards()[0]).income, "20");
  EXPECT_EQ(office.Cards()[0]->taskInfo->BaseTime, 10.0f);

  office.Run(0.6f);
  office.DragCardTo(*office.Cards()[0], office.Slot(0));
  ASSERT_EQ(office.Cards().size(), 1u);
  EXPECT_EQ(LookOf(*office.Cards()[0]).color, TaskColor::Blue);
  EXPECT_EQ(LookOf(*office.Cards()[0]).income, "50");
}
