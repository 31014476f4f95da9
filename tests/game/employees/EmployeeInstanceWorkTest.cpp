#include <gtest/gtest.h>

#include "game/MiniModule/TaskTimeCalculator/TaskTimeCalculatorDataSO.h"
#include "game/employees/OfficeFixture.h"

namespace {

using MiniModule::TaskTimeCalculator::TaskTimeCalculatorDataSO;

class WorkTest : public OfficeFixture {
 protected:
  // Task levels 0 to 3 take 3, 5, 10 and 20 seconds at every morale, so
  // that the morale falling meanwhile changes no duration.
  void UseShortTasks() { balance.taskTimes = TaskTimeCalculatorDataSO({{{3, 5, 10, 20}}}, {0, 0, 0, 0}, 3); }
  // The half second lets the desks settle, so a task can be given straight afterwards.
  void StartWith(const StoredProfile& stored) {
    StoreProfile(stored);
    StartGame();
    Run(0.5f);
  }
  // Work ticks (0.2 seconds each) until the coins change.
  int TicksUntilPaid() {
    const std::int32_t coins = GetProfile().Coin();
    int ticks = 0;
    // The limit of 500 ticks, or 100 seconds, ends the wait for a task that never pays; the caller
    // then gets 500 back and its check fails.
    while (GetProfile().Coin() == coins && ticks < 500) {
      Frames(4);
      ++ticks;
    }
    return ticks;
  }
  EmployeeInstance& First() { return *slots[0]; }
};

TEST_F(WorkTest, ATaskPaysAtTheFirstTickWithNoTimeLeft) {
  UseShortTasks();
  StartWith(OnlyFirstHired());
  struct Case {
    std::int32_t taskLevel;
    int ticks;  // 32-bit float steps of 0.2: 5 s leaves a tiny remainder after 25 ticks
  };
  // 3 s and 20 s end on their exact 15 and 100 ticks, while 5 s and 10 s need one more than the
  // exact 25 and 50. Accumulating the time in another type would move these counts.
  for (const Case& c : {Case{0, 15}, Case{1, 26}, Case{2, 51}, Case{3, 100}}) {
    Give(First(), MakeTask(1.0f, c.taskLevel));
    EXPECT_EQ(TicksUntilPaid(), c.ticks) << "task level " << c.taskLevel;
  }
}

TEST_F(WorkTest, StartingATaskComputesItsTimeAndShowsTheWork) {
  StartWith(OnlyFirstHired());
  Take();
  auto task = MakeTask(10.0f, 0, TaskColor::Purple);
  Give(First(), task);

  // Level 0 on a level-0 task at Motivated: 24 seconds.
  EXPECT_EQ(task->BaseTime, 24.0f);
  EXPECT_EQ(task->RemainingTime, 24.0f);
  EXPECT_EQ(First()._currentTask, task);
  EXPECT_EQ(First()._employee->taskDoing, task);
  EXPECT_TRUE(First()._taskStarted);
  EXPECT_TRUE(First()._animator->GetBool("working"));
  EXPECT_TRUE(Shown(&First()._timer->Object()));
  EXPECT_EQ(First()._timer->Color(), officescene::Palette::TaskColors()[3]);
  EXPECT_FALSE(First()._sleepingEffect->IsPlaying());
  EXPECT_TRUE(First()._startTaskEffect->IsPlaying());
  EXPECT_EQ(Take(), CallList{"AssignTaskSound"});
  const auto texts = log.Texts();
  const std::vector<std::string> lines(texts.end() - 3, texts.end());
  EXPECT_EQ(lines, (std::vector<std::string>{"level is:0", "time is:-----------------------24", "start task"}));

  Frames(4 * 6);  // six ticks: 1.2 of 24 seconds
  EXPECT_FLOAT_EQ(First()._timer->FillAmount(), 1.0f - task->RemainingTime / 24.0f);
  EXPECT_NEAR(First()._timer->FillAmount(), 0.05f, 1e-5f);
}

TEST_F(WorkTest, FinishingPaysTheWholeCoinsAndReturnsToIdle) {
  UseShortTasks();
  StartWith(OnlyFirstHired());
  // The fraction is dropped and not rounded, so 37.9 pays 37.
  auto task = MakeTask(37.9f);
  Give(First(), task);
  // 2.8 s are 14 ticks, which leaves the three-second task one tick from its end.
  Run(2.8f);
  Take();
  const int writes = preferences.WriteCount();

  Frames(4);  // the 15th tick
  EXPECT_EQ(GetProfile().Coin(), 37);
  EXPECT_EQ(GetProfile().TotalTaskDone(), 1);
  EXPECT_EQ(First()._employee->TotalTaskDone(), 1);
  EXPECT_EQ(First()._employee->TaskDoneForDance(), 1);
  EXPECT_EQ(Take(), (CallList{"FinishTaskSound", "RefreshUI"}));
  // One finished task is expected to write the profile twice.
  EXPECT_EQ(preferences.WriteCount(), writes + 2);

  EXPECT_FALSE(First()._taskStarted);
  EXPECT_EQ(First()._currentTask, nullptr);
  EXPECT_EQ(First()._employee->taskDoing, task);  // the panel still shows the last task
  EXPECT_FALSE(Shown(&First()._timer->Object()));
  EXPECT_EQ(First()._timer->FillAmount(), 0.0f);
  EXPECT_TRUE(First()._animator->IsTriggerSet("pay"));
  EXPECT_FALSE(First()._animator->GetBool("working"));
  EXPECT_TRUE(First()._sleepingEffect->IsPlaying());
  for (CoinMoveToUI* coin : First()._payEffect->_coins) EXPECT_TRUE(coin->Object().ActiveSelf());

  // The routine has ended: nothing more is paid.
  Run(2.0f);
  EXPECT_EQ(GetProfile().Coin(), 37);
}

TEST_F(WorkTest, AnAngryEmployeesTaskIsFrozenUntilMoraleIsRestored) {
  StartWith(OnlyFirstHired());
  auto task = MakeTask(5.0f, 4);  // 63 seconds at level 0
  Give(First(), task);
  Run(60.0f);  // Angry 60 seconds after the restore
  ASSERT_EQ(First()._employee->MoraleState(), EmployeeMoraleState::Angry);
  const float frozen = task->RemainingTime;
  EXPECT_GT(frozen, 0.0f);

  roster->DecreaseAllTime();
  Run(5.0f);
  EXPECT_EQ(task->RemainingTime, frozen);
  EXPECT_EQ(First()._powerPercentage->GetText(), "0%");

  First().ResetMorale();
  Frames(4);
  EXPECT_LT(task->RemainingTime, frozen);
  TicksUntilPaid();
  EXPECT_EQ(GetProfile().Coin(), 5);
  EXPECT_LE(task->RemainingTime, 0.0f);
}

TEST_F(WorkTest, ThePowerLabelFollowsTheMorale) {
  StartWith(OnlyFirstHired());
  const std::vector<std::string> texts = {"100%", "80%", "60%", "40%", "0%", "0%"};
  for (int morale = 0; morale < 6; ++morale) {
    First()._employee->SetMoraleState(morale);
    Frames(1);
    EXPECT_EQ(First()._powerPercentage->GetText(), texts[static_cast<std::size_t>(morale)]) << morale;
    EXPECT_EQ(First()._powerPercentage->Color(), officescene::Palette::MoraleColors()[static_cast<std::size_t>(morale)])
        << morale;
  }
  EXPECT_EQ(First()._lvlIndicator->GetText(), "LVL 1");
  // The pay figure follows the level.
  EXPECT_EQ(First()._employee->Reward, 5);
}

TEST_F(WorkTest, TheTenthFinishedTaskStartsASevenSecondDance) {
  UseShortTasks();
  StoredProfile stored = OnlyFirstHired();
  // Starting from 8, the first task brings the count to 9 without a dance and the second is the
  // tenth.
  stored.employees[0].taskDoneForDance = 8;
  StartWith(stored);

  Give(First(), MakeTask(1.0f));
  TicksUntilPaid();
  EXPECT_EQ(First()._employee->TaskDoneForDance(), 9);
  EXPECT_FALSE(First()._animator->GetBool("dance"));

  // Lowers the morale first, so that the return to Motivated below can be put down to the dance.
  First()._employee->SetMoraleState(3);
  Give(First(), MakeTask(1.0f));
  // Taken after the task is handed over, so the sound of assigning it is not in the list compared
  // below.
  Take();
  TicksUntilPaid();
  EXPECT_EQ(First()._employee->TaskDoneForDance(), 0);
  EXPECT_TRUE(First()._animator->GetBool("dance"));
  EXPECT_TRUE(Shown(First()._danceObject));
  EXPECT_FALSE(Shown(&First()._sleepingEffect->Object()));
  EXPECT_TRUE(First()._danceEffect->IsPlaying());
  // The disabled collider goes with the missing response to the tap below.
  EXPECT_FALSE(Collider(First()).Enabled());
  EXPECT_EQ(First()._employee->MoraleState(), EmployeeMoraleState::Motivated);
  EXPECT_EQ(First()._morale->GetSprite(), engine::ui::Sprite::FaceHappy);
  EXPECT_EQ(Take(), (CallList{"DanceSound", "FinishTaskSound", "RefreshUI"}));

  // No taps while dancing.
  Tap(First());
  EXPECT_TRUE(Take().empty());

  Run(6.8f);  // 6.9 seconds after the dance began, counting the tap's frames
  EXPECT_FALSE(Collider(First()).Enabled());
  // Two more frames bring the dance from 6.9 to the full 7 seconds.
  Frames(2);
  EXPECT_TRUE(Collider(First()).Enabled());
  EXPECT_FALSE(First()._animator->GetBool("dance"));
  EXPECT_FALSE(Shown(First()._danceObject));
  EXPECT_TRUE(Shown(&First()._sleepingEffect->Object()));
  EXPECT_TRUE(First()._sleepingEffect->IsPlaying());
  EXPECT_FALSE(First()._danceEffect->IsPlaying());
  EXPECT_EQ(Take(), CallList{"StopSFX"});
}

TEST_F(WorkTest, TutorialTasksTakeThreeSecondsAndTheFirstPaysAHundred) {
  StartGame();  // fresh: the tutorial is running
  Run(0.5f);
  Take();
  Give(First(), MakeTask(7.0f));
  EXPECT_TRUE(Called("RemoveTaskTutorial"));
  EXPECT_TRUE(Logged("time is:-----------------------3"));
  EXPECT_EQ(TicksUntilPaid(), 15);
  // The fixed hundred replaces the task's own income of 7; it is not added to it.
  EXPECT_EQ(GetProfile().Coin(), 100);
  EXPECT_TRUE(Called("HireEmployee"));

  Take();
  Give(First(), MakeTask(7.0f));
  TicksUntilPaid();
  // The second task pays its own income on top: 100 + 7.
  EXPECT_EQ(GetProfile().Coin(), 107);
  EXPECT_FALSE(Called("HireEmployee"));
  // Tutorial tasks do not count towards a dance.
  EXPECT_EQ(First()._employee->TaskDoneForDance(), 0);
  EXPECT_EQ(GetProfile().TotalTaskDone(), 2);
}

TEST_F(WorkTest, TheTutorialsFirstPayoutIsNormalOnceTheHireStepHasEnded) {
  StartGame();
  Run(0.5f);
  // Set before the task is given, so the step has already ended when the payout comes.
  tutorial.hireIsDone = true;
  Give(First(), MakeTask(7.0f));
  TicksUntilPaid();
  EXPECT_EQ(GetProfile().Coin(), 7);
  EXPECT_FALSE(Called("HireEmployee"));
}

TEST_F(WorkTest, InTheWorkFasterStepTheFirstTaskTakesFiveSecondsAndLaterOnesTwenty) {
  StartGame();
  Run(0.5f);
  tutorial.workFasterEnable = true;
  Take();

  Give(First(), MakeTask(1.0f));
  EXPECT_TRUE(Logged("time is:-----------------------5"));
  EXPECT_EQ(Take(), CallList{"AssignTaskSound"});
  // The first task has to be finished before the next is given, as the longer time starts with the
  // second one.
  TicksUntilPaid();

  // Runs twice to show that the longer time and its calls come with every later task, not just
  // with the second.
  for (int start = 0; start < 2; ++start) {
    // Logged searches all lines captured so far, so without this the second round would be
    // satisfied by the line from the first.
    log.Clear();
    Take();
    Give(First(), MakeTask(1.0f));
    EXPECT_TRUE(Logged("time is:-----------------------20"));
    EXPECT_EQ(Take(), (CallList{"AssignTaskSound", "WorkFaster", "SetWorkFasterEnable true"}));
    // 20 seconds at 0.2 s a tick.
    EXPECT_EQ(TicksUntilPaid(), 100);
  }
}

}  // namespace
