#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFixture.h"

using engine::ui::Canvas;
using engine::ui::PointerEventData;
using engine::ui::Widget;

namespace {

// Cuts off the fraction, so the trace compares whole pixels.
std::string Point(glm::vec2 p) {
  return std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
}

// Writes down every pointer event it receives.
class PointerRecorder : public engine::Component,
                        public engine::ui::PointerDownHandler,
                        public engine::ui::PointerUpHandler,
                        public engine::ui::PointerClickHandler,
                        public engine::ui::BeginDragHandler,
                        public engine::ui::DragHandler,
                        public engine::ui::EndDragHandler {
 public:
  // Holds a pointer to the caller's list, so several recorders can write into one trace and the
  // order between objects is kept.
  explicit PointerRecorder(std::vector<std::string>& trace) : _trace(&trace) {}
  void OnPointerDown(const PointerEventData& e) override { Write("down", e); }
  void OnPointerUp(const PointerEventData& e) override { Write("up", e); }
  void OnPointerClick(const PointerEventData& e) override { Write("click", e); }
  void OnBeginDrag(const PointerEventData& e) override { Write("begin", e); }
  void OnDrag(const PointerEventData& e) override { Write("drag", e); }
  void OnEndDrag(const PointerEventData& e) override { Write("end", e); }

 private:
  void Write(const std::string& what, const PointerEventData& e) {
    // For example "Card.drag 530,900 d25,0 p500,900": object and event, position, movement since
    // the last position, and where the press began.
    _trace->push_back(Object().Name() + "." + what + " " + Point(e.position) + " d" + Point(e.delta) + " p" +
                      Point(e.pressPosition));
  }
  std::vector<std::string>* _trace;
};

class EventSystemTest : public UiFixture {
 protected:
  // Keeps the order of RaycastAll, which puts the topmost widget first.
  std::vector<std::string> HitNames(glm::vec2 at) const {
    std::vector<std::string> names;
    for (const Widget* widget : events->RaycastAll(at)) names.push_back(widget->Object().Name());
    return names;
  }
  std::vector<std::string> trace;
};

using Strings = std::vector<std::string>;

}  // namespace

TEST_F(EventSystemTest, TheTopmostRaycastTargetIsHitFirst) {
  auto& back = AddImage("Back", CanvasObject(), {0.0f, 0.0f}, {600.0f, 600.0f});
  // Front covers x from 440 to 840 and Back from 240 to 840, so x = 290 meets Back alone.
  auto& front = AddImage("Front", CanvasObject(), {100.0f, 0.0f}, {400.0f, 400.0f});
  auto& icon = AddImage("Icon", front.Object(), {0.0f, 0.0f}, {100.0f, 100.0f});
  auto& label = scene.CreateObject("Label", &front.Object()).AddComponent<engine::ui::Text>();
  label.GetWidget().SetSizeDelta({400.0f, 400.0f});
  Frame();
  const glm::vec2 centre{640.0f, 960.0f};

  EXPECT_EQ(HitNames(centre), (Strings{"Icon", "Front", "Back"}));  // the label is no raycast target
  EXPECT_EQ(HitNames({290.0f, 960.0f}), (Strings{"Back"}));         // outside Front, inside Back
  EXPECT_EQ(HitNames({100.0f, 100.0f}), Strings{});

  icon.SetRaycastTarget(false);
  // Hiding the object takes its children along, while the disabled image further down leaves them
  // active.
  front.Object().SetActive(false);
  EXPECT_EQ(HitNames(centre), (Strings{"Back"}));
  front.Object().SetActive(true);
  front.SetEnabled(false);
  EXPECT_EQ(HitNames(centre), (Strings{"Back"}));
  back.Object().SetActive(false);
  label.SetRaycastTarget(true);
  // Front's image is still disabled, yet its child can be hit, because the object itself is
  // active.
  EXPECT_EQ(HitNames(centre), (Strings{"Label"}));
}

