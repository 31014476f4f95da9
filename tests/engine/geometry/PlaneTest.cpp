#include "engine/geometry/Plane.h"

#include <gtest/gtest.h>

namespace {

struct PlaneCase {
  const char* name;
  engine::Plane plane;
  engine::Ray ray;
  bool hits;
  // Checked on misses too: a plane behind the ray gives its negative distance, and a parallel one
  // gives 0.
  float enter;
};

class PlaneRaycastTest : public ::testing::TestWithParam<PlaneCase> {};

TEST_P(PlaneRaycastTest, MeetsThePlaneOnlyInFrontOfTheOrigin) {
  const PlaneCase& c = GetParam();
  // Starts at -1, a value no case expects, so a Raycast that left it unwritten would fail.
  float enter = -1.0f;
  EXPECT_EQ(c.plane.Raycast(c.ray, enter), c.hits);
  EXPECT_NEAR(enter, c.enter, 1e-5f);
}

const engine::Plane kGround({0, 1, 0}, glm::vec3(0, 2, 0));  // y = 2

INSTANTIATE_TEST_SUITE_P(
    Cases, PlaneRaycastTest,
    ::testing::Values(PlaneCase{"StraightDown", kGround, engine::Ray({0, 10, 0}, {0, -1, 0}), true, 8.0f},
                      PlaneCase{"Slanted", kGround, engine::Ray({0, 5, 0}, {0, -1, 1}), true, 4.2426405f},
                      PlaneCase{"FromBelowUp", kGround, engine::Ray({1, 0, 1}, {0, 1, 0}), true, 2.0f},
                      PlaneCase{"PlaneBehind", kGround, engine::Ray({0, 10, 0}, {0, 1, 0}), false, -8.0f},
                      PlaneCase{"Parallel", kGround, engine::Ray({0, 10, 0}, {1, 0, 0}), false, 0.0f},
                      // An unset plane has no normal and meets nothing.
                      PlaneCase{"DefaultPlane", engine::Plane(), engine::Ray({0, 10, 0}, {0, -1, 0}), false, 0.0f},
                      // A normal that is not of unit length is made so.
                      PlaneCase{"LongNormal", engine::Plane({0, 5, 0}, glm::vec3(0, 2, 0)),
                                engine::Ray({0, 10, 0}, {0, -1, 0}), true, 8.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlaneTest, DistanceAndSignedDistance) {
  // The distance is -dot(normal, point) = -2, so a point at y = 5 lies 5 - 2 = 3 above the plane.
  EXPECT_FLOAT_EQ(kGround.Distance(), -2.0f);
  EXPECT_FLOAT_EQ(kGround.GetDistanceToPoint({3, 5, -1}), 3.0f);
  EXPECT_FLOAT_EQ(kGround.GetDistanceToPoint({0, 0, 0}), -2.0f);
}

}  // namespace
