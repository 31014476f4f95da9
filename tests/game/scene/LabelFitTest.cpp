#include "game/scene/LabelFit.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextExtent.h"
#include "engine/ui/Widget.h"

namespace {

// The font size of a label in a 280-unit box, largest size 60, once fitted
// for a frame; `typeset` measures it as a sentence.
float Fitted(const std::string& text, bool typeset = false) {
  engine::CapturedLog log;
  engine::Scene scene(log);
  engine::SceneObject& canvas = scene.CreateObject("canvas");
  canvas.AddComponent<engine::ui::Canvas>();
  auto& label = scene.CreateObject("label", &canvas).AddComponent<engine::ui::Text>();
  label.GetWidget().SetSizeDelta({280.0f, 80.0f});
  label.SetFontSize(60.0f);
  auto& fit = label.Object().AddComponent<officescene::LabelFit>();
  fit._largest = 60.0f;
  fit._typeset = typeset;
  label.SetText(text);
  scene.Tick(0.02f);
  return label.FontSize();
}

}  // namespace

TEST(LabelFitTest, LongTextsShrinkToTheirBoxAndShortOnesKeepTheirSize) {
  struct Case {
    std::string text;
    float expected;
  };
  // A 280-unit box and a largest size of 60: ten digits need 7 units each per unit of size.
  const Case cases[] = {{"", 60.0f}, {"42", 60.0f}, {"123456", 60.0f}, {"1234567", 57.142857f}, {"2147483647", 40.0f}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(Fitted(c.text), c.expected) << '"' << c.text << '"';
}

// A sentence is as wide as its widest line in the typeface: the other lines
// take no room from it, and a short one keeps its size.
TEST(LabelFitTest, ATypesetSentenceFitsItsWidestLine) {
  const std::string path = "~/Documents/deskwork-save-20240501-093015.json";
  const float fitted = Fitted("Copied, and saved as\n" + path, true);
  EXPECT_FLOAT_EQ(fitted, Fitted(path, true));
  EXPECT_NEAR(engine::ui::TextExtent::WidthEms(path, false) * fitted, 280.0f, 0.01f);
  EXPECT_FLOAT_EQ(Fitted("Saved.\nAll done.", true), 60.0f);
  EXPECT_FLOAT_EQ(Fitted("", true), 60.0f);
}

