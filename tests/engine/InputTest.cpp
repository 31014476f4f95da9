/*
 * Checks how finger and key events that arrive between frames become per-frame state. Events are
 * reported first, BeginFrame then takes them in, and the queries describe that frame until the
 * next BeginFrame.
 */
#include "engine/Input.h"

#include <gtest/gtest.h>

TEST(Input, AFingerGoesThroughItsPhasesWithItsMovement) {
  engine::Input input;
  input.FingerDown(0, {10, 10});
  input.BeginFrame();
  ASSERT_EQ(input.TouchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, engine::TouchPhase::Began);

  input.FingerMoved(0, {15, 12});
  input.BeginFrame();
  EXPECT_EQ(input.GetTouch(0).phase, engine::TouchPhase::Moved);
  // Movement since the previous frame: (15, 12) minus (10, 10).
  EXPECT_EQ(input.GetTouch(0).deltaPosition, glm::vec2(5, 2));

  input.BeginFrame();
  EXPECT_EQ(input.GetTouch(0).phase, engine::TouchPhase::Stationary);

  input.FingerUp(0, {15, 12});
  input.BeginFrame();
  EXPECT_EQ(input.GetTouch(0).phase, engine::TouchPhase::Ended);
  // The ended touch is visible for one frame and then dropped, while the mouse position stays
  // where the finger lifted.
  input.BeginFrame();
  EXPECT_EQ(input.TouchCount(), 0);
  EXPECT_EQ(input.MousePosition(), glm::vec2(15, 12));
}

TEST(Input, ATapBetweenTwoFramesStillBeginsThenEnds) {
  engine::Input input;
  input.FingerDown(3, {1, 1});
  input.FingerUp(3, {1, 1});
  input.KeyPressed("W");
  // Press and release are both waiting, but a frame shows one phase, so the release is held for
  // the next.
  input.BeginFrame();
  EXPECT_EQ(input.GetTouch(0).phase, engine::TouchPhase::Began);
  EXPECT_TRUE(input.GetKeyDown("W"));
  input.BeginFrame();
  EXPECT_EQ(input.GetTouch(0).phase, engine::TouchPhase::Ended);
  EXPECT_FALSE(input.GetKeyDown("W"));
}

// A slow frame can bring a finger's press and its first moves at once.
TEST(Input, AFingerThatMovedOnBeforeItsFirstFrameBeginsWhereItWentDown) {
  engine::Input input;
  input.FingerDown(0, {10, 10});
  input.FingerMoved(0, {40, 10});
  input.FingerMoved(0, {70, 10});
  input.BeginFrame();
  EXPECT_EQ(input.GetTouch(0).phase, engine::TouchPhase::Began);
  EXPECT_EQ(input.GetTouch(0).position, glm::vec2(10, 10));

  input.BeginFrame();
  EXPECT_EQ(input.GetTouch(0).phase, engine::TouchPhase::Moved);
  EXPECT_EQ(input.GetTouch(0).position, glm::vec2(70, 10));
  // Both waiting moves merge into one step: 70 - 10 = 60.
  EXPECT_EQ(input.GetTouch(0).deltaPosition, glm::vec2(60, 0));
}
