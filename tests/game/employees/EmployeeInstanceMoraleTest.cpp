/*
 * Steps virtual time to the frame before a morale change and then over it, so that both an early
 * and a late fall fail. The tests cover the normal thresholds, a morale read from a save, the
 * restore and the slower start of the tutorial. They depend on the phase of the one-second morale
 * clock, so the Run calls that precede a measurement end just after a tick.
 */
#include <gtest/gtest.h>

#include "game/employees/OfficeFixture.h"

namespace {

class MoraleTest : public OfficeFixture {
 protected:
  EmployeeInstance& First() { return *slots[0]; }
  int State() { return static_cast<int>(First()._employee->MoraleState()); }

  // The morale clock ticks each second from the restore at 0.5 s. Morale is
  // restored just after a tick, so a threshold of n seconds is met n seconds
  // later; each step shows on the icon and the character, and is saved.
  void ExpectFallAfterRestore(std::int32_t officeLevel, const std::vector<int>& seconds) {
    StoredProfile stored = OnlyFirstHired();
    stored.officeLevel = officeLevel;
    StoreProfile(stored);
    StartGame();
    // Ends on the tick at 2.5 s, so the restore that follows starts its count at a full second.
    Run(2.5f);
    First().ResetMorale();

    const std::vector<engine::ui::Sprite> faces = {engine::ui::Sprite::FaceSmile, engine::ui::Sprite::FaceNeutral,
                                                   engine::ui::Sprite::FaceTired, engine::ui::Sprite::FaceAngry};
    // One entry for each step; the empty one stands for Angry, which is shown by the "stop" flag
    // and not by a trigger.
    const std::vector<std::string> triggers = {"tired", "soTired", "soTired", ""};
    engine::Animator& character = *First()._animator;
    int elapsed = 0;
    for (std::size_t step = 0; step < seconds.size(); ++step) {
      SCOPED_TRACE(seconds[step]);
      // Two steps in a row expect "soTired", so a trigger left set by the earlier one would hide a
      // missing second one.
      character.ResetTrigger("tired");
      character.ResetTrigger("soTired");
      // The thresholds count from the restore, not from each other: after the step at 1 s, the one
      // at 20 s needs 18.95 s here and one more frame.
      Run(static_cast<float>(seconds[step] - elapsed) - kFrame);
      EXPECT_EQ(State(), static_cast<int>(step));
      const int writes = preferences.WriteCount();
      Frames(1);
      elapsed = seconds[step];
      EXPECT_EQ(State(), static_cast<int>(step) + 1);
      EXPECT_EQ(First()._morale->GetSprite(), faces[step]);
      EXPECT_TRUE(First()._moraleAnimation->IsPlaying("morale"));
      EXPECT_EQ(preferences.WriteCount(), writes + 1);
      if (triggers[step].empty())
        EXPECT_TRUE(character.GetBool("stop"));
      else
        EXPECT_TRUE(character.IsTriggerSet(triggers[step]));
    }
  }
};

TEST_F(MoraleTest, AtOfficeLevelZeroMoraleFallsAfter1And20And40And60Seconds) {
  ExpectFallAfterRestore(0, {1, 20, 40, 60});
}

// Two levels add 10 seconds, so 20 becomes 30. The first step goes from 1 to 10 and not to 11,
// since a threshold of 0 can't be met before the first tick.
TEST_F(MoraleTest, EachOfficeLevelAddsFiveSecondsToEveryThreshold) { ExpectFallAfterRestore(2, {10, 30, 50, 70}); }

TEST_F(MoraleTest, AnAngryEmployeeStaysAngryAndItsIconReplaysEverySecond) {
  StoredProfile stored = OnlyFirstHired();
  stored.employees[0].morale = 4;
  StoreProfile(stored);
  StartGame();
  Run(1.5f);
  const int writes = preferences.WriteCount();
  for (int second = 0; second < 3; ++second) {
    EXPECT_TRUE(First()._moraleAnimation->IsPlaying("morale"));
    EXPECT_TRUE(First()._animator->GetBool("stop"));
    Run(0.5f);
    // The clip has ended half a second after the tick, so finding it playing at the next full
    // second proves that it was started again.
    EXPECT_FALSE(First()._moraleAnimation->IsPlaying());
    Run(0.5f);
  }
  EXPECT_EQ(State(), 4);
  // Staying Angry changes no record, so the repeated ticks must not write the profile.
  EXPECT_EQ(preferences.WriteCount(), writes);
}

TEST_F(MoraleTest, AnEmployeeStoredTiredIsAngryOneAndAHalfSecondsAfterStartUp) {
  StoredProfile stored = OnlyFirstHired();
  stored.employees[0].morale = 3;
  StoreProfile(stored);
  StartGame();
  // The first morale tick comes one second after the restore at 0.5 s; 1.45 s is the last frame
  // before it.
  Run(1.45f);
  EXPECT_EQ(State(), 3);
  Frames(1);
  EXPECT_EQ(State(), 4);
}

TEST_F(MoraleTest, ResettingMoraleRestoresMotivatedAndLetsTheCharacterWorkAgain) {
  StoredProfile stored = OnlyFirstHired();
  stored.employees[0].morale = 4;
  StoreProfile(stored);
  StartGame();
  Run(1.5f);
  First().ResetMorale();
  EXPECT_EQ(State(), 0);
  EXPECT_EQ(First()._employee->MoralLevel(), 0);
  EXPECT_EQ(First()._morale->GetSprite(), engine::ui::Sprite::FaceHappy);
  EXPECT_FALSE(First()._animator->GetBool("stop"));
  EXPECT_TRUE(First()._moraleAnimation->IsPlaying("morale"));
}

TEST_F(MoraleTest, DuringTheTutorialMoraleFallsOnlyInThePayAllStepOnItsFasterClock) {
  StartGame();  // fresh: the tutorial is running
  // Long enough for the normal clock to pass its thresholds at 1 and 20 seconds, and it ends on a
  // tick, which aligns the counted seconds below.
  Run(30.5f);
  EXPECT_EQ(State(), 0);

  // The tutorial clock counts from its first active second: states change
  // at 1, 8, 16 and 24 counted seconds.
  tutorial.payAllTime = true;
  int elapsed = 0;
  for (int counted : {1, 8, 16, 24}) {
    SCOPED_TRACE(counted);
    Run(static_cast<float>(counted - elapsed) - kFrame);
    const int before = State();
    Frames(1);
    elapsed = counted;
    EXPECT_EQ(State(), before + 1);
  }
  EXPECT_EQ(State(), 4);
}

}  // namespace
