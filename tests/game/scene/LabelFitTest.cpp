/*
 * Builds a canvas with one label in a fixed box for each sample text, ticks the scene once and
 * checks the font size the fitting component leaves.
 */
#include "game/scene/LabelFit.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

TEST(LabelFitTest, LongTextsShrinkToTheirBoxAndShortOnesKeepTheirSize) {
  struct Case {
    std::string text;
    // 280 divided by the text's width at size 1, capped at 60: seven digits are 4.9 wide and give
    // 57.142857, while six are 4.2 wide and would give 66.7, so 60 stands.
    float expected;
  };
  // A 280-unit box and a largest size of 60: ten digits need 7 units each per unit of size.
  const Case cases[] = {{"", 60.0f}, {"42", 60.0f}, {"123456", 60.0f}, {"1234567", 57.142857f}, {"2147483647", 40.0f}};
  for (const Case& c : cases) {
    engine::CapturedLog log;
    engine::Scene scene(log);
    engine::SceneObject& canvas = scene.CreateObject("canvas");
    canvas.AddComponent<engine::ui::Canvas>();
    auto& label = scene.CreateObject("label", &canvas).AddComponent<engine::ui::Text>();
    label.GetWidget().SetSizeDelta({280.0f, 80.0f});
    label.SetFontSize(60.0f);
    label.Object().AddComponent<officescene::LabelFit>()._largest = 60.0f;
    label.SetText(c.text);
    scene.Tick(0.02f);
    EXPECT_FLOAT_EQ(label.FontSize(), c.expected) << '"' << c.text << '"';
  }
}
