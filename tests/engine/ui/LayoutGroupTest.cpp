/*
 * Checks where a LayoutGroup puts its children on a strip 200 high along the bottom of the canvas.
 * The fixture builds the strip and each test adds cards of 100 by 50. The layout runs inside
 * Frame, so rectangles are read only after that call.
 */
#include <gtest/gtest.h>

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiFixture.h"

using engine::ui::LayoutDirection;
using engine::ui::LayoutGroup;
using engine::ui::Widget;

namespace {

class LayoutGroupTest : public UiFixture {
 protected:
  LayoutGroupTest() {
    Widget& strip = scene.CreateObject("TaskParent", &CanvasObject()).AddComponent<Widget>();
    strip.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    strip.SetPivot({0.5f, 0.0f});
    strip.SetSizeDelta({0.0f, 200.0f});
    group = &strip.Object().AddComponent<LayoutGroup>();
    group->SetPadding(10.0f);
    group->SetSpacing(20.0f);
  }
  Widget& AddCard(const std::string& name) {
    return AddImage(name, group->Object(), {0.0f, 0.0f}, {100.0f, 50.0f}).GetWidget();
  }
  LayoutGroup* group = nullptr;
};

}  // namespace

TEST_F(LayoutGroupTest, ChildrenLineUpInSiblingOrderAndCloseRanksWhenOneLeaves) {
  Widget& first = AddCard("First");
  Widget& second = AddCard("Second");
  Widget& third = AddCard("Third");
  Frame();
  // Left edges are 10, then 10 + 100 + 20 = 130, then 250; cards are centred across the strip, so
  // y is (200 - 50) / 2 = 75.
  EXPECT_VEC2_NEAR(first.CanvasRect().min, glm::vec2(10.0f, 75.0f));
  EXPECT_VEC2_NEAR(second.CanvasRect().min, glm::vec2(130.0f, 75.0f));
  EXPECT_VEC2_NEAR(third.CanvasRect().min, glm::vec2(250.0f, 75.0f));

  // A card being dragged stays where the finger put it...
  second.Object().SetPosition({700.0f, 900.0f, 0.0f});
  // No card was added or removed, so this frame must not undo the move.
  Frame();
  EXPECT_VEC2_NEAR(second.ScreenRect().Center(), glm::vec2(700.0f, 900.0f));

  // ...until the cards change: one handed over leaves, a new one joins at the end.
  scene.Destroy(first.Object());
  Widget& fourth = AddCard("Fourth");
  Frame();
  EXPECT_VEC2_NEAR(second.CanvasRect().min, glm::vec2(10.0f, 75.0f));
  EXPECT_VEC2_NEAR(third.CanvasRect().min, glm::vec2(130.0f, 75.0f));
  EXPECT_VEC2_NEAR(fourth.CanvasRect().min, glm::vec2(250.0f, 75.0f));

  // An inactive child gives up its slot, so the fourth card moves from 250 to 130.
  third.Object().SetActive(false);
  Frame();
  EXPECT_VEC2_NEAR(fourth.CanvasRect().min, glm::vec2(130.0f, 75.0f));
}

TEST_F(LayoutGroupTest, AVerticalGroupStacksFromTheTop) {
  group->SetDirection(LayoutDirection::TopToBottom);
  Widget& first = AddCard("First");
  Widget& second = AddCard("Second");
  Frame();
  // Stacking starts at 200 - 10 = 190 and drops by 50 + 20 to 120; centred on the 1080 width, the
  // right edge is 540 + 50 = 590.
  EXPECT_VEC2_NEAR(first.CanvasRect().max, glm::vec2(590.0f, 190.0f));
  EXPECT_VEC2_NEAR(second.CanvasRect().max, glm::vec2(590.0f, 120.0f));
}
