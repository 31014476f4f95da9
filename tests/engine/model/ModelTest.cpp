/*
 * Checks the ground rectangle a model reports for its shadow, built from box parts given by offset
 * and scale. The footprint is two-dimensional: its x is the model's x and its y is the model's z,
 * so heights do not enter into the expected numbers.
 */
#include "engine/model/Model.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

namespace {

using engine::ModelPart;
using engine::Primitive;

ModelPart Box(glm::vec3 offset, glm::vec3 scale) { return ModelPart::Make(Primitive::Box, offset, scale); }

}  // namespace

TEST(ModelTest, FootprintBoundsTheShadowCastingParts) {
  engine::Model model;
  // Spans x from -1 to 1; with the next box, from 1 to 2, the union is -1 to 2, so the centre is
  // 0.5 and the half size 1.5.
  model.AddPart(Box({0.0f, 0.4f, 0.0f}, {2.0f, 0.1f, 1.0f}));  // desk top
  model.AddPart(Box({1.5f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}));  // reaches x = 2
  ModelPart lamp = Box({-5.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f});
  lamp.castsShadow = false;
  model.AddPart(lamp);
  ModelPart hidden = Box({0.0f, 0.0f, 5.0f}, {1.0f, 1.0f, 1.0f});
  hidden.visible = false;
  model.AddPart(hidden);

  const engine::Footprint footprint = model.ShadowFootprint();
  EXPECT_FLOAT_EQ(footprint.center.x, 0.5f);
  EXPECT_FLOAT_EQ(footprint.center.y, 0.0f);
  EXPECT_FLOAT_EQ(footprint.halfSize.x, 1.5f);
  EXPECT_FLOAT_EQ(footprint.halfSize.y, 0.5f);
}

TEST(ModelTest, FootprintFollowsThePartRotation) {
  engine::Model model;
  ModelPart bench = Box({0.0f, 0.0f, 0.0f}, {2.0f, 1.0f, 0.5f});
  // A quarter turn about y swaps the x and z extents: 2 by 0.5 becomes 0.5 by 2.
  bench.rotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
  model.AddPart(bench);
  const engine::Footprint footprint = model.ShadowFootprint();
  EXPECT_NEAR(footprint.halfSize.x, 0.25f, 1e-5f);
  EXPECT_NEAR(footprint.halfSize.y, 1.0f, 1e-5f);
}

TEST(ModelTest, NoShadowCastingPartsGiveAnEmptyFootprint) {
  engine::Model model;
  ModelPart rug = Box({3.0f, 0.0f, 3.0f}, {1.0f, 1.0f, 1.0f});
  rug.castsShadow = false;
  model.AddPart(rug);
  const engine::Footprint footprint = model.ShadowFootprint();
  EXPECT_EQ(footprint.halfSize, glm::vec2(0.0f));
  // The rug stands at (3, 3), so a zero centre shows that its offset is left out as well.
  EXPECT_EQ(footprint.center, glm::vec2(0.0f));
}
