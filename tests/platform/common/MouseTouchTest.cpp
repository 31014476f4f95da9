/*
 * Checks how mouse events in window points become one touch in drawable pixels, with y counted
 * upwards from the bottom. The sizes are set first because they define the conversion. Events are
 * then fed into an Input, and BeginFrame is called before the resulting touches are read.
 */
#include "platform/common/MouseTouch.h"

#include <gtest/gtest.h>

namespace {

TEST(MouseTouchTest, MapsWindowPointsToDrawablePixelsFromTheBottomLeft) {
  platform::MouseTouch mouse;
  // A high-DPI window: 540 x 960 points, 1080 x 1920 pixels.
  mouse.SetSizes({540.0f, 960.0f}, {1080.0f, 1920.0f});
  EXPECT_EQ(mouse.ToPixels({0.0f, 0.0f}), glm::vec2(0.0f, 1920.0f));
  EXPECT_EQ(mouse.ToPixels({540.0f, 960.0f}), glm::vec2(1080.0f, 0.0f));
  // The scale is 1080 / 540 = 2, so x is 100 * 2 = 200 and y is (960 - 900) * 2 = 120.
  EXPECT_EQ(mouse.ToPixels({100.0f, 900.0f}), glm::vec2(200.0f, 120.0f));
}

TEST(MouseTouchTest, TheLeftButtonIsFingerZero) {
  platform::MouseTouch mouse;
  mouse.SetSizes({100.0f, 200.0f}, {100.0f, 200.0f});
  engine::Input input;
  mouse.Moved(input, {10.0f, 20.0f});  // hovering: no finger
  input.BeginFrame();
  EXPECT_EQ(input.TouchCount(), 0);
  EXPECT_EQ(input.MousePosition(), glm::vec2(10.0f, 180.0f));

  mouse.Pressed(input, {10.0f, 20.0f});
  input.BeginFrame();
  ASSERT_EQ(input.TouchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).fingerId, 0);
  EXPECT_EQ(input.GetTouch(0).phase, engine::TouchPhase::Began);
  EXPECT_EQ(input.GetTouch(0).position, glm::vec2(10.0f, 180.0f));

  mouse.Moved(input, {30.0f, 60.0f});
  input.BeginFrame();
  EXPECT_EQ(input.GetTouch(0).phase, engine::TouchPhase::Moved);
  // Moving down the window lowers y from 180 to 140, hence the negative delta.
  EXPECT_EQ(input.GetTouch(0).deltaPosition, glm::vec2(20.0f, -40.0f));

  mouse.Released(input, {30.0f, 60.0f});
  input.BeginFrame();
  EXPECT_EQ(input.GetTouch(0).phase, engine::TouchPhase::Ended);
  // The ended touch is visible for a single frame and is gone after the next BeginFrame.
  input.BeginFrame();
  EXPECT_EQ(input.TouchCount(), 0);
}

TEST(MouseTouchTest, LosingTheWindowCancelsAPress) {
  platform::MouseTouch mouse;
  mouse.SetSizes({100.0f, 100.0f}, {100.0f, 100.0f});
  engine::Input input;
  mouse.Pressed(input, {50.0f, 50.0f});
  input.BeginFrame();
  mouse.Cancel(input);
  // The button state clears at once, while the cancelled touch shows only after the next
  // BeginFrame.
  EXPECT_FALSE(mouse.IsDown());
  input.BeginFrame();
  ASSERT_EQ(input.TouchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, engine::TouchPhase::Cancelled);
  // A release after the cancel has no finger to lift.
  mouse.Released(input, {50.0f, 50.0f});
  input.BeginFrame();
  EXPECT_EQ(input.TouchCount(), 0);
}

}  // namespace