TEST_F(EventSystemTest, HigherSortOrderCanvasesAreHitFirstAndScreenCanvasesBeforeWorldOnes) {
  Canvas& world = scene.CreateObject("WorldCanvas").AddComponent<Canvas>();
  world.SetWorldSpace({1080.0f, 1920.0f}, 1.0f);
  world.SetWorldCamera([](const glm::vec3& p) { return glm::vec3(p.x + 540.0f, p.y + 960.0f, 10.0f); });
  world.SetSortOrder(5);
  AddImage("InWorld", world.Object(), {0.0f, 0.0f}, {100.0f, 100.0f});
  AddImage("Low", CanvasObject(), {0.0f, 0.0f}, {100.0f, 100.0f});
  Canvas& popup = scene.CreateObject("Popup").AddComponent<Canvas>();
  popup.SetSortOrder(1);
  AddImage("High", popup.Object(), {0.0f, 0.0f}, {100.0f, 100.0f});
  Frame();

  EXPECT_EQ(HitNames({540.0f, 960.0f}), (Strings{"High", "Low", "InWorld"}));
  const std::vector<Canvas*> drawOrder = scene.Canvases().Active();
  EXPECT_EQ(drawOrder, (std::vector<Canvas*>{&world, canvas, &popup}));
}

// The draw order is kept between frames: each change that decides it must show at the next look.
TEST_F(EventSystemTest, TheDrawOrderFollowsEveryChangeOfTheCanvases) {
  engine::SceneObject& holder = scene.CreateObject("Holder");
  Canvas& popup = scene.CreateObject("Popup", &holder).AddComponent<Canvas>();
  popup.SetSortOrder(1);
  Frame();
  using Order = std::vector<Canvas*>;
  EXPECT_EQ(scene.Canvases().Active(), (Order{canvas, &popup}));

  popup.SetSortOrder(-1);
  EXPECT_EQ(scene.Canvases().Active(), (Order{&popup, canvas}));
  holder.SetActive(false);
  EXPECT_EQ(scene.Canvases().Active(), (Order{canvas}));
  holder.SetActive(true);
  canvas->SetEnabled(false);
  EXPECT_EQ(scene.Canvases().Active(), (Order{&popup}));
  canvas->SetEnabled(true);
  popup.SetWorldSpace({100.0f, 100.0f}, 1.0f);
  popup.SetSortOrder(5);
  EXPECT_EQ(scene.Canvases().Active(), (Order{&popup, canvas}));
  Canvas& late = scene.CreateObject("Late").AddComponent<Canvas>();
  EXPECT_EQ(scene.Canvases().Active(), (Order{&popup, canvas, &late}));
  scene.Destroy(holder);
  EXPECT_EQ(scene.Canvases().Active(), (Order{canvas, &late}));
  Frame();
  scene.Destroy(late.Object());
  Frame();
  EXPECT_EQ(scene.Canvases().Active(), (Order{canvas}));
}

TEST_F(EventSystemTest, ATapIsDownUpAndClickOnTheWidgetUnderIt) {
  auto& card = AddImage("Card", CanvasObject(), {0.0f, 0.0f}, {200.0f, 200.0f});
  card.Object().AddComponent<PointerRecorder>(trace);
  // The press lands on the child and goes up to the first object that takes it.
  AddImage("Background", card.Object(), {0.0f, 0.0f}, {200.0f, 200.0f});
  Frame();

  Tap({550.0f, 970.0f});
  // No line names Background, although it covers the card: it has no handler, so its parent's
  // recorder gets the events.
  EXPECT_EQ(trace, (Strings{"Card.down 550,970 d0,0 p550,970", "Card.up 550,970 d0,0 p550,970",
                            "Card.click 550,970 d0,0 p550,970"}));
}

