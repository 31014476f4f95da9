#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/Widget.h"

using engine::ui::Canvas;
using engine::ui::Rect;
using engine::ui::Widget;

namespace {

struct ScreenCase {
  const char* name;
  glm::vec2 screen;
  // Expected pixels per reference unit, the smaller of width / 1080 and height / 1920: for the
  // wide window min(1.78, 0.5625).
  float scale;
};

class CanvasLayoutTest : public UiFixture {
 protected:
  // A task strip along the bottom edge and a settings button in the top-right corner.
  Widget& AddStrip() {
    Widget& strip = scene.CreateObject("Strip", &CanvasObject()).AddComponent<Widget>();
    // Anchors apart along x make the width follow the parent, and the size delta of 0 adds nothing
    // to it. Along y the anchors coincide, so the delta of 300 is the height itself.
    strip.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    strip.SetPivot({0.5f, 0.0f});
    strip.SetSizeDelta({0.0f, 300.0f});
    strip.SetAnchoredPosition({0.0f, 0.0f});
    return strip;
  }
  Widget& AddCornerButton() {
    Widget& button = scene.CreateObject("Settings", &CanvasObject()).AddComponent<Widget>();
    // Anchor and pivot are both the top-right corner, so the position of -40 is the gap between
    // the two corners.
    button.SetAnchors({1.0f, 1.0f});
    button.SetPivot({1.0f, 1.0f});
    button.SetSizeDelta({160.0f, 160.0f});
    button.SetAnchoredPosition({-40.0f, -40.0f});
    return button;
  }
};

// Allows 0.001 px beyond an edge, for rounding in widgets that touch the border.
bool Inside(const Rect& rect, glm::vec2 screen) {
  return rect.min.x >= -1e-3f && rect.min.y >= -1e-3f && rect.max.x <= screen.x + 1e-3f &&
         rect.max.y <= screen.y + 1e-3f;
}

}  // namespace

TEST_F(CanvasLayoutTest, OneLayoutHoldsFromATallPhoneToAWideWindow) {
  const ScreenCase cases[] = {
      {"tall phone 9:19.5", {1080.0f, 2340.0f}, 1.0f},
      {"reference 9:16", {1080.0f, 1920.0f}, 1.0f},
      {"wide window 16:9", {1920.0f, 1080.0f}, 0.5625f},
  };
  Widget& strip = AddStrip();
  Widget& button = AddCornerButton();
  for (const ScreenCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The same two widgets go through the three sizes, so nothing in them may depend on the screen
    // they were made for.
    scene.SetScreenSize(c.screen);
    Frame();
    EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-6f);
    // In reference units the wide canvas is 1920 / 0.5625 = 3413.3 by 1920.
    EXPECT_VEC2_NEAR(canvas->Size(), c.screen / c.scale);

    const Rect stripRect = strip.ScreenRect();
    EXPECT_VEC2_NEAR(stripRect.min, glm::vec2(0.0f));
    EXPECT_VEC2_NEAR(stripRect.max, glm::vec2(c.screen.x, 300.0f * c.scale));

    const Rect buttonRect = button.ScreenRect();
    EXPECT_TRUE(Inside(buttonRect, c.screen));
    // On the wide window the gap is 40 * 0.5625 = 22.5 px and the button is 90 px square.
    EXPECT_VEC2_NEAR(buttonRect.max, c.screen - 40.0f * c.scale);
    EXPECT_VEC2_NEAR(buttonRect.Size(), glm::vec2(160.0f * c.scale));
    EXPECT_VEC2_NEAR(button.AnchoredPosition(), glm::vec2(-40.0f));
  }
}

