/*
 * Presses, slides and releases a finger over buttons and checks which click handlers ran and how
 * the button looks meanwhile. The fixture places two buttons whose handlers append a name to one
 * list, so a test compares that list with the clicks it expects, in order. Later tests change the
 * handlers at run time and let a draggable parent take the press over from a button.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiFixture.h"

using engine::ui::Button;

namespace {

class ButtonTest : public UiFixture {
 protected:
  // The canvas centre is 540, 960, so the offset of -400 puts upgrade's centre at y = 560.
  ButtonTest() : pay(AddButton("Pay", {0.0f, 0.0f})), upgrade(AddButton("Upgrade", {0.0f, -400.0f})) {
    pay.OnClick().Subscribe([this] { clicks.push_back("pay"); });
    upgrade.OnClick().Subscribe([this] { clicks.push_back("upgrade"); });
    Frame();
  }
  Button& AddButton(const std::string& name, glm::vec2 at) {
    // The object already has an image when the button is added, and the button uses it as its
    // target graphic.
    return AddImage(name, CanvasObject(), at, {300.0f, 150.0f}).Object().AddComponent<Button>();
  }

  const glm::vec2 payCentre{540.0f, 960.0f};
  const glm::vec2 upgradeCentre{540.0f, 560.0f};
  Button& pay;
  Button& upgrade;
  std::vector<std::string> clicks;
};

using Strings = std::vector<std::string>;

}  // namespace

TEST_F(ButtonTest, AClickNeedsPressAndReleaseOnTheSameButton) {
  Tap(payCentre);
  EXPECT_EQ(clicks, Strings{"pay"});

  // Pressed on one button and released on the other: neither is clicked.
  Down(payCentre);
  Up(upgradeCentre);
  Down(upgradeCentre);
  // This point is pay's centre, 560 + 400 = 960, yet pay gets nothing and upgrade keeps its press,
  // as no object here handles drags.
  Move(upgradeCentre + glm::vec2(0.0f, 400.0f));  // slides off and past the threshold...
  Move(upgradeCentre);                            // ...and back before letting go
  Up(upgradeCentre);
  Down({100.0f, 100.0f});
  Up(payCentre);
  EXPECT_EQ(clicks, (Strings{"pay", "upgrade"}));
}

TEST_F(ButtonTest, ANonInteractableButtonTakesNoClicksAndLooksDisabled) {
  const glm::vec4 normal{1.0f}, pressed{0.5f, 0.5f, 0.5f, 1.0f}, disabled{0.3f, 0.3f, 0.3f, 0.5f};
  pay.SetTints(normal, pressed, disabled);
  auto* image = pay.TargetGraphic();
  ASSERT_NE(image, nullptr);
  image->SetColor({1.0f, 0.5f, 0.0f, 1.0f});

  pay.SetInteractable(false);
  Tap(payCentre);
  EXPECT_TRUE(clicks.empty());
  // Tint times colour, channel by channel: 0.3 * 1, 0.3 * 0.5, 0.3 * 0 and 0.5 * 1.
  EXPECT_EQ(image->DrawColor(), (glm::vec4{0.3f, 0.15f, 0.0f, 0.5f}));

  pay.SetInteractable(true);
  // The normal tint is all ones, so the colour comes through unchanged.
  EXPECT_EQ(image->DrawColor(), image->Color());
  Tap(payCentre);
  EXPECT_EQ(clicks, Strings{"pay"});
}

TEST_F(ButtonTest, TheButtonLooksPressedOnlyWhileHeld) {
  engine::ui::Graphic* image = pay.TargetGraphic();
  Down(payCentre);
  EXPECT_TRUE(pay.IsPressed());
  EXPECT_EQ(image->StateTint(), (glm::vec4{0.8f, 0.8f, 0.8f, 1.0f}));
  EXPECT_FLOAT_EQ(pay.Object().LocalScale().x, 0.95f);
  Up(payCentre);
  EXPECT_FALSE(pay.IsPressed());
  EXPECT_EQ(image->StateTint(), glm::vec4(1.0f));
  EXPECT_EQ(pay.Object().LocalScale(), glm::vec3(1.0f));

  // Hidden while held (a panel closes): it lets go and is its normal size when shown again.
  Down(payCentre);
  pay.Object().SetActive(false);
  Frame();
  pay.Object().SetActive(true);
  EXPECT_EQ(pay.Object().LocalScale(), glm::vec3(1.0f));
  // The finger comes up over a visible button, but the press ended when the button was hidden, so
  // no click follows.
  Up(payCentre);
  EXPECT_EQ(clicks, Strings{"pay"});  // the first press only
}

TEST_F(ButtonTest, RunTimeBindingsCanBeRemovedOneByOneOrAllAtOnce) {
  int extra = 0;
  const auto token = pay.OnClick().Subscribe([&] { ++extra; });
  Tap(payCentre);
  pay.OnClick().Unsubscribe(token);
  Tap(payCentre);
  EXPECT_EQ(extra, 1);
  EXPECT_EQ(clicks, (Strings{"pay", "pay"}));

  // Rebinding on every showing of a panel must not stack up handlers.
  for (int showing = 0; showing < 3; ++showing) {
    // This also removes the handler the fixture subscribed, so "upgrade" is not among the clicks
    // below.
    upgrade.OnClick().UnsubscribeAll();
    upgrade.OnClick().Subscribe([this] { clicks.push_back("level up"); });
  }
  upgrade.OnClick().Unsubscribe(token);  // an old token removes nothing new
  clicks.clear();
  Tap(upgradeCentre);
  EXPECT_EQ(clicks, Strings{"level up"});
}

namespace {

// A card that can be dragged and carries a button.
class DragCounter : public engine::Component, public engine::ui::BeginDragHandler, public engine::ui::DragHandler {
 public:
  // A drag begins once however many moves it has, so this count tells whether the card took it
  // over.
  void OnBeginDrag(const engine::ui::PointerEventData&) override { ++begins; }
  void OnDrag(const engine::ui::PointerEventData&) override {}
  int begins = 0;
};

}  // namespace

TEST_F(ButtonTest, DraggingFromAButtonOnADraggableCardLetsTheButtonGo) {
  auto& card = AddImage("Card", CanvasObject(), {0.0f, 400.0f}, {400.0f, 400.0f});
  auto& drag = card.Object().AddComponent<DragCounter>();
  auto& info = AddImage("Info", card.Object(), {0.0f, 0.0f}, {100.0f, 100.0f}).Object().AddComponent<Button>();
  info.OnClick().Subscribe([this] { clicks.push_back("info"); });
  Frame();

  // The card's centre is at y = 960 + 400 = 1360, and the button sits in its middle.
  Down({540.0f, 1360.0f});
  EXPECT_TRUE(info.IsPressed());
  // 60 px is past the drag threshold, so the card receives the drag and the button loses its
  // press.
  Move({600.0f, 1360.0f});
  EXPECT_EQ(drag.begins, 1);
  EXPECT_FALSE(info.IsPressed());
  // Coming back over the button does not restore the press, unlike the slide with no drag handler
  // above.
  Move({540.0f, 1360.0f});
  Up({540.0f, 1360.0f});
  EXPECT_TRUE(clicks.empty());
}
