// Which moments of the real office ask the platform to draw every frame:
// a finger on the glass, payout coins in flight and a moving camera, each
// for three seconds more; an office left alone is drawn at the calm rate.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/SceneObject.h"
#include "engine/camera/Camera.h"
#include "game/employees/EmployeeInstance.h"
#include "game/presentation/CoinEffectManager.h"
#include "game/presentation/CoinMoveToUI.h"
#include "game/scene/DeskworkApplication.h"
#include "scenario/InProcessOffice.h"
#include "scenario/OfficeRun.h"

using namespace scenario;

namespace {

// The real office, asked after each frame whether it wants full rate.
class PacedOffice {
 public:
  // Runs `seconds` of 60 Hz frames; the frames that asked for full rate, as
  // a share of them.
  double FullRateShare(double seconds) {
    const int frames = static_cast<int>(std::lround(seconds * kFps));
    int full = 0;
    for (int frame = 0; frame < frames; ++frame) {
      _office.Frames(1);
      if (Game().WantsFullFrameRate()) ++full;
    }
    return static_cast<double>(full) / frames;
  }
  DeskworkApplication& Game() { return _office.Game(); }
  engine::Input& Input() { return _office.Scene().GetInput(); }

 private:
  InProcessOffice _office;
};

// Off the board and the HUD: the floor between the desks.
const glm::vec2 kFloor{540.0f, 1000.0f};

bool CoinsShown(PacedOffice& office) {
  for (const CoinMoveToUI* coin : office.Game().Office().desks.at(0)->_payEffect->_coins)
    if (coin->Object().ActiveInHierarchy()) return true;
  return false;
}

struct PaceCase {
  const char* name;
  // Called before each frame of the motion, from 0, on an office calm for a
  // while; false once the motion is over.
  std::function<bool(PacedOffice&, int frame)> moving;
};

void PrintTo(const PaceCase& c, std::ostream* out) { *out << c.name; }

class DrawPaceTest : public testing::TestWithParam<PaceCase> {};

}  // namespace

TEST(DrawPaceScenarioTest, AnOfficeLeftAloneIsDrawnCalmOnceTheStartHasSettled) {
  PacedOffice office;
  EXPECT_TRUE(office.Game().WantsFullFrameRate());
  // The employees breathe and the board deals cards: nothing of it is fast.
  EXPECT_EQ(office.FullRateShare(2.9), 1.0);
  office.FullRateShare(0.2);
  EXPECT_EQ(office.FullRateShare(60.0), 0.0);
}

TEST_P(DrawPaceTest, FullRateLastsWhileItMovesAndThreeSecondsAfter) {
  PacedOffice office;
  office.FullRateShare(3.1);
  ASSERT_EQ(office.FullRateShare(1.0), 0.0);
  int frames = 0;
  while (GetParam().moving(office, frames) && frames < 20 * kFps) {
    ++frames;
    office.FullRateShare(1.0 / kFps);
    ASSERT_TRUE(office.Game().WantsFullFrameRate()) << "frame " << frames;
  }
  EXPECT_GT(frames, 1);
  EXPECT_EQ(office.FullRateShare(2.9), 1.0);
  office.FullRateShare(0.2);
  EXPECT_EQ(office.FullRateShare(5.0), 0.0);
}

INSTANTIATE_TEST_SUITE_P(DrawPaceScenarioTest, DrawPaceTest,
                         testing::Values(PaceCase{"AFingerHeldStill",
                                                  [](PacedOffice& o, int frame) {
                                                    if (frame == 0) o.Input().FingerDown(0, kFloor);
                                                    if (frame < kFps) return true;
                                                    o.Input().FingerUp(0, kFloor);
                                                    return false;
                                                  }},
                                         PaceCase{"PayoutCoins",
                                                  [](PacedOffice& o, int frame) {
                                                    if (frame == 0)
                                                      o.Game().Office().desks.at(0)->_payEffect->PlayEffect();
                                                    return CoinsShown(o);
                                                  }},
                                         PaceCase{
                                             "TheCameraGliding",
                                             [](PacedOffice& o, int frame) {
                                               if (frame >= 3) return false;
                                               engine::SceneObject& rig = *o.Game().Office().camera->Object().Parent();
                                               rig.SetLocalPosition(rig.LocalPosition() + glm::vec3(0.1f, 0.0f, 0.0f));
                                               return true;
                                             }}),
                         [](const testing::TestParamInfo<PaceCase>& info) { return std::string(info.param.name); });