TEST(CanvasScale, MatchingWidthOrHeightBlendsTheTwoRatios) {
  const glm::vec2 wide{1920.0f, 1080.0f};
  // A match of 0 takes the width's ratio alone and 1 the height's.
  EXPECT_NEAR(Canvas::ScaleFactorFor(wide, engine::ui::ScreenMatch::WidthOrHeight, 0.0f), 1920.0f / 1080.0f, 1e-5f);
  EXPECT_NEAR(Canvas::ScaleFactorFor(wide, engine::ui::ScreenMatch::WidthOrHeight, 1.0f), 1080.0f / 1920.0f, 1e-5f);
  // Halfway between in log space: the two ratios are inverses here.
  EXPECT_NEAR(Canvas::ScaleFactorFor(wide, engine::ui::ScreenMatch::WidthOrHeight, 0.5f), 1.0f, 1e-5f);
  // A window with no size yet (minimised) still gives a usable scale.
  EXPECT_GT(Canvas::ScaleFactorFor({0.0f, 0.0f}), 0.0f);
}

TEST_F(CanvasLayoutTest, NestedWidgetsStretchAndPinAgainstTheirParent) {
  Widget& panel = scene.CreateObject("Panel", &CanvasObject()).AddComponent<Widget>();
  panel.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  panel.SetSizeDelta({-100.0f, -100.0f});  // a 50-unit margin all round
  Widget& label = scene.CreateObject("Label", &panel.Object()).AddComponent<Widget>();
  label.SetAnchors({0.0f, 0.0f});
  label.SetPivot({0.0f, 0.0f});
  label.SetSizeDelta({100.0f, 50.0f});
  label.SetAnchoredPosition({10.0f, 10.0f});
  Frame();

  EXPECT_VEC2_NEAR(panel.Size(), glm::vec2(980.0f, 1820.0f));
  // The margin of 50 plus the position of 10 gives 60; adding the size of 100 by 50 gives 160,
  // 110.
  EXPECT_VEC2_NEAR(label.CanvasRect().min, glm::vec2(60.0f, 60.0f));
  EXPECT_VEC2_NEAR(label.CanvasRect().max, glm::vec2(160.0f, 110.0f));

  // Scaling the panel about its pivot (the centre) shrinks the label's corner towards it.
  panel.Object().SetLocalScale(glm::vec3(0.5f));
  // The corner was 480 and 900 units from the centre, so at half scale it lies at 300, 510. No
  // frame runs in between: the rectangle follows the transform at once.
  EXPECT_VEC2_NEAR(label.CanvasRect().min, glm::vec2(540.0f - 480.0f * 0.5f, 960.0f - 900.0f * 0.5f));
}

TEST_F(CanvasLayoutTest, MovingTheTransformMovesTheWidgetAndAResizeKeepsItsAnchoredPosition) {
  auto& card = AddImage("Card", CanvasObject(), {0.0f, 0.0f}, {200.0f, 300.0f});
  Frame();
  EXPECT_VEC2_NEAR(card.GetWidget().ScreenRect().Center(), glm::vec2(540.0f, 960.0f));

  // A dragged card takes the finger's screen position as its own position.
  card.Object().SetPosition({300.0f, 500.0f, 0.0f});
  EXPECT_VEC2_NEAR(card.GetWidget().ScreenRect().Center(), glm::vec2(300.0f, 500.0f));
  // Moving the transform is carried back into the anchored position: 300 - 540 = -240 and 500 -
  // 960 = -460.
  EXPECT_VEC2_NEAR(card.GetWidget().AnchoredPosition(), glm::vec2(-240.0f, -460.0f));

  scene.SetScreenSize({1080.0f, 2340.0f});
  Frame();
  // The canvas centre is now at y = 1170, so the card goes to 710: the anchored position is kept,
  // not the screen position.
  EXPECT_VEC2_NEAR(card.GetWidget().ScreenRect().Center(), glm::vec2(300.0f, 1170.0f - 460.0f));
  EXPECT_VEC2_NEAR(card.GetWidget().AnchoredPosition(), glm::vec2(-240.0f, -460.0f));
}

