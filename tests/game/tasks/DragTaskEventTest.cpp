#include "game/tasks/DragTaskEvent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "../OfficeTestScene.h"
#include "engine/SceneObject.h"
#include "game/MiniModule/TaskGenerationManager/TaskGenerationManagerController.h"
#include "game/domain/Profile.h"
#include "game/employees/EmployeeInstance.h"
#include "game/tasks/TaskDataUI.h"

namespace {

using officetest::OfficeTestScene;
using officetest::SlotRecord;

using Morale = EmployeeMoraleState;

// Desks of every kind the drop tells apart.
enum Desk : std::size_t { Idle, Empty, Angry, Level3, Level4, Tired, Resigned };

// The rows follow the order of Desk, because an enumerator doubles as the slot index; a new kind
// of desk must go into both at the same position.
OfficeTestScene::Options EveryKindOfDesk() {
  return {.slots = {{},
                    {.hired = false},
                    {.morale = Morale::Angry},
                    {.level = 3},
                    {.level = 4},
                    {.morale = Morale::Tired},
                    {.morale = Morale::Resignation}}};
}

// Compares pointers, not contents, and returns a count because one task can be listed twice: once
// when spawned and again when its card appears.
long Listed(OfficeTestScene& office, const std::shared_ptr<Task>& task) {
  const auto& tasks = office.Generation().GetSpawnedTasks();
  return std::count(tasks.begin(), tasks.end(), task);
}

// The target is a function because screen points exist only once the scene is running.
struct DropCase {
  const char* name;
  std::function<void(OfficeTestScene&, TaskDataUI& card)> prepare;
  std::function<glm::vec2(OfficeTestScene&)> target;
};

glm::vec2 OnDesk(OfficeTestScene& office, Desk desk) { return office.ScreenPointOf(office.Slot(desk)); }
// Recolours the task that the card shares, so whoever receives that task sees the new colour too.
void MakeBlack(OfficeTestScene&, TaskDataUI& card) { card.taskInfo->Color = TaskColor::Black; }
void Nothing(OfficeTestScene&, TaskDataUI&) {}

// A fresh office with every kind of desk set up, its first card readied for `drop`.
struct DropScene {
  explicit DropScene(const DropCase& drop) {
    office.Start(EveryKindOfDesk());
    // The four cards appear 0.1 s apart, the last at 0.4 s, and the desks are set up by 0.6 s.
    office.Run(0.6f);
    card = office.Cards()[0];
    drop.prepare(office, *card);
  }
  OfficeTestScene office;
  TaskDataUI* card = nullptr;
};

}  // namespace

TEST(DragTaskEventTest, ACardDroppedOnAnIdleEmployeeIsHandedOverAndGoes) {
  OfficeTestScene office;
  office.Start(EveryKindOfDesk());
  office.Run(0.6f);
  TaskDataUI& card = *office.Cards()[1];
  const std::shared_ptr<Task> task = card.taskInfo;
  const long listed = Listed(office, task);

  const glm::vec2 desk = office.ScreenPointOf(office.Slot(Idle));
  office.HoldAndMove(office.ScreenPointOf(card.Object()), desk);
  EXPECT_TRUE(office.GetProfile().IsMovingTask);  // the camera stays still meanwhile
  EXPECT_EQ(glm::vec2(card.Object().Position()), desk);
  office.Release(desk);

  const EmployeeInstance& slot = office.Slot(Idle);
  EXPECT_TRUE(slot._taskStarted);
  EXPECT_EQ(slot._currentTask, task);
  EXPECT_EQ(slot._employee->taskDoing, task);
  EXPECT_EQ(Listed(office, task), listed - 1);
  EXPECT_FALSE(office.GetProfile().IsMovingTask);
  EXPECT_EQ(Count(office.soundCalls, "AssignTaskSound"), 1);
  const std::vector<TaskDataUI*> cards = office.Cards();
  EXPECT_EQ(std::find(cards.begin(), cards.end(), &card), cards.end());
  EXPECT_EQ(cards.size(), 4u);
}

TEST(DragTaskEventTest, ARefusedCardReturnsToItsPlaceAndNothingChanges) {
  const DropCase cases[] = {
      {"empty desk", Nothing, [](OfficeTestScene& o) { return OnDesk(o, Empty); }},
      {"working employee", [](OfficeTestScene& o, TaskDataUI&) { o.DragCardTo(*o.Cards().back(), o.Slot(Idle)); },
       [](OfficeTestScene& o) { return OnDesk(o, Idle); }},
      {"angry employee", Nothing, [](OfficeTestScene& o) { return OnDesk(o, Angry); }},
      {"resigned employee", Nothing, [](OfficeTestScene& o) { return OnDesk(o, Resigned); }},
      {"black task below level 4", MakeBlack, [](OfficeTestScene& o) { return OnDesk(o, Level3); }},
      {"dancing employee", [](OfficeTestScene& o, TaskDataUI&) { o.Slot(Idle).Dance(); },
       [](OfficeTestScene& o) { return OnDesk(o, Idle); }},
      {"empty floor", Nothing, [](OfficeTestScene& o) { return o.EmptyFloor(); }},
      {"the board", Nothing, [](OfficeTestScene& o) { return o.ScreenPointOf(o.Cards()[3]->Object()); }},
  };
  for (const DropCase& drop : cases) {
    SCOPED_TRACE(drop.name);
    DropScene scene(drop);
    OfficeTestScene& office = scene.office;
    TaskDataUI& card = *scene.card;
    const glm::vec3 origin = card.Object().Position();
    const std::vector<TaskDataUI*> before = office.Cards();
    const long listed = Listed(office, card.taskInfo);
    const int assigned = Count(office.soundCalls, "AssignTaskSound");
    const std::size_t logged = office.log.Lines().size();

    office.Drag(office.ScreenPointOf(card.Object()), drop.target(office));

    EXPECT_EQ(card.Object().Position(), origin);
    EXPECT_FALSE(card.Object().IsDestroyed());
    EXPECT_EQ(office.Cards(), before);
    EXPECT_EQ(Listed(office, card.taskInfo), listed);
    EXPECT_FALSE(office.GetProfile().IsMovingTask);
    EXPECT_EQ(Count(office.soundCalls, "AssignTaskSound"), assigned);
    EXPECT_EQ(office.log.Lines().size(), logged);
    for (std::size_t desk = 0; desk < office.slots.size(); ++desk)
      if (office.Slot(desk)._currentTask == card.taskInfo) ADD_FAILURE() << "desk " << desk << " took the task";
  }
}

TEST(DragTaskEventTest, TiredEmployeesTakeTasksAndBlackTasksNeedLevelFour) {
  const DropCase cases[] = {
      {"tired employee", Nothing, [](OfficeTestScene& o) { return OnDesk(o, Tired); }},
      {"black task at level 4", MakeBlack, [](OfficeTestScene& o) { return OnDesk(o, Level4); }},
  };
  for (const DropCase& drop : cases) {
    SCOPED_TRACE(drop.name);
    DropScene scene(drop);
    OfficeTestScene& office = scene.office;
    TaskDataUI& card = *scene.card;
    // Keeps the task alive and reachable once the accepted card has gone.
    const std::shared_ptr<Task> task = card.taskInfo;
    office.Drag(office.ScreenPointOf(card.Object()), drop.target(office));
    const std::vector<TaskDataUI*> cards = office.Cards();
    EXPECT_EQ(std::find(cards.begin(), cards.end(), &card), cards.end());
    bool taken = false;
    for (EmployeeInstance* slot : office.slots) taken = taken || slot->_currentTask == task;
    EXPECT_TRUE(taken);
  }
}
