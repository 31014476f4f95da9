/*
 * Checks that an Image limits its fill amount to the range 0 to 1 and shares its object with a
 * Widget.
 */
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ui/Widget.h"

TEST(Image, FillAmountStaysBetweenEmptyAndFull) {
  engine::CapturedLog log;
  engine::Scene scene(log);
  auto& image = scene.CreateObject("Bar").AddComponent<engine::ui::Image>();
  EXPECT_EQ(&image.GetWidget(), image.Object().GetComponent<engine::ui::Widget>());
  // NaN fails ordered comparisons and could slip through a plain clamp; here it must read back as
  // 0.
  const struct {
    float given;
    float shown;
  } cases[] = {{0.25f, 0.25f}, {-0.5f, 0.0f}, {1.5f, 1.0f}, {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
  for (const auto& c : cases) {
    image.SetFillAmount(c.given);
    EXPECT_EQ(image.FillAmount(), c.shown) << c.given;
  }
}