TEST_F(EventSystemTest, ADragBeginsPastTheThresholdAndReportsEveryMove) {
  auto& card = AddImage("Card", CanvasObject(), {0.0f, 0.0f}, {200.0f, 200.0f});
  card.Object().AddComponent<PointerRecorder>(trace);
  Frame();

  Down({500.0f, 900.0f});
  Move({505.0f, 900.0f});  // 5 px: still a press
  // 30 px from the press but 25 from the last position: the delta counts from the move to 505,
  // which sent no event. The begin and the first drag both come from this one move.
  Move({530.0f, 900.0f});
  Move({560.0f, 920.0f});
  Frame();               // the finger rests: no event
  Up({560.0f, 920.0f});  // released away from where the drag began: no click either
  EXPECT_EQ(trace, (Strings{
                       "Card.down 500,900 d0,0 p500,900",
                       "Card.begin 530,900 d25,0 p500,900",
                       "Card.drag 530,900 d25,0 p500,900",
                       "Card.drag 560,920 d30,20 p500,900",
                       "Card.up 560,920 d0,0 p500,900",
                       "Card.end 560,920 d0,0 p500,900",
                   }));
  // The release has to clear the drag state as well as send the end.
  EXPECT_FALSE(events->IsDragging());
}

TEST_F(EventSystemTest, TheDragThresholdScalesWithTheCanvas) {
  scene.SetScreenSize({1920.0f, 1080.0f});  // 0.5625 pixels per reference unit: 5.6 px
  auto& card = AddImage("Card", CanvasObject(), {0.0f, 0.0f}, {200.0f, 200.0f});
  card.Object().AddComponent<PointerRecorder>(trace);
  Frame();
  Down({960.0f, 540.0f});
  // The threshold is 10 reference units, 10 * 0.5625 = 5.625 px here, so 5 px is too short and 6
  // px is enough.
  Move({965.0f, 540.0f});
  EXPECT_FALSE(events->IsDragging());
  Move({966.0f, 540.0f});
  EXPECT_TRUE(events->IsDragging());
}

TEST_F(EventSystemTest, ACancelledTouchEndsTheDragAndClicksNothing) {
  auto& card = AddImage("Card", CanvasObject(), {0.0f, 0.0f}, {200.0f, 200.0f});
  card.Object().AddComponent<PointerRecorder>(trace);
  Frame();
  Down({540.0f, 960.0f});
  // Cancelled before a drag: the card gets its up, so it is not left pressed, but no click,
  // although the finger never left it.
  scene.GetInput().FingerCancelled(0);
  Frame();
  Down({540.0f, 960.0f});
  Move({600.0f, 960.0f});
  // With a drag under way the cancel sends up and then end, at the last known position and with no
  // movement.
  scene.GetInput().FingerCancelled(0);
  Frame();
  EXPECT_EQ(trace, (Strings{"Card.down 540,960 d0,0 p540,960", "Card.up 540,960 d0,0 p540,960",
                            "Card.down 540,960 d0,0 p540,960", "Card.begin 600,960 d60,0 p540,960",
                            "Card.drag 600,960 d60,0 p540,960", "Card.up 600,960 d0,0 p540,960",
                            "Card.end 600,960 d0,0 p540,960"}));
}

TEST_F(EventSystemTest, OnlyTheFirstFingerIsFollowed) {
  auto& card = AddImage("Card", CanvasObject(), {0.0f, 0.0f}, {200.0f, 200.0f});
  card.Object().AddComponent<PointerRecorder>(trace);
  Frame();
  // This finger holds the event system although it hit nothing, so the order of the presses
  // decides who is followed, not what lies beneath.
  Down({100.0f, 100.0f}, 1);  // first finger on empty screen
  Down({540.0f, 960.0f}, 2);  // second finger on the card: ignored
  // Lifted while the first finger is still down, which must not send an event either.
  Up({540.0f, 960.0f}, 2);
  Up({100.0f, 100.0f}, 1);
  EXPECT_TRUE(trace.empty());
}