TEST_F(CanvasLayoutTest, ReparentingKeepsTheWorldPositionOrTheAnchoredPositionAsAsked) {
  Widget& left = scene.CreateObject("Left", &CanvasObject()).AddComponent<Widget>();
  // Anchored to the middle of the left edge, so its centre comes to 200, 960.
  left.SetAnchors({0.0f, 0.5f});
  left.SetAnchoredPosition({200.0f, 0.0f});
  Widget& right = scene.CreateObject("Right", &CanvasObject()).AddComponent<Widget>();
  right.SetAnchors({1.0f, 0.5f});
  right.SetAnchoredPosition({-200.0f, 0.0f});
  right.SetSizeDelta({300.0f, 300.0f});
  auto& coin = AddImage("Coin", left.Object(), {10.0f, 20.0f}, {50.0f, 50.0f});
  coin.GetWidget().SetAnchors({0.0f, 0.0f});  // off the bottom-left corner of its parent
  Frame();
  const glm::vec2 before = coin.GetWidget().ScreenRect().Center();
  // The parent keeps its default size of 100 by 100, so its corner lies 50 from its centre and the
  // coin comes to 160, 930.
  EXPECT_VEC2_NEAR(before, glm::vec2(200.0f - 50.0f + 10.0f, 960.0f - 50.0f + 20.0f));

  coin.Object().SetParent(&right.Object(), true);
  Frame();
  EXPECT_VEC2_NEAR(coin.GetWidget().ScreenRect().Center(), before);

  coin.Object().SetParent(&left.Object(), false);
  // Set again because the move that kept the world position changed it: 160, 930 is -570, 120 from
  // right's corner at 730, 810.
  coin.GetWidget().SetAnchoredPosition({10.0f, 20.0f});
  EXPECT_VEC2_NEAR(coin.GetWidget().ScreenRect().Center(), before);
  coin.Object().SetParent(&right.Object(), false);
  Frame();
  EXPECT_VEC2_NEAR(coin.GetWidget().AnchoredPosition(), glm::vec2(10.0f, 20.0f));
  // The same offset, now from right's corner: 730 + 10 and 810 + 20.
  EXPECT_VEC2_NEAR(coin.GetWidget().ScreenRect().Center(), glm::vec2(880.0f - 150.0f + 10.0f, 960.0f - 150.0f + 20.0f));
}

TEST_F(CanvasLayoutTest, AWorldCanvasSitsAtItsObjectAtItsPixelsPerUnit) {
  engine::SceneObject& desk = scene.CreateObject("Desk");
  desk.SetPosition({10.0f, 0.0f, 5.0f});
  engine::SceneObject& labelObject = scene.CreateObject("DeskLabel", &desk);
  labelObject.SetLocalPosition({0.0f, 2.0f, 0.0f});
  Canvas& world = labelObject.AddComponent<Canvas>();
  // 200 by 100 pixels at 100 per unit is 2 by 1 world units, centred on the label at 10, 2, 5.
  world.SetWorldSpace({200.0f, 100.0f}, 100.0f);
  Widget& fill = scene.CreateObject("Fill", &labelObject).AddComponent<Widget>();
  fill.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  fill.SetSizeDelta({0.0f, 0.0f});
  Frame();

  const auto corners = fill.WorldCorners();
  // Corner 0 is the bottom left and corner 2 the top right.
  EXPECT_NEAR(glm::distance(corners[0], glm::vec3(9.0f, 1.5f, 5.0f)), 0.0f, 1e-5f);
  EXPECT_NEAR(glm::distance(corners[2], glm::vec3(11.0f, 2.5f, 5.0f)), 0.0f, 1e-5f);

  // Turned half a turn about y (as a billboard might be), the corners follow.
  labelObject.SetLocalRotation(glm::angleAxis(glm::pi<float>(), glm::vec3(0.0f, 1.0f, 0.0f)));
  // The half turn mirrors x about 10, so 9 becomes 11 while y stays.
  EXPECT_NEAR(glm::distance(fill.WorldCorners()[0], glm::vec3(11.0f, 1.5f, 5.0f)), 0.0f, 1e-5f);
  // Without a camera the canvas cannot be measured on screen.
  EXPECT_FALSE(fill.ScreenCorners().has_value());
  EXPECT_EQ(fill.ScreenRect(), Rect{});
}

