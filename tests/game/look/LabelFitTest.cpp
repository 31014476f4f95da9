#include "game/look/LabelFit.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextExtent.h"
#include "engine/ui/Widget.h"

namespace {

// A fitted label in a 280-unit box, largest size 60.
struct LabelInBox {
  LabelInBox() {
    engine::SceneObject& canvas = scene.CreateObject("canvas");
    canvas.AddComponent<engine::ui::Canvas>();
    label = &scene.CreateObject("label", &canvas).AddComponent<engine::ui::Text>();
    label->GetWidget().SetSizeDelta({280.0f, 80.0f});
    label->SetFontSize(60.0f);
    label->Object().AddComponent<officescene::LabelFit>()._largest = 60.0f;
  }
  // Shows the text for a frame and gives the font size it was fitted to.
  float Show(const std::string& text, bool bold) {
    label->SetBold(bold);
    label->SetText(text);
    scene.Tick(0.02f);
    // The text itself is never shortened to fit.
    EXPECT_EQ(label->GetText(), text);
    return label->FontSize();
  }

  engine::CapturedLog log;
  engine::Scene scene{log};
  engine::ui::Text* label = nullptr;
};

// The font size of a label fitted for a frame, in a box of its own.
float Fitted(const std::string& text, bool bold) { return LabelInBox().Show(text, bold); }

}  // namespace

TEST(LabelFitTest, LongTextsShrinkToFillTheirBoxAndShortOnesKeepTheirSize) {
  struct Case {
    std::string text;
    bool bold;
    bool shrinks;
  };
  // A 280-unit box and a largest size of 60 hold six bold digits.
  const Case cases[] = {{"", true, false},           {"42", true, false},        {"123456", true, false},
                        {"1234567", true, true},     {"2147483647", true, true}, {"2147483647", false, true},
                        {"+2147483647", true, true}, {"WWWWWWW", false, true}};
  for (const Case& c : cases) {
    const float size = Fitted(c.text, c.bold);
    if (c.shrinks) {
      EXPECT_NEAR(engine::ui::TextExtent::WidthEms(c.text, c.bold) * size, 280.0f, 0.01f) << '"' << c.text << '"';
      EXPECT_LT(size, 60.0f) << '"' << c.text << '"';
    } else {
      EXPECT_FLOAT_EQ(size, 60.0f) << '"' << c.text << '"';
    }
  }
}

// A sentence is as wide as its widest line in the typeface: the other lines
// take no room from it, and a short one keeps its size.
TEST(LabelFitTest, ATypesetSentenceFitsItsWidestLine) {
  const std::string path = "~/Documents/deskwork-save-20240501-093015.json";
  const float fitted = Fitted("Copied, and saved as\n" + path, false);
  EXPECT_FLOAT_EQ(fitted, Fitted(path, false));
  EXPECT_NEAR(engine::ui::TextExtent::WidthEms(path, false) * fitted, 280.0f, 0.01f);
  EXPECT_FLOAT_EQ(Fitted("Saved.\nAll done.", false), 60.0f);
  EXPECT_FLOAT_EQ(Fitted("", false), 60.0f);
}

// One label whose text and weight change from frame to frame, as the coin
// balance does: each frame fits what the label shows then, not what it
// showed when it was first fitted.
TEST(LabelFitTest, ALabelFollowsItsChangingTextAndWeight) {
  LabelInBox box;
  struct Frame {
    std::string text;
    bool bold;
  };
  const Frame frames[] = {{"42", true},          {"2147483647", true}, {"2147483647", true},
                          {"2147483647", false}, {"42", false},        {"1234567", true}};
  for (const Frame& frame : frames)
    EXPECT_FLOAT_EQ(box.Show(frame.text, frame.bold), Fitted(frame.text, frame.bold))
        << '"' << frame.text << '"' << frame.bold;
}
