#include "game/scene/HudBuilder.h"

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "game/cues/ActionEcho.h"
#include "game/cues/CoinCountUp.h"
#include "game/cues/PayAllAlert.h"
#include "game/look/Palette.h"
#include "game/look/WidgetKit.h"
#include "game/ui/GamePlayUI.h"

namespace officescene {

namespace {

using engine::ui::HorizontalAlign;
using engine::ui::Sprite;
using engine::ui::VerticalAlign;

constexpr float kTopRow = -96.0f;  // from the top edge
constexpr float kActionButtonHeight = 136.0f;
// The action buttons' middle, from the bottom edge, above the task board.
constexpr float kActionRow = HudBuilder::ActionRowTop - kActionButtonHeight * 0.5f;

// A white pill with a drop shadow, for the counters along the top.
engine::SceneObject& Counter(engine::SceneObject& canvas, const std::string& name, const Placement& at) {
  // The shadow is a sibling of the pill, not a child: it must be built first to lie behind, and
  // hiding the returned object would leave it on screen.
  Placement shadow = at;
  shadow.position.y -= 6.0f;
  WidgetKit::Image(canvas, {}, Sprite::Bar, Palette::DropShadow, shadow);
  return WidgetKit::Image(canvas, name, Sprite::Bar, Palette::Paper, at).Object();
}

// The button's own image is an invisible hit area; its shadow and face are
// children, so that hiding the button (as the tutorial does) hides both.
// Its echo pops it and sparkles the desks it reached.
engine::ui::Button& ActionButton(engine::SceneObject& canvas, const std::string& name, const glm::vec4& color,
                                 const Placement& at, EmployeeInstanceManager& roster, ActionEcho::Action action) {
  engine::ui::Button& button = WidgetKit::Button(canvas, name, glm::vec4(0.0f), at);
  const Placement face{{0.5f, 0.5f}, {0.0f, 0.0f}, at.size};
  Placement shadow = face;
  shadow.position.y -= 8.0f;
  WidgetKit::Image(button.Object(), {}, Sprite::Bar, Palette::DropShadow, shadow);
  button.SetTargetGraphic(&WidgetKit::Image(button.Object(), {}, Sprite::Bar, color, face));
  auto& echo = button.Object().AddComponent<ActionEcho>();
  echo._button = &button;
  echo._roster = &roster;
  echo._action = action;
  echo._face = &button.Object().AddComponent<engine::AnimationPlayer>();
  echo._face->AddClip("pop", engine::AnimationClip::Pulse(0.25f, 1.08f));
  return button;
}

// Returns the label it was given, so that it can wrap the call that creates one.
engine::ui::Text& LeftAligned(engine::ui::Text& label) {
  label.SetAlignment(HorizontalAlign::Left, VerticalAlign::Middle);
  return label;
}

}  // namespace

GamePlayUI& HudBuilder::Build(engine::SceneObject& canvas, EmployeeInstanceManager& roster, bool developerControls,
                              bool reducedMotion) {
  auto& hud = canvas.GetScene().CreateObject("Hud").AddComponent<GamePlayUI>();

  // Settings, far left.
  hud._settingsButton = &WidgetKit::Button(canvas, "SettingsButton", Palette::Paper,
                                           {{0.0f, 1.0f}, {96.0f, kTopRow}, {136.0f, 136.0f}}, Sprite::Circle);
  WidgetKit::Image(hud._settingsButton->Object(), {}, Sprite::Gear, Palette::Ink,
                   {{0.5f, 0.5f}, {0.0f, 0.0f}, {76.0f, 76.0f}});

  // Tasks done.
  engine::SceneObject& tasks = Counter(canvas, "TasksDonePanel", {{0.0f, 1.0f}, {350.0f, kTopRow}, {280.0f, 112.0f}});
  WidgetKit::Image(tasks, {}, Sprite::Star, Palette::UpgradeViolet, {{0.0f, 0.5f}, {60.0f, 0.0f}, {72.0f, 72.0f}});
  // The number, with a word under it that says what the star counts.
  hud._totalTaskText = &LeftAligned(WidgetKit::Fit(WidgetKit::Label(tasks, "TasksDoneLabel", "0", 52.0f, Palette::Ink,
                                                                    {{0.0f, 0.5f}, {190.0f, 16.0f}, {160.0f, 62.0f}})));
  LeftAligned(WidgetKit::Label(tasks, "TasksDoneCaption", "tasks", 36.0f, Palette::SoftInk,
                               {{0.0f, 0.5f}, {190.0f, -30.0f}, {160.0f, 42.0f}}, false));

  // Coins, where the payout coins fly to.
  // The number grows from its left end when it pulses, away from the icon,
  // and has room for the largest balance at a size that reads.
  engine::SceneObject& coins = Counter(canvas, "CoinPanel", {{0.8f, 1.0f}, {-10.0f, kTopRow}, {420.0f, 120.0f}});
  engine::SceneObject& icon =
      WidgetKit::Image(coins, "CoinIcon", Sprite::Coin, Palette::White, {{0.0f, 0.5f}, {62.0f, 0.0f}, {92.0f, 92.0f}})
          .Object();
  hud._coinText = &LeftAligned(WidgetKit::Fit(WidgetKit::Label(
      coins, "CoinLabel", "0", 64.0f, Palette::Ink, {{0.0f, 0.5f}, {116.0f, 0.0f}, {290.0f, 96.0f}, {0.0f, 0.5f}})));
  hud._coinText->Object().AddComponent<engine::AnimationPlayer>().AddClip("coin",
                                                                          engine::AnimationClip::Pulse(0.3f, 1.12f));
  // The balance's own label is drawn invisible; the number that shows counts up to it.
  hud._coinText->SetColor(glm::vec4(0.0f));
  auto& countUp = hud._coinText->Object().AddComponent<CoinCountUp>();
  countUp._balance = hud._coinText;
  countUp._shown = &LeftAligned(WidgetKit::Fit(WidgetKit::Label(
      hud._coinText->Object(), "CoinCount", "0", 64.0f, Palette::Ink, {{0.5f, 0.5f}, {0.0f, 0.0f}, {290.0f, 96.0f}})));
  countUp._reducedMotion = reducedMotion;
  // The icon bounces a little under every coin that lands on it.
  if (!reducedMotion) {
    countUp._iconPulse = &icon.AddComponent<engine::AnimationPlayer>();
    countUp._iconPulse->AddClip("land", engine::AnimationClip::Pulse(0.18f, 1.22f));
  }

  hud._cheatMoney = &WidgetKit::Button(canvas, "CoinButton", Palette::DevOrange,
                                       {{0.8f, 1.0f}, {0.0f, kTopRow - 130.0f}, {260.0f, 96.0f}});
  WidgetKit::Label(hud._cheatMoney->Object(), "CoinButtonLabel", "+100000", 44.0f, Palette::White,
                   {{0.5f, 0.5f}, {0.0f, 0.0f}, {240.0f, 80.0f}});

  // Pay everybody, with the cost beside a coin.
  hud._payAllButtonButton = &ActionButton(canvas, "PayAllButton", Palette::PayGreen,
                                          {{0.5f, 0.0f}, {-262.0f, kActionRow}, {500.0f, kActionButtonHeight}}, roster,
                                          ActionEcho::Action::PayAll);
  engine::SceneObject& payAll = hud._payAllButtonButton->Object();
  LeftAligned(WidgetKit::Label(payAll, "PayAllLabel", "Pay all", 52.0f, Palette::White,
                               {{0.0f, 0.5f}, {150.0f, 0.0f}, {220.0f, 80.0f}}));
  WidgetKit::Image(payAll, {}, Sprite::Coin, Palette::White, {{0.0f, 0.5f}, {318.0f, 0.0f}, {64.0f, 64.0f}});
  hud._fullPayCoinText = &LeftAligned(WidgetKit::Fit(WidgetKit::Label(
      payAll, "PayAllCostLabel", "0", 52.0f, Palette::White, {{0.0f, 0.5f}, {412.0f, 0.0f}, {130.0f, 80.0f}})));

  // The badge that says someone is Tired or Angry, on the button's corner.
  auto& alert = payAll.AddComponent<PayAllAlert>();
  alert._roster = &roster;
  alert._reducedMotion = reducedMotion;
  alert._badge = &WidgetKit::Group(payAll, "PayAllAlert", {{1.0f, 1.0f}, {-24.0f, -10.0f}, {84.0f, 84.0f}}).Object();
  alert._pulse = &WidgetKit::Group(*alert._badge, {}, {{0.5f, 0.5f}, {0.0f, 0.0f}, {84.0f, 84.0f}}).Object();
  WidgetKit::Image(*alert._pulse, {}, Sprite::Circle, Palette::White, {{0.5f, 0.5f}, {0.0f, 0.0f}, {84.0f, 84.0f}});
  WidgetKit::Image(*alert._pulse, {}, Sprite::Circle, Palette::MoraleColors()[4],
                   {{0.5f, 0.5f}, {0.0f, 0.0f}, {70.0f, 70.0f}});
  WidgetKit::Label(*alert._pulse, {}, "!", 56.0f, Palette::White, {{0.5f, 0.5f}, {0.0f, 0.0f}, {70.0f, 70.0f}});
  alert._badge->SetActive(false);

  hud._tapToWorkButton = &ActionButton(canvas, "TapToWorkButton", Palette::WorkBlue,
                                       {{0.5f, 0.0f}, {262.0f, kActionRow}, {500.0f, kActionButtonHeight}}, roster,
                                       ActionEcho::Action::TapToWork);
  engine::SceneObject& tap = hud._tapToWorkButton->Object();
  WidgetKit::Image(tap, {}, Sprite::Hand, Palette::White, {{0.0f, 0.5f}, {80.0f, 0.0f}, {76.0f, 76.0f}});
  LeftAligned(WidgetKit::Label(tap, "TapToWorkLabel", "Tap to work", 50.0f, Palette::White,
                               {{0.0f, 0.5f}, {290.0f, 0.0f}, {320.0f, 80.0f}}));

  hud._employeeInstanceManager = &roster;
  hud.DeveloperControls = developerControls;
  return hud;
}

void HudBuilder::AttachPanels(GamePlayUI& hud, EmployeeInfoUI& infoPanel, const SettingsPanelBuilder::Built& settings) {
  hud._showEmployeeStatePanel = &infoPanel;
  hud._settingsPanel = settings.panel;
  hud._settingsCloseButton = settings.closeButton;
}

}  // namespace officescene