TEST_F(EventSystemTest, AHiddenDraggedObjectGetsItsEndAndADestroyedOneNothing) {
  auto& card = AddImage("Card", CanvasObject(), {0.0f, 0.0f}, {200.0f, 200.0f});
  card.Object().AddComponent<PointerRecorder>(trace);
  auto& other = AddImage("Other", CanvasObject(), {0.0f, -400.0f}, {200.0f, 200.0f});
  other.Object().AddComponent<PointerRecorder>(trace);
  Frame();

  Down({540.0f, 960.0f});
  Move({600.0f, 960.0f});
  card.Object().SetActive(false);
  // This frame finds the dragged object hidden and ends the drag. The Up after it has nothing left
  // to report, so the end stays last in the trace.
  Frame();
  Up({600.0f, 960.0f});
  EXPECT_EQ(trace.back(), "Card.end 600,960 d0,0 p540,960");

  trace.clear();
  Down({540.0f, 560.0f});
  scene.Destroy(other.Object());
  // The object is gone by the time the finger lifts, so its down remains the only entry: neither
  // an up nor a click is sent.
  Frame();
  Up({540.0f, 560.0f});
  EXPECT_EQ(trace, (Strings{"Other.down 540,560 d0,0 p540,560"}));
}

TEST_F(EventSystemTest, PointerOverWidgetFollowsTheMouseOrAGivenFinger) {
  AddImage("Panel", CanvasObject(), {0.0f, 0.0f}, {200.0f, 200.0f});
  auto& label = scene.CreateObject("Label", &CanvasObject()).AddComponent<engine::ui::Text>();
  label.GetWidget().SetAnchoredPosition({0.0f, 500.0f});
  Frame();

  // Without a finger id the query uses the mouse position; Panel spans x from 440 to 640 and y
  // from 860 to 1060.
  scene.GetInput().MouseMoved({540.0f, 960.0f});
  Frame();
  EXPECT_TRUE(events->IsPointerOverWidget());
  // Text is no raycast target unless told to be, so the label does not count as a widget under the
  // pointer.
  scene.GetInput().MouseMoved({540.0f, 1460.0f});  // over the label only
  Frame();
  EXPECT_FALSE(events->IsPointerOverWidget());

  Down({540.0f, 1000.0f}, 3);  // a finger moves the mouse position too
  EXPECT_TRUE(events->IsPointerOverWidget());
  EXPECT_TRUE(events->IsPointerOverWidget(3));
  // Finger 4 was never put down, which counts as being over nothing.
  EXPECT_FALSE(events->IsPointerOverWidget(4));
}

TEST_F(EventSystemTest, AWorldSpaceWidgetIsHitThroughItsCamera) {
  engine::SceneObject& holder = scene.CreateObject("Holder");
  Canvas& world = holder.AddComponent<Canvas>();
  // That is 2 by 1 world units, which the camera below turns into 200 by 100 pixels around 540,
  // 960.
  world.SetWorldSpace({200.0f, 100.0f}, 100.0f);
  // A camera looking down -z from z = 10, 100 pixels per world unit, centred on the screen.
  world.SetWorldCamera(
      [](const glm::vec3& p) { return glm::vec3(540.0f + p.x * 100.0f, 960.0f + p.y * 100.0f, 10.0f - p.z); });
  auto& panel = scene.CreateObject("Label", &holder).AddComponent<engine::ui::Image>();
  panel.GetWidget().SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  panel.GetWidget().SetSizeDelta({0.0f, 0.0f});
  int clicks = 0;
  panel.Object().AddComponent<engine::ui::Button>().OnClick().Subscribe([&] { ++clicks; });
  Frame();

  EXPECT_VEC2_NEAR(panel.GetWidget().ScreenRect().min, glm::vec2(440.0f, 910.0f));
  EXPECT_VEC2_NEAR(panel.GetWidget().ScreenRect().max, glm::vec2(640.0f, 1010.0f));
  // 10 px inside the top-right corner; the next tap lies 10 px beyond the right edge at 640 and
  // must not click.
  Tap({630.0f, 1000.0f});
  Tap({650.0f, 960.0f});
  EXPECT_EQ(clicks, 1);

  // The depth becomes 10 - 20 = -10 while x and y still project to 540, 960, so only the depth
  // keeps the tap from landing.
  holder.SetPosition({0.0f, 0.0f, 20.0f});  // behind the camera
  Tap({540.0f, 960.0f});
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(events->IsPointerOverWidget());
}
