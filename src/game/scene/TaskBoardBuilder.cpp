#include "game/scene/TaskBoardBuilder.h"

#include <array>
#include <cctype>
#include <string>

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "game/cues/CardReturnFlight.h"
#include "game/domain/TaskColor.h"
#include "game/look/Palette.h"
#include "game/look/WidgetKit.h"
#include "game/scene/CardTrayFit.h"
#include "game/scene/TaskCardNames.h"
#include "game/tasks/DragTaskEvent.h"
#include "game/tasks/TaskDataUI.h"
#include "game/tasks/TaskManagerUI.h"

namespace officescene {

namespace {

using engine::ui::Sprite;

constexpr glm::vec2 kCardSize{245.0f, 270.0f};
constexpr float kStripWidth = 1080.0f;
constexpr float kStripHeight = 300.0f;
constexpr float kStripPadding = 20.0f;
constexpr float kCardCorner = 34.0f;
// Between the cards of a crowded tray, and at its ends: the least that still
// shows every card whole with its name at a readable size.
constexpr float kTightGap = 6.0f;

// Each colour has a shape of its own beside its name, so that the cards tell
// apart without their colours: a disc, a square, a star, a ring, an arrow, a
// cross and a bar, in the order of the colours (green to black).
struct Mark {
  Sprite sprite;
  glm::vec2 size;
};
constexpr std::array<Mark, TaskDataUI::ColorCount> kMarks{{
    {Sprite::Circle, {38.0f, 38.0f}},
    {Sprite::None, {34.0f, 34.0f}},
    {Sprite::Star, {46.0f, 46.0f}},
    {Sprite::Ring, {42.0f, 42.0f}},
    {Sprite::ArrowUp, {42.0f, 42.0f}},
    {Sprite::Close, {38.0f, 38.0f}},
    {Sprite::Bar, {44.0f, 20.0f}},
}};
// The mark's room at the left of the name's row.
constexpr float kMarkRoom = 52.0f;

// Stretches a widget of the card's face, placed `at`, across its parent,
// `inset` narrower than it: the face follows the card's width when a
// crowded tray narrows it.
engine::ui::Widget& Across(engine::ui::Widget& widget, const Placement& at, float inset) {
  widget.SetAnchors({0.0f, at.anchor.y}, {1.0f, at.anchor.y});
  widget.SetSizeDelta({-inset, at.size.y});
  widget.SetAnchoredPosition(at.position);
  return widget;
}

std::string UpperCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

TaskManagerUI& TaskBoardBuilder::Build(engine::SceneObject& canvas, EmployeeInstanceManager& roster,
                                       bool reducedMotion) {
  // A soft tray under the cards; the strip itself holds nothing but cards.
  // The tray takes the pointer: a finger that misses a card neither pans the office nor taps a desk.
  engine::ui::Image& tray =
      WidgetKit::Image(canvas, "TaskTray", Sprite::Panel, Palette::Scrim,
                       {{0.5f, 0.0f}, {0.0f, -40.0f}, {kStripWidth, kStripHeight + 64.0f}, {0.5f, 0.0f}});
  tray.SetCornerRadius(48.0f);
  tray.SetRaycastTarget(true);
  engine::ui::Widget& strip =
      WidgetKit::Group(canvas, "TaskStrip", {{0.5f, 0.0f}, {0.0f, 24.0f}, {kStripWidth, kStripHeight}, {0.5f, 0.0f}});
  auto& layout = strip.Object().AddComponent<engine::ui::LayoutGroup>();
  layout.SetPadding(kStripPadding);
  layout.SetSpacing(kStripPadding);
  strip.Object().AddComponent<TaskCardNames>();
  auto& fit = strip.Object().AddComponent<CardTrayFit>();
  fit._tray = &tray.GetWidget();
  fit._layout = &layout;
  fit._width = kStripWidth;
  fit._cardWidth = kCardSize.x;
  fit._gap = kStripPadding;
  fit._tightGap = kTightGap;

  auto& board = canvas.GetScene().CreateObject("TaskBoard").AddComponent<TaskManagerUI>();
  board._taskCount = TaskCount;
  board._taskPrefab = [reducedMotion](engine::Scene& scene) -> engine::SceneObject& {
    return BuildCard(scene, reducedMotion);
  };
  board._taskParent = &strip.Object();
  board._employeeInstanceManager = &roster;
  return board;
}

engine::SceneObject& TaskBoardBuilder::BuildCard(engine::Scene& scene, bool reducedMotion) {
  engine::SceneObject& card = scene.CreateObject("TaskCard");
  // The card's own image is an invisible hit area that takes the finger.
  auto& hit = card.AddComponent<engine::ui::Image>();
  hit.SetColor(glm::vec4(0.0f));
  hit.GetWidget().SetSizeDelta(kCardSize);
  auto& view = card.AddComponent<TaskDataUI>();
  auto& drag = card.AddComponent<DragTaskEvent>();
  drag._taskDataUI = &view;
  // Its face: the shadow, the task's colour and name, the income.
  const Placement whole{{0.5f, 0.5f}, {0.0f, 0.0f}, kCardSize};
  engine::SceneObject& look = Across(WidgetKit::Group(card, {}, whole), whole, 0.0f).Object();
  engine::ui::Image& shadow = WidgetKit::Image(look, {}, Sprite::Panel, Palette::DropShadow, whole);
  shadow.SetCornerRadius(kCardCorner);
  Across(shadow.GetWidget(), whole, 0.0f);
  auto& flight = card.AddComponent<CardReturnFlight>();
  flight._drag = &drag;
  flight._face = &look;
  flight._reducedMotion = reducedMotion;

  // A face and a name for each colour; the card shows one pair.
  const Placement facePlace{{0.5f, 0.5f}, {0.0f, 6.0f}, kCardSize};
  const Placement typePlace{{0.5f, 1.0f}, {kMarkRoom / 2, -42.0f}, {kCardSize.x - 20.0f - kMarkRoom, 56.0f}};
  for (std::size_t color = 0; color < TaskDataUI::ColorCount; ++color) {
    engine::ui::Image& face = WidgetKit::Image(look, {}, Sprite::Panel, Palette::TaskColors()[color], facePlace);
    face.SetCornerRadius(kCardCorner);
    Across(face.GetWidget(), facePlace, 0.0f);
    const glm::vec4& ink = Palette::TaskNameInk()[color];
    engine::ui::Text& type = WidgetKit::Fit(WidgetKit::Label(
        look, "TaskCardType", UpperCase(TaskColorName(static_cast<TaskColor>(color))), 38.0f, ink, typePlace));
    Across(type.GetWidget(), typePlace, kCardSize.x - typePlace.size.x);
    type.SetAlignment(engine::ui::HorizontalAlign::Left, engine::ui::VerticalAlign::Middle);
    WidgetKit::Image(type.Object(), "TaskCardShape", kMarks[color].sprite, ink,
                     {{0.0f, 0.5f}, {-kMarkRoom / 2, 0.0f}, kMarks[color].size});
    face.Object().SetActive(false);
    type.Object().SetActive(false);
    view._taskInfo[color].background = &face.Object();
    view._taskInfo[color].textType = &type.Object();
  }
  // The income on a white panel over the face, one label for every colour;
  // the coin keeps to the panel's left end, the income takes the rest.
  const Placement payPlace{{0.5f, 0.0f}, {0.0f, 18.0f}, {kCardSize.x - 24.0f, 168.0f}, {0.5f, 0.0f}};
  engine::ui::Image& pay = WidgetKit::Image(look, {}, Sprite::Panel, Palette::Paper, payPlace);
  pay.SetCornerRadius(26.0f);
  Across(pay.GetWidget(), payPlace, kCardSize.x - payPlace.size.x);
  WidgetKit::Image(pay.Object(), {}, Sprite::Coin, Palette::White,
                   {{0.0f, 0.5f}, {payPlace.size.x / 2 - 74.0f, 0.0f}, {56.0f, 56.0f}});
  const Placement incomePlace{{0.5f, 0.5f}, {26.0f, 0.0f}, {150.0f, 80.0f}};
  engine::ui::Text& income =
      WidgetKit::Fit(WidgetKit::Label(pay.Object(), "TaskCardIncome", "", 60.0f, Palette::Ink, incomePlace));
  Across(income.GetWidget(), incomePlace, payPlace.size.x - incomePlace.size.x);
  for (TaskDataUI::TaskInfo& entry : view._taskInfo) entry.incomeText = &income;
  return card;
}

}  // namespace officescene