// A canvas lays out and lists its graphics again only when something below it
// changed: whatever changes, the next frame shows it, in the raw transforms
// (which only the layout pass keeps up to date) and in the drawn graphics.
TEST_F(CanvasLayoutTest, AQuietCanvasStillFollowsEveryKindOfChange) {
  Widget& panel = scene.CreateObject("Panel", &CanvasObject()).AddComponent<Widget>();
  panel.SetSizeDelta({400.0f, 400.0f});
  auto& badge = AddImage("Badge", panel.Object(), {0.0f, 0.0f}, {50.0f, 50.0f});
  badge.GetWidget().SetAnchors({1.0f, 1.0f});  // pinned to the panel's top-right corner
  auto& label = AddImage("Label", panel.Object(), {0.0f, 0.0f}, {50.0f, 50.0f});
  for (int frame = 0; frame < 3; ++frame) Frame();
  const auto raw = [&] { return glm::vec2(badge.Object().Position()); };
  const auto drawn = [&] { return canvas->DrawnGraphics(); };
  EXPECT_VEC2_NEAR(raw(), glm::vec2(740.0f, 1160.0f));
  EXPECT_EQ(drawn(), (std::vector<engine::ui::Graphic*>{&badge, &label}));

  panel.SetSizeDelta({600.0f, 400.0f});
  Frame();
  EXPECT_VEC2_NEAR(raw(), glm::vec2(840.0f, 1160.0f));
  panel.SetPivot({0.0f, 0.5f});
  Frame();
  EXPECT_VEC2_NEAR(raw(), glm::vec2(1140.0f, 1160.0f));
  scene.SetScreenSize({1080.0f, 2340.0f});
  Frame();
  EXPECT_VEC2_NEAR(raw(), glm::vec2(1140.0f, 1370.0f));

  label.SetEnabled(false);
  Frame();
  EXPECT_EQ(drawn(), (std::vector<engine::ui::Graphic*>{&badge}));
  label.SetEnabled(true);
  badge.Object().SetActive(false);
  Frame();
  EXPECT_EQ(drawn(), (std::vector<engine::ui::Graphic*>{&label}));
  badge.Object().SetActive(true);
  badge.Object().SetParent(nullptr);
  auto& added = label.Object().AddComponent<engine::ui::Text>();
  Frame();
  EXPECT_EQ(drawn(), (std::vector<engine::ui::Graphic*>{&label, &added}));
  scene.Destroy(label.Object());
  EXPECT_TRUE(drawn().empty());
}

// A size is kept between changes, and any change on the way up to the
// canvas, or of the screen, shows in the next answer, frame or no frame.
TEST_F(CanvasLayoutTest, ASizeFollowsEveryChangeOnItsWayUpAtOnce) {
  Widget& panel = scene.CreateObject("Panel", &CanvasObject()).AddComponent<Widget>();
  panel.SetSizeDelta({400.0f, 400.0f});
  Widget& strip = scene.CreateObject("Strip", &panel.Object()).AddComponent<Widget>();
  strip.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});  // the panel's width, less a margin
  strip.SetSizeDelta({-20.0f, 50.0f});
  Frame();
  EXPECT_VEC2_NEAR(strip.Size(), glm::vec2(380.0f, 50.0f));
  panel.SetSizeDelta({600.0f, 400.0f});
  EXPECT_VEC2_NEAR(strip.Size(), glm::vec2(580.0f, 50.0f));
  panel.SetAnchors({0.0f, 0.5f}, {1.0f, 0.5f});  // across the canvas, and 600 more
  EXPECT_VEC2_NEAR(strip.Size(), glm::vec2(1660.0f, 50.0f));
  scene.SetScreenSize({2160.0f, 1920.0f});
  EXPECT_VEC2_NEAR(strip.Size(), glm::vec2(2740.0f, 50.0f));
  Widget& tile = scene.CreateObject("Tile", &CanvasObject()).AddComponent<Widget>();
  tile.SetSizeDelta({100.0f, 100.0f});
  strip.Object().SetParent(&tile.Object());
  EXPECT_VEC2_NEAR(strip.Size(), glm::vec2(80.0f, 50.0f));
}
