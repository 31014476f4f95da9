#include "game/scene/InfoPanelBuilder.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "game/cues/CueClips.h"
#include "game/cues/MissingCoinsTag.h"
#include "game/cues/PriceButtonLook.h"
#include "game/look/Palette.h"
#include "game/look/SheetKit.h"
#include "game/look/WidgetKit.h"
#include "game/scene/InfoPanelPortrait.h"
#include "game/scene/InfoPanelTaskTimes.h"
#include "game/ui/EmployeeInfoUI.h"

namespace officescene {

namespace {

using engine::ui::HorizontalAlign;
using engine::ui::Sprite;
using engine::ui::VerticalAlign;

// Tall enough to leave a strip between the word on Black tasks and the
// buttons, where a refused press shows the coins missing without covering
// a line.
constexpr float kHeight = 970.0f;
constexpr glm::vec2 kButtonSize{470.0f, 200.0f};

// Returns the same label, so that it can wrap a creating call.
engine::ui::Text& Left(engine::ui::Text& label) {
  label.SetAlignment(HorizontalAlign::Left, VerticalAlign::Middle);
  return label;
}

// A coin and a price on one line, centred at `y` in the button.
engine::ui::Text& PriceLine(engine::SceneObject& button, const std::string& name, float y) {
  // The coin spans -102 to -38 from the button's centre and the price box -30 to 150, which leaves
  // 8 between them.
  WidgetKit::Image(button, {}, Sprite::Coin, Palette::White, {{0.5f, 0.5f}, {-70.0f, y}, {64.0f, 64.0f}});
  return Left(WidgetKit::Fit(
      WidgetKit::Label(button, name, "", 54.0f, Palette::White, {{0.5f, 0.5f}, {60.0f, y}, {180.0f, 76.0f}})));
}

// The employee drawn flat in a round frame, as the desk shows them from
// above: hair behind the head, the shirt or jacket, and the level's tie,
// glasses or crown.
void BuildPortrait(engine::SceneObject& sheet, InfoPanelPortrait& portrait, EmployeeInfoUI& panel) {
  engine::SceneObject& frame = WidgetKit::Image(sheet, "InfoPortrait", Sprite::Circle, Palette::Carpet,
                                                {{0.0f, 1.0f}, {140.0f, -150.0f}, {200.0f, 200.0f}})
                                   .Object();
  portrait._hair =
      &WidgetKit::Image(frame, {}, Sprite::Circle, Palette::Ink, {{0.5f, 0.5f}, {0.0f, 34.0f}, {112.0f, 104.0f}});
  portrait._hairExtra =
      &WidgetKit::Image(frame, {}, Sprite::Circle, Palette::Ink, {{0.5f, 0.5f}, {0.0f, 84.0f}, {60.0f, 50.0f}});
  portrait._body =
      &WidgetKit::Image(frame, {}, Sprite::Panel, Palette::White, {{0.5f, 0.0f}, {0.0f, 34.0f}, {132.0f, 76.0f}});
  portrait._front =
      &WidgetKit::Image(frame, {}, Sprite::Panel, Palette::White, {{0.5f, 0.0f}, {0.0f, 40.0f}, {34.0f, 64.0f}});
  portrait._tie =
      &WidgetKit::Image(frame, {}, Sprite::Bar, Palette::Ink, {{0.5f, 0.0f}, {0.0f, 40.0f}, {14.0f, 56.0f}});
  portrait._head =
      &WidgetKit::Image(frame, {}, Sprite::Circle, Palette::White, {{0.5f, 0.5f}, {0.0f, 18.0f}, {96.0f, 96.0f}});
  portrait._glasses =
      &WidgetKit::Image(frame, {}, Sprite::Bar, Palette::Ink, {{0.5f, 0.5f}, {0.0f, 24.0f}, {80.0f, 18.0f}});
  portrait._crown =
      &WidgetKit::Image(frame, {}, Sprite::Star, Palette::Gold, {{0.5f, 0.5f}, {0.0f, 78.0f}, {64.0f, 64.0f}});
  portrait._level = &Left(WidgetKit::Label(sheet, "InfoLevelLabel", "", 60.0f, Palette::Ink,
                                           {{0.0f, 1.0f}, {420.0f, -96.0f}, {240.0f, 76.0f}}));
  panel._morale = &WidgetKit::Image(sheet, "InfoMorale", Sprite::FaceHappy, Palette::FaceYellow,
                                    {{0.0f, 1.0f}, {340.0f, -176.0f}, {84.0f, 84.0f}});
  panel._moraleSprites = {Sprite::FaceHappy, Sprite::FaceSmile, Sprite::FaceNeutral,
                          Sprite::FaceTired, Sprite::FaceAngry, Sprite::FaceAngry};
  portrait._mood = &Left(WidgetKit::Label(sheet, "InfoMoraleLabel", "", 44.0f, Palette::Ink,
                                          {{0.0f, 1.0f}, {510.0f, -176.0f}, {240.0f, 60.0f}}));
  portrait._panel = &panel;
}

// What the next level gives: a column for each task colour, headed by its
// colour, with the seconds at the level now and at the next one under it,
// and the word on Black tasks below.
void BuildTaskTimes(engine::SceneObject& sheet, InfoPanelTaskTimes& times, EmployeeInfoUI& panel) {
  times._panel = &panel;
  engine::SceneObject& table =
      WidgetKit::Group(sheet, "InfoTaskTimes", {{0.5f, 1.0f}, {0.0f, -455.0f}, {940.0f, 250.0f}}).Object();
  Left(WidgetKit::Label(table, "InfoTaskTimesCaption", "Seconds per task, motivated", 36.0f, Palette::SoftInk,
                        {{0.0f, 1.0f}, {230.0f, -22.0f}, {460.0f, 44.0f}}, false));
  constexpr float kFirstColumn = 270.0f;
  constexpr float kColumn = 110.0f;
  const auto column = [](std::size_t color) { return kFirstColumn + kColumn * static_cast<float>(color); };
  times._levelCaption = &Left(WidgetKit::Label(table, "InfoTimesLevelCaption", "", 40.0f, Palette::Ink,
                                               {{0.0f, 1.0f}, {110.0f, -130.0f}, {200.0f, 56.0f}}));
  times._nextRow =
      &WidgetKit::Group(table, "InfoTimesNextRow", {{0.0f, 1.0f}, {470.0f, -190.0f}, {940.0f, 56.0f}}).Object();
  times._nextCaption = &Left(WidgetKit::Label(*times._nextRow, "InfoTimesNextCaption", "", 40.0f, Palette::PayGreen,
                                              {{0.0f, 0.5f}, {110.0f, 0.0f}, {200.0f, 56.0f}}));
  for (std::size_t color = 0; color < Palette::TaskColorCount; ++color) {
    WidgetKit::Image(table, {}, Sprite::Circle, Palette::TaskColors()[color],
                     {{0.0f, 1.0f}, {column(color), -78.0f}, {34.0f, 34.0f}});
    const std::string suffix = std::to_string(color);
    times._now[color] = &WidgetKit::Fit(WidgetKit::Label(table, "InfoTimeNow" + suffix, "", 40.0f, Palette::Ink,
                                                         {{0.0f, 1.0f}, {column(color), -130.0f}, {104.0f, 56.0f}}));
    times._next[color] =
        &WidgetKit::Fit(WidgetKit::Label(*times._nextRow, "InfoTimeNext" + suffix, "", 40.0f, Palette::PayGreen,
                                         {{0.0f, 0.5f}, {column(color), 0.0f}, {104.0f, 56.0f}}));
  }
  times._blackNote = &Left(WidgetKit::Label(table, "InfoBlackTasksLabel", "", 36.0f, Palette::SoftInk,
                                            {{0.0f, 1.0f}, {330.0f, -238.0f}, {660.0f, 44.0f}}, false));
}

void WireRefusal(engine::ui::Button& button, const glm::vec4& color, engine::ui::Text& price,
                 engine::Event<std::int64_t>& refused, const std::string& name, std::function<std::int64_t()> missing,
                 bool reducedMotion) {
  auto& look = button.Object().AddComponent<PriceButtonLook>();
  look._button = &button;
  look._face = button.Object().GetComponent<engine::ui::Image>();
  look._color = color;
  look._missing = std::move(missing);
  MissingCoinsTag& tag =
      MissingCoinsTag::Build(button.Object(), name, {{0.5f, 1.0f}, {0.0f, 40.0f}, {250.0f, 92.0f}}, reducedMotion);
  CueClips::OnPriceRefused(refused, price.Object(), nullptr, tag, reducedMotion);
}

}  // namespace

EmployeeInfoUI& InfoPanelBuilder::Build(engine::SceneObject& canvas, bool reducedMotion) {
  engine::SceneObject* root = nullptr;
  engine::SceneObject& sheet = SheetKit::BottomSheet(canvas, "InfoPanel", kHeight, root);
  auto& panel = root->AddComponent<EmployeeInfoUI>();
  panel._closeBtn = &SheetKit::CloseButton(sheet, "InfoCloseButton");

  // Who it is: their portrait, their level and their mood; then their record.
  BuildPortrait(sheet, root->AddComponent<InfoPanelPortrait>(), panel);
  Left(WidgetKit::Label(sheet, "InfoTasksDoneCaption", "Tasks done", 38.0f, Palette::SoftInk,
                        {{0.0f, 1.0f}, {770.0f, -78.0f}, {300.0f, 50.0f}}, false));
  panel._totalTaskDoneText = &Left(WidgetKit::Fit(WidgetKit::Label(
      sheet, "InfoTasksDoneLabel", "0", 64.0f, Palette::Ink, {{0.0f, 1.0f}, {770.0f, -138.0f}, {300.0f, 80.0f}})));

  BuildTaskTimes(sheet, root->AddComponent<InfoPanelTaskTimes>(), panel);

  // The task that was running when the panel opened.
  engine::SceneObject& bar =
      WidgetKit::Group(sheet, "InfoTaskBar", {{0.5f, 1.0f}, {0.0f, -250.0f}, {900.0f, 96.0f}}).Object();
  // The caption ends at the bar's right end, clear of the portrait and the
  // mood's face, which reach down to the bar.
  WidgetKit::Label(bar, "InfoTaskBarCaption", "Current task", 36.0f, Palette::SoftInk,
                   {{1.0f, 1.0f}, {-200.0f, -22.0f}, {400.0f, 44.0f}}, false)
      .SetAlignment(HorizontalAlign::Right, VerticalAlign::Middle);
  const Placement track{{0.5f, 0.0f}, {0.0f, 24.0f}, {900.0f, 40.0f}};
  WidgetKit::Image(bar, {}, Sprite::Bar, Palette::Track, track);
  panel._slider = &WidgetKit::Image(bar, "InfoTaskBarFill", Sprite::Bar, Palette::WorkBlue, track);
  panel._slider->SetFillMethod(engine::ui::FillMethod::Horizontal);
  panel._sliderObj = &bar;

  // Upgrade: the next level and its price.
  panel._updateButton = &WidgetKit::Button(sheet, "InfoUpgradeButton", Palette::UpgradeViolet,
                                           {{0.5f, 0.0f}, {-255.0f, 180.0f}, kButtonSize});
  engine::SceneObject& upgrade = panel._updateButton->Object();
  WidgetKit::Image(upgrade, {}, Sprite::ArrowUp, Palette::White, {{0.0f, 0.5f}, {62.0f, 36.0f}, {64.0f, 64.0f}});
  panel._toLvlTxt = &WidgetKit::Label(upgrade, "InfoToLevelLabel", "", 52.0f, Palette::White,
                                      {{0.5f, 0.5f}, {30.0f, 40.0f}, {330.0f, 76.0f}});
  panel._nextLvlCost = &PriceLine(upgrade, "InfoUpgradeCostLabel", -42.0f);

  // Pay: what the employee earns, which cheers them up.
  panel._payButton =
      &WidgetKit::Button(sheet, "InfoPayButton", Palette::PayGreen, {{0.5f, 0.0f}, {255.0f, 180.0f}, kButtonSize});
  engine::SceneObject& pay = panel._payButton->Object();
  WidgetKit::Label(pay, "InfoPayLabel", "Pay", 52.0f, Palette::White, {{0.5f, 0.5f}, {0.0f, 40.0f}, {330.0f, 76.0f}});
  panel._payCost = &PriceLine(pay, "InfoPayCostLabel", -42.0f);

  // A price the coins do not cover greys its button; a press then shakes
  // the price and shows the coins missing above the button.
  WireRefusal(
      *panel._updateButton, Palette::UpgradeViolet, *panel._nextLvlCost, panel.OnUpgradeRefused, "InfoUpgradeMissing",
      [&panel] { return panel.UpgradeMissing(); }, reducedMotion);
  WireRefusal(
      *panel._payButton, Palette::PayGreen, *panel._payCost, panel.OnPayRefused, "InfoPayMissing",
      [&panel] { return panel.PayMissing(); }, reducedMotion);

  root->SetActive(false);
  return panel;
}

}  // namespace officescene
