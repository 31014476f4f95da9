/*
 * Checks how wheel notches are played as a two-finger pinch spread over several frames. Wheel
 * starts a gesture or extends the running one, Step feeds one frame of it into the Input, and
 * BeginFrame makes that frame readable, so the calls must come in this order. A gesture is one
 * frame of touching down, kMoveFrames of moving and one of lifting.
 */
#include "platform/common/WheelPinch.h"

#include <gtest/gtest.h>

#include <vector>

#include <glm/geometric.hpp>

namespace {

using engine::TouchPhase;
using platform::WheelPinch;

// The phase is that of the first finger alone; the distance is between both fingers, in pixels.
struct Frame {
  int touches;
  TouchPhase phase;
  float distance;
};

// Runs frames until the gesture is over and records what the game saw.
std::vector<Frame> Play(WheelPinch& pinch, engine::Input& input, int extraFrames = 0) {
  std::vector<Frame> frames;
  // The cap of 20 frames keeps a gesture that never finishes from hanging the test.
  for (int i = 0; i < 20 && (pinch.IsActive() || i < extraFrames); ++i) {
    pinch.Step(input);
    input.BeginFrame();
    // Without touches there are no fingers 0 and 1 to read below.
    if (input.TouchCount() == 0) continue;
    frames.push_back({input.TouchCount(), input.GetTouch(0).phase,
                      glm::distance(input.GetTouch(0).position, input.GetTouch(1).position)});
  }
  return frames;
}

TEST(WheelPinchTest, ANotchAwaySpreadsTwoFingersAroundThePointer) {
  WheelPinch pinch(2.0f);  // high DPI: twice the pixels
  engine::Input input;
  pinch.Wheel({500.0f, 800.0f}, 1.0f);
  const std::vector<Frame> frames = Play(pinch, input);
  ASSERT_EQ(frames.size(), 2u + WheelPinch::kMoveFrames);
  // Each finger starts kHalfSpan from the pointer, so their distance is twice that; the last
  // factor is the pixel scale given to the constructor.
  const float start = 2.0f * WheelPinch::kHalfSpan * 2.0f;
  EXPECT_EQ(frames.front().phase, TouchPhase::Began);
  EXPECT_FLOAT_EQ(frames.front().distance, start);
  // Stops short of the last frame, where the fingers lift and the phase differs.
  for (std::size_t i = 1; i + 1 < frames.size(); ++i) {
    EXPECT_EQ(frames[i].touches, 2);
    EXPECT_EQ(frames[i].phase, TouchPhase::Moved);
    EXPECT_GT(frames[i].distance, frames[i - 1].distance);
  }
  EXPECT_EQ(frames.back().phase, TouchPhase::Ended);
  EXPECT_FLOAT_EQ(frames.back().distance, start * WheelPinch::kSpreadPerNotch);
  // Play advances no further once the gesture is over, so the input still holds the lifting frame.
  EXPECT_EQ((input.GetTouch(0).position + input.GetTouch(1).position) * 0.5f, glm::vec2(500.0f, 800.0f));
  EXPECT_EQ(input.GetTouch(0).fingerId, WheelPinch::kFirstFinger);
  EXPECT_EQ(input.GetTouch(1).fingerId, WheelPinch::kSecondFinger);
}

TEST(WheelPinchTest, ANotchTowardsTheUserClosesThemAndMoreNotchesGoFurther) {
  WheelPinch pinch;
  engine::Input input;
  pinch.Wheel({0.0f, 0.0f}, -1.0f);
  pinch.Step(input);
  pinch.Wheel({0.0f, 0.0f}, -1.0f);  // during the gesture: it goes on further
  const std::vector<Frame> frames = Play(pinch, input);
  const float start = 2.0f * WheelPinch::kHalfSpan;
  EXPECT_NEAR(frames.back().distance, start / (WheelPinch::kSpreadPerNotch * WheelPinch::kSpreadPerNotch), 1e-3f);
  // However far the wheel spins, the fingers stay on a sensible span.
  pinch.Wheel({0.0f, 0.0f}, -100.0f);
  // The span is held at a quarter of the start, where 100 notches would otherwise bring it close
  // to zero.
  EXPECT_NEAR(Play(pinch, input).back().distance, start * 0.25f, 1e-3f);
}

TEST(WheelPinchTest, ANotchWhileTheFingersLiftStartsTheNextGesture) {
  WheelPinch pinch;
  engine::Input input;
  pinch.Wheel({10.0f, 10.0f}, 1.0f);
  // After these steps the next Step is the one that lifts the fingers.
  for (int i = 0; i < 1 + WheelPinch::kMoveFrames; ++i) {  // down, then the moves
    pinch.Step(input);
    input.BeginFrame();
  }
  pinch.Wheel({10.0f, 10.0f}, 1.0f);  // arrives as the fingers are about to lift
  pinch.Step(input);                  // they lift
  input.BeginFrame();
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(pinch.IsActive());
  const std::vector<Frame> frames = Play(pinch, input);
  ASSERT_FALSE(frames.empty());
  EXPECT_EQ(frames.front().phase, TouchPhase::Began);
  // One factor, not two: the new gesture begins again from the starting span.
  EXPECT_FLOAT_EQ(frames.back().distance, 2.0f * WheelPinch::kHalfSpan * WheelPinch::kSpreadPerNotch);
  pinch.Wheel({10.0f, 10.0f}, 0.0f);  // a sideways scroll: nothing
  EXPECT_FALSE(pinch.IsActive());
}

}  // namespace
