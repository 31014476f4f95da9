#include "game/scene/TutorialBuilder.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextExtent.h"
#include "engine/ui/Widget.h"
#include "game/look/Palette.h"
#include "game/look/SheetKit.h"
#include "game/look/WidgetKit.h"
#include "game/scene/DeskSlotBuilder.h"
#include "game/scene/HandLead.h"
#include "game/scene/RoomPin.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/GamePlayUI.h"

namespace officescene {

namespace {

using engine::SceneObject;
using engine::ui::Sprite;

// Over the empty floor between the offers along the back wall (which a card
// at the top would cover from the upgrade step on) and the front row of desks,
// where the tutorial is played: the card follows that point of the room,
// which sits higher or lower on the screen with the screen's shape.
constexpr Placement kCard{{0.5f, 0.5f}, {0.0f, 200.0f}, {960.0f, 230.0f}};
constexpr glm::vec3 kOpenFloor{0.0f, 1.5f, 0.9f};
// The steps that are played on the buttons at the bottom show their cards
// just under the counters at the top where the offers leave room, and keep
// the room between the offers and the desks clear, where the employees'
// morale bubbles rise and their payout coins fly.
constexpr float kUnderCounters = 160.0f;
constexpr glm::vec2 kTopCardSize{960.0f, 208.0f};
// Where the offers leave no room there, over the floor farther back than
// the other cards, clear of the bubbles and coins over the front row.
constexpr glm::vec3 kBackFloor{0.0f, 1.5f, -2.0f};
constexpr glm::vec2 kHandSize{130.0f, 130.0f};
constexpr float kLargestText = 50.0f;

// A card with its text; returns the card's root, hidden.
// `buttonRoom` leaves the card's lower part free for a button.
SceneObject& Card(SceneObject& canvas, const std::string& step, const std::string& text, SceneObject*& root,
                  const Placement& at = kCard, float buttonRoom = 0.0f) {
  SceneObject& card = SheetKit::Sheet(canvas, "Tutorial" + step + "Panel", at, root);
  // Labels keep to one line: the text's lines are stacked, the first one named.
  std::vector<std::string> lines;
  for (std::size_t from = 0;;) {
    const std::size_t end = text.find('\n', from);
    lines.push_back(text.substr(from, end == std::string::npos ? std::string::npos : end - from));
    if (end == std::string::npos) break;
    from = end + 1;
  }
  // One size for all the lines of a card: the largest at which the longest fits.
  const float width = at.size.x - 80.0f;
  float fontSize = kLargestText;
  for (const std::string& line : lines)
    fontSize = std::min(fontSize, width / engine::ui::TextExtent::WidthEms(line, true));
  const float lineHeight = fontSize * 1.35f;
  const float top = buttonRoom * 0.5f + lineHeight * 0.5f * static_cast<float>(lines.size() - 1);
  for (std::size_t line = 0; line < lines.size(); ++line)
    WidgetKit::Label(card, line == 0 ? "Tutorial" + step + "Text" : std::string{}, lines[line], fontSize, Palette::Ink,
                     {{0.5f, 0.5f}, {0.0f, top - lineHeight * static_cast<float>(line)}, {width, lineHeight}});
  root->SetActive(false);
  return card;
}

// A step's card, over the open floor.
SceneObject& StepCard(SceneObject& canvas, const std::string& step, const std::string& text, SceneObject*& root) {
  SceneObject& card = Card(canvas, step, text, root);
  root->AddComponent<RoomPin>()._point = kOpenFloor;
  return card;
}

// A step's card under the counters, clear of the offers along the back
// wall; over the open floor where they leave it no room there.
void TopCard(SceneObject& canvas, const std::string& step, const std::string& text, SceneObject*& root,
             const std::vector<SceneObject*>& offers) {
  Card(canvas, step, text, root, {kCard.anchor, kCard.position, kTopCardSize});
  auto& pin = root->AddComponent<RoomPin>();
  pin._point = kBackFloor;
  pin._top = kUnderCounters;
  for (const SceneObject* offer : offers) pin._clearOf.push_back(offer->GetComponent<engine::ui::Widget>());
}

// The hand lives under its card's root, so it shows and hides with the card.
// The tutorial moves a point; the picture, with its fingertip at its top left
// corner, leads that point by the distance at which the tutorial turns the
// hand back, so that the fingertip reaches the target.
engine::ui::Widget& Hand(SceneObject& root, const std::string& step, float lead) {
  engine::ui::Widget& point = WidgetKit::Group(root, {}, {{0.5f, 0.5f}, {0.0f, 0.0f}, {1.0f, 1.0f}});
  WidgetKit::Image(point.Object(), "Tutorial" + step + "Hand", Sprite::Hand, Palette::White,
                   {{0.5f, 0.5f}, {0.0f, 0.0f}, kHandSize, {0.0f, 1.0f}})
      .Object()
      .AddComponent<HandLead>()
      ._lead = lead;
  return point;
}

engine::ui::Widget& Hand(SceneObject& root, const std::string& step) {
  return Hand(root, step, TutorialManager::HandRestartRadius);
}

// Where a hand points on a desk: the middle of what takes the tap, not the
// floor under the desk, which on a large screen lies at the desk's lower edge.
SceneObject& TapPoint(SceneObject& desk, const std::string& name) {
  SceneObject& point = desk.GetScene().CreateObject(name, &desk);
  point.SetLocalPosition(DeskSlotBuilder::TapCentre);
  return point;
}

}  // namespace

TutorialManager& TutorialBuilder::Build(SceneObject& canvas, const Targets& targets) {
  auto& tutorial = canvas.GetScene().CreateObject("Tutorial").AddComponent<TutorialManager>();
  tutorial._camera = targets.touchCamera;

  // High on the screen, so that the first employee below it stays in sight.
  SceneObject& welcome =
      Card(canvas, "Welcome", "Welcome to your new office!\nGive your team tasks, earn\ncoins and grow the company.",
           tutorial._welcomeOfficePanel, {{0.5f, 0.5f}, {0.0f, 330.0f}, {940.0f, 460.0f}}, 200.0f);
  engine::ui::Button& letsGo = WidgetKit::Button(welcome, "WelcomeLetsGoButton", Palette::PayGreen,
                                                 {{0.5f, 0.0f}, {0.0f, 90.0f}, {420.0f, 120.0f}});
  WidgetKit::Label(letsGo.Object(), "WelcomeLetsGoLabel", "Let's go!", 54.0f, Palette::White,
                   {{0.5f, 0.5f}, {0.0f, 0.0f}, {380.0f, 100.0f}});
  letsGo.OnClick().Subscribe([&tutorial] { tutorial.WelcomeOfficePanel_LetsGoButton(); });

  // The text in the upper part, the button below it.
  StepCard(canvas, "Task", "Drag a task card from the\nboard onto your employee.", tutorial._getTaskPanel);
  tutorial._handTask = &Hand(*tutorial._getTaskPanel, "Task", TutorialManager::TaskHandRestartRadius);
  // The task hand sets out from the first card of the board.
  tutorial._handPlace =
      &WidgetKit::Group(canvas, "TutorialTaskHandStart", {{0.0f, 0.0f}, {230.0f, 170.0f}, {10.0f, 10.0f}});
  StepCard(canvas, "Hire", "Well done! Tap the empty\ndesk to hire a second\nemployee.", tutorial._hireEmployeePanel);
  tutorial._animatedHandForHire = &Hand(*tutorial._hireEmployeePanel, "Hire");
  TopCard(canvas, "Work", "Keep giving out tasks:\nthe coins pay for your\nfirst office upgrade.",
          tutorial._workuntil100CoinsPanel, targets.offers);
  StepCard(canvas, "Upgrade", "You have the coins! Tap\nthe offer at the back to\nupgrade your office.",
           tutorial._upgradePanel);
  tutorial._animatedHandForUpgrade = &Hand(*tutorial._upgradePanel, "Upgrade");
  TopCard(canvas, "PayAll", "Your team is getting tired.\nTap Pay all to cheer\neverybody up.", tutorial._payAllPanel,
          targets.offers);
  tutorial._animatedHandForPayAll = &Hand(*tutorial._payAllPanel, "PayAll");
  TopCard(canvas, "WorkFaster", "In a hurry? Tap to work\nspeeds up every task\nthat is running.",
          tutorial._workFasterPanel, targets.offers);
  tutorial._animatedHandForworkFaster = &Hand(*tutorial._workFasterPanel, "WorkFaster");
  StepCard(canvas, "Info", "Tap an employee to see\nhow they are doing.", tutorial._infoPanel);
  tutorial._animatedHandForInfo = &Hand(*tutorial._infoPanel, "Info");
  StepCard(canvas, "UpgradeEmployee", "Upgrade your employees\nso they work faster.\nEnjoy your office!",
           tutorial._upgradeEmployeePanel);

  GamePlayUI& hud = *targets.hud;
  tutorial._firstDesk = &TapPoint(*targets.desks.at(0), "TutorialFirstDeskPoint");
  tutorial._secondDesk = &TapPoint(*targets.desks.at(1), "TutorialSecondDeskPoint");
  // The hand points at the offer's button that takes the tap, not at the
  // spot on the floor below it.
  tutorial._upgrade = targets.offers.at(0)->Parent();
  tutorial._payAllButtonRect = hud._payAllButtonButton->Object().GetComponent<engine::ui::Widget>();
  tutorial._workFasterButtonRect = hud._tapToWorkButton->Object().GetComponent<engine::ui::Widget>();

  // The action buttons carry their shadows, so they hide whole.
  SceneObject& payAll = hud._payAllButtonButton->Object();
  SceneObject& tapToWork = hud._tapToWorkButton->Object();
  SceneObject& settings = hud._settingsButton->Object();
  // At the welcome: the first employee and the board.
  for (std::size_t desk = 1; desk < targets.desks.size(); ++desk)
    tutorial._taskTutorialDisables.push_back(targets.desks[desk]);
  tutorial._taskTutorialDisables.insert(tutorial._taskTutorialDisables.end(), {&payAll, &tapToWork, &settings});
  // A spot's offer leaves the spot once shown, so both are hidden.
  for (const auto* list : {&targets.spots, &targets.offers})
    tutorial._taskTutorialDisables.insert(tutorial._taskTutorialDisables.end(), list->begin(), list->end());
  tutorial._hireTutorialEnables = {targets.desks.at(1)};
  tutorial._upgradeTutorialEnables = {targets.spots.at(0), targets.offers.at(0)};
  tutorial._payAllTutorialEnables = {&payAll};
  tutorial._workFasterTutorialEnables = {&tapToWork};
  // Afterwards everything of the ground floor.
  tutorial._allEnables = {
      targets.desks.at(0), targets.desks.at(1), targets.desks.at(2), &payAll, &tapToWork, &settings};
  for (const auto* list : {&targets.spots, &targets.offers})
    tutorial._allEnables.insert(tutorial._allEnables.end(), list->begin(), list->end());
  return tutorial;
}

}  // namespace officescene
