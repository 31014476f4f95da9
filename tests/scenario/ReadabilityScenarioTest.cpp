// The office as a player first sees it on the phones we aim at, measured
// with dump-layout: on every floor, fully furnished and fully staffed (at
// their best morale, with the widest numbers, and Angry, with the bubbles
// beside their heads and their arms up), and with the floor's first offers along the wall and
// its desks to hire, at the default camera.
// Every shown label is drawn large enough to read (12
// px on a 360 x 800 phone, more in proportion to the canvas's scale on a
// larger one), everything a finger taps is 44 px or more across, and every
// drawn piece a player reads or looks at (the labels, the desks' plates and
// bubbles, the employees with their heads, the offers on the wall, the
// cards) stays clear of the pieces of every other desk, offer or card: none
// covers another, none is cut by the screen's edge, and the offers along the
// wall stand apart. No furniture stands in front of a desk or its plate. The
// coin balance is the largest there can be, so that the widest number has to
// fit. The next-goal chip, glow and all, covers no label of the room,
// nothing a finger taps, no desk's plate and neither the buttons over the
// board nor the board. The tutorial's batch of cards stays in the tray. On
// every portrait phone from 9:16 to 9:21 the room fills the screen between
// the counters and the buttons over the board, and the payout coins fly into
// the coin counter. In the information panel the coins missing for an
// upgrade or a pay cover none of its lines.
// Every label stands out from what it sits on by WCAG 2.2's AA contrast
// (4.5:1, 3:1 for large text), on the office of every floor and on every
// panel, card and cue a player meets, at each of the five screen shapes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <limits>
#include <map>
#include <optional>
#include <ostream>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "engine/SaveTransfer.h"
#include "engine/ui/Canvas.h"
#include "scenario/LabelContrast.h"
#include "scenario/OfficeRun.h"

using namespace scenario;

namespace {

struct Screen {
  int width;
  int height;
};

struct ShapeCase {
  Screen screen;
  int floor;
  // Fully furnished and staffed, or with the floor's first offers still
  // along the wall and its desks but the first to hire.
  bool furnished = true;
  // The stored morale of every employee: 4 (Angry) shows their bubbles.
  int morale = 0;
};

void PrintTo(const ShapeCase& c, std::ostream* out) {
  *out << c.screen.width << "x" << c.screen.height << " floor " << c.floor << (c.furnished ? "" : " with its offers")
       << (c.morale ? " angry" : "");
}

// The reference sizes, at 360 x 800, where the canvas draws a third of its
// reference units per pixel; other screens scale them with the canvas.
constexpr float kSmallestLabel = 12.0f;
constexpr float kSmallestTarget = 44.0f;
constexpr Screen kReference{360, 800};
// The phones and the tablet every label is measured on.
constexpr std::initializer_list<Screen> kFiveShapes{{360, 800}, {390, 844}, {412, 915}, {768, 1024}, {1080, 1920}};

float CanvasScale(Screen screen) {
  return engine::ui::Canvas::ScaleFactorFor({static_cast<float>(screen.width), static_cast<float>(screen.height)});
}

// Closer than `gap` pixels, or covering each other.
bool Overlap(const LayoutBox& a, const LayoutBox& b, float gap = 0.0f) {
  const float ax = static_cast<float>(a.x), ay = static_cast<float>(a.y);
  const float bx = static_cast<float>(b.x), by = static_cast<float>(b.y);
  return ax < bx + static_cast<float>(b.w) + gap && bx < ax + static_cast<float>(a.w) + gap &&
         ay < by + static_cast<float>(b.h) + gap && by < ay + static_cast<float>(a.h) + gap;
}

bool OnScreen(const LayoutBox& box, Screen screen) {
  return box.x >= 0 && box.y >= 0 && box.x + box.w <= screen.width && box.y + box.h <= screen.height;
}

// What a finger can tap: buttons and toggles, the offers, the desks and the cards.
const std::regex kTappable("^(.*Button|.*Toggle|BuyItem[0-9]+|BuyFloor[0-9]+|Desk[0-9]|TaskCard[0-9]|NextGoal)$");
const std::regex kFurniture("^BuyItem[0-9]+Model[0-9]+$");
const std::regex kDesk("^Desk[0-9](Workstation|Status)$");
const std::regex kDeskPlate("^Desk[0-9]Status$");
// What the next-goal chip must leave uncovered besides every label and target.
const std::regex kUncovered("^(Desk[0-9](Status|HireOffer)|(BuyItem|BuyFloor)[0-9]+Panel|TaskTray)$");
// What a player reads or looks at besides the labels: a desk's plate, hire
// offer, bubble and employee (the head above the desk), the offers' cards,
// the task cards.
const std::regex kPiece(
    "^(Desk[0-9](Status|HireOffer|MoraleBubble|Character)|BuyItem[0-9]+Offer|BuyFloor[0-9]+Offer|TaskCard[0-9]+)$");
const std::regex kOffer("^(BuyItem|BuyFloor)[0-9]+Offer$");
const std::regex kCard("^TaskCard[0-9]+$");
// The desk, offer or card a piece belongs to; a screen label is its own.
const std::regex kOwner("^(Desk[0-9]|BuyItem[0-9]+|BuyFloor[0-9]+|TaskCard[0-9]+)");
// Offers along the wall keep this much room between them, at 360 x 800.
constexpr float kOfferGap = 4.0f;

std::string OwnerOf(const std::string& name) {
  std::smatch owner;
  return std::regex_search(name, owner, kOwner) ? owner.str() : name;
}

StoredProfile FullFloor(int floor, bool furnished = true, int morale = 0) {
  // The flags of every upgrade up to and including this floor's furniture,
  // or only up to its lift.
  const int bought[] = {furnished ? 9 : 0, furnished ? 19 : 9, furnished ? 28 : 19};
  const int desks[] = {3, 6, 9};
  StoredProfile profile{.coins = std::numeric_limits<int>::max(), .officeFloor = floor, .tasksDone = 123456};
  for (int index = 0; index < bought[floor]; ++index) profile.officeUpgradesBought.push_back(index);
  profile.officeLevel = bought[floor];
  // With its offers, only the first desk is staffed: the others offer a hire.
  for (int desk = 0; desk < desks[floor]; ++desk)
    profile.employees.push_back({.level = desk, .morale = morale, .tasksDone = desk, .hired = furnished || desk == 0});
  return profile;
}

class ReadabilityTest : public testing::TestWithParam<ShapeCase> {};
class FramingTest : public testing::TestWithParam<ShapeCase> {};
class TrayTest : public testing::TestWithParam<Screen> {};

std::string SizeOf(Screen screen) { return std::to_string(screen.width) + "x" + std::to_string(screen.height); }

std::string CaseName(const testing::TestParamInfo<ShapeCase>& info) {
  return SizeOf(info.param.screen) + "Floor" + std::to_string(info.param.floor) +
         (info.param.furnished ? "" : "WithOffers") + (info.param.morale ? "Angry" : "");
}

std::vector<ShapeCase> OnEveryFloor(std::initializer_list<Screen> screens, bool withOffers = false) {
  std::vector<ShapeCase> cases;
  for (const Screen screen : screens)
    for (int floor = 0; floor < 3; ++floor) {
      cases.push_back({screen, floor});
      if (!withOffers) continue;
      cases.push_back({screen, floor, true, 4});
      cases.push_back({screen, floor, false});
    }
  return cases;
}

int Bottom(const LayoutBox& box) { return box.y + box.h; }

std::string Hex(glm::vec3 color) {
  char text[8];
  const auto channel = [](float value) {
    return static_cast<unsigned>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
  };
  std::snprintf(text, sizeof text, "#%02X%02X%02X", channel(color.x), channel(color.y), channel(color.z));
  return text;
}

// Two decimals, cut rather than rounded, so that 4.499 never reads 4.50.
std::string Ratio(float ratio) {
  char text[16];
  std::snprintf(text, sizeof text, "%.2f", std::floor(ratio * 100.0f) / 100.0f);
  return text;
}

// Every label measured stands out from what it sits on: 4.5:1, or 3:1 for large text.
void ExpectEveryLabelStandsOut(const std::vector<LabelContrast>& labels, const std::string& where) {
  EXPECT_FALSE(labels.empty()) << "no label measured on " << where;
  for (const LabelContrast& label : labels)
    EXPECT_GE(label.ratio, label.Required())
        << label.label << ": " << Hex(label.text) << " on " << Hex(label.backdrop) << " is " << Ratio(label.ratio)
        << ":1, short of " << label.Required() << ":1 (" << (label.large ? "large" : "normal") << " text) on " << where;
}

}  // namespace

TEST_P(ReadabilityTest, LabelsReadTargetsAreLargeEnoughAndNothingCollides) {
  const ShapeCase& c = GetParam();
  std::vector<LabelContrast> contrast;
  const float scale = CanvasScale(c.screen) / CanvasScale(kReference);
  const OfficeRun run = Play(StoreFile(FullFloor(c.floor, c.furnished, c.morale)), OfficeScript().LookWithLayout(2.0),
                             {.seconds = 2.0, .size = SizeOf(c.screen), .atEnd = [&](engine::Scene& scene) {
                                contrast = MeasureContrast(scene, scale);
                              }});
  ExpectEveryLabelStandsOut(contrast, testing::PrintToString(c));
  ASSERT_EQ(run.looks.size(), 1u);
  const Look& look = run.looks.front();
  if (!c.furnished) {
    ASSERT_TRUE(look.Shows("BuyItem" + std::to_string(3 * c.floor)));
  }
  if (c.morale) {
    ASSERT_TRUE(look.Shows("Desk0MoraleBubble"));
  }
  ASSERT_TRUE(look.Shows("Floor" + std::to_string(c.floor)));
  ASSERT_FALSE(look.layout.empty());

  std::vector<std::pair<std::string, LayoutBox>> labels, pieces, furniture, desks;
  for (const auto& [name, box] : look.layout) {
    if (box.px) labels.emplace_back(name, box);
    if (box.px || std::regex_match(name, kPiece)) pieces.emplace_back(name, box);
    if (std::regex_match(name, kFurniture)) furniture.emplace_back(name, box);
    if (std::regex_match(name, kDesk)) desks.emplace_back(name, box);
    if (std::regex_match(name, kTappable)) {
      EXPECT_GE(static_cast<float>(std::min(box.w, box.h)), kSmallestTarget * scale - 0.5f)
          << name << " is too small to tap";
    }
  }
  ASSERT_FALSE(labels.empty());
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const auto& [name, box] = labels[i];
    EXPECT_GE(*box.px, kSmallestLabel * scale - 0.05f) << name << " is too small to read";
    for (std::size_t j = i + 1; j < labels.size(); ++j)
      EXPECT_FALSE(Overlap(box, labels[j].second)) << name << " overlaps " << labels[j].first;
  }
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const auto& [name, box] = pieces[i];
    EXPECT_TRUE(OnScreen(box, c.screen)) << name << " is cut by the screen's edge";
    const bool offer = std::regex_match(name, kOffer);
    for (std::size_t j = i + 1; j < pieces.size(); ++j) {
      const auto& [other, otherBox] = pieces[j];
      if (OwnerOf(name) == OwnerOf(other)) continue;
      const float gap = offer && std::regex_match(other, kOffer) ? kOfferGap * scale : 0.0f;
      EXPECT_FALSE(Overlap(box, otherBox, gap)) << name << " covers or touches " << other;
    }
  }
  ASSERT_TRUE(look.layout.count("NextGoalGlow")) << "no next goal";
  const LayoutBox& chip = look.layout.at("NextGoalGlow");
  for (const auto& [name, box] : look.layout) {
    if (name.starts_with("NextGoal")) continue;
    if (box.px || std::regex_match(name, kTappable) || std::regex_match(name, kUncovered)) {
      EXPECT_FALSE(Overlap(chip, box)) << "the next goal covers " << name;
    }
  }
  ASSERT_FALSE(desks.empty());
  for (const auto& [item, itemBox] : furniture)
    for (const auto& [desk, deskBox] : desks)
      EXPECT_FALSE(Overlap(itemBox, deskBox)) << item << " stands in front of " << desk;
}

// The tutorial deals a batch of five cards once the first task is handed
// over: every card lies whole in the tray and on the screen, and its name
// and income read at the size of every other label, clear of the other cards.
TEST_P(TrayTest, TheTutorialsBatchOfCardsStaysInTheTray) {
  const Screen screen = GetParam();
  OfficeScript script;
  script.At(0.6, "tap WelcomeLetsGoButton").At(1.0, "drag TaskCard0 Desk0").LookWithLayout(3.0);
  const OfficeRun run = Play(StoreFile::FirstLaunch(), script, {.seconds = 3.0, .size = SizeOf(screen)});
  ASSERT_EQ(run.looks.size(), 1u);
  const std::map<std::string, LayoutBox>& layout = run.looks.front().layout;
  ASSERT_TRUE(layout.count("TaskTray"));
  const LayoutBox& tray = layout.at("TaskTray");
  const float scale = CanvasScale(screen) / CanvasScale(kReference);
  for (int index = 0; index < 5; ++index) {
    const std::string card = "TaskCard" + std::to_string(index);
    ASSERT_TRUE(layout.count(card)) << card << " is not drawn";
    const LayoutBox& box = layout.at(card);
    EXPECT_TRUE(box.x >= tray.x && box.x + box.w <= tray.x + tray.w) << card << " spills out of the tray";
    EXPECT_TRUE(OnScreen(box, screen)) << card << " is cut by the screen's edge";
    for (const char* part : {"Type", "Income"}) {
      const std::string name = card + part;
      ASSERT_TRUE(layout.count(name) && layout.at(name).px) << name << " is not drawn";
      const LayoutBox& label = layout.at(name);
      EXPECT_GE(*label.px, kSmallestLabel * scale - 0.05f) << name << " is too small to read";
      for (const auto& [other, otherBox] : layout) {
        if (std::regex_match(other, kCard) && other != card) {
          EXPECT_FALSE(Overlap(label, otherBox)) << other << " covers " << name;
        }
      }
    }
  }
}

TEST_P(FramingTest, TheRoomFillsTheScreenBetweenTheCountersAndTheButtons) {
  const ShapeCase& c = GetParam();
  const OfficeRun run = Play(StoreFile(FullFloor(c.floor)), OfficeScript().LookWithLayout(2.0),
                             {.seconds = 2.0, .size = SizeOf(c.screen)});
  ASSERT_EQ(run.looks.size(), 1u);
  const std::map<std::string, LayoutBox>& layout = run.looks.front().layout;
  const std::string floor = "Floor" + std::to_string(c.floor);
  for (const char* name : {"SettingsButton", "TasksDonePanel", "CoinPanel", "PayAllButton"})
    ASSERT_TRUE(layout.count(name)) << name;
  ASSERT_TRUE(layout.count(floor + "Walls") && layout.count(floor + "Carpet"));

  const int counters = std::max(
      {Bottom(layout.at("SettingsButton")), Bottom(layout.at("TasksDonePanel")), Bottom(layout.at("CoinPanel"))});
  const int buttons = layout.at("PayAllButton").y;
  int front = Bottom(layout.at(floor + "Carpet"));
  for (const auto& [name, box] : layout) {
    if (!std::regex_match(name, kDeskPlate)) continue;
    EXPECT_LE(Bottom(box), buttons) << name << " is hidden under the buttons";
    front = std::max(front, Bottom(box));
  }
  const float allowed = 0.05f * static_cast<float>(c.screen.height);
  EXPECT_LE(static_cast<float>(layout.at(floor + "Walls").y - counters), allowed) << "a bare band above the back wall";
  EXPECT_LE(static_cast<float>(buttons - front), allowed) << "a bare band in front of the room";

  // The payout coins fly to the viewport point (0.8, 0.95): it lies on the counter.
  const LayoutBox& coins = layout.at("CoinPanel");
  const float x = 0.8f * static_cast<float>(c.screen.width);
  const float y = 0.05f * static_cast<float>(c.screen.height);
  EXPECT_TRUE(x >= coins.x && x <= coins.x + coins.w && y >= coins.y && y <= Bottom(coins))
      << "the coins' flight ends off the coin counter";
}

INSTANTIATE_TEST_SUITE_P(ReadabilityScenarioTest, ReadabilityTest, testing::ValuesIn(OnEveryFloor(kFiveShapes, true)),
                         CaseName);
INSTANTIATE_TEST_SUITE_P(ReadabilityScenarioTest, TrayTest,
                         testing::Values(Screen{360, 800}, Screen{390, 844}, Screen{768, 1024}, Screen{1080, 1920}),
                         [](const testing::TestParamInfo<Screen>& info) { return SizeOf(info.param); });
// 9:16, 9:18, 9:19.5, 9:20 and 9:21.
INSTANTIATE_TEST_SUITE_P(
    ReadabilityScenarioTest, FramingTest,
    testing::ValuesIn(OnEveryFloor({{1080, 1920}, {1080, 2160}, {390, 844}, {360, 800}, {360, 840}})), CaseName);

namespace {

class WelcomeBackTest : public testing::TestWithParam<Screen> {};

void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.width << "x" << screen.height; }

bool Inside(const LayoutBox& inner, const LayoutBox& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

}  // namespace

// The welcome-back panel at its widest: the most coins there can be, after
// 122 days and 23 hours away. Its labels read, keep inside its card and miss
// each other, the time away keeps to its pill, and Collect is large enough
// to tap.
TEST_P(WelcomeBackTest, TheAwardAndTheTimeAwayRead) {
  const Screen screen = GetParam();
  const StoreFile store({.coins = 1000,
                         .totalIncomeInLastPlay = std::numeric_limits<int>::max(),
                         .lastTimeInGame = "2024-01-01T09:30:00"});
  const OfficeRun run = Play(store, OfficeScript().LookWithLayout(1.0),
                             {.seconds = 1.0, .clock = "2024-05-03T08:30:00", .size = SizeOf(screen)});
  ASSERT_EQ(run.looks.size(), 1u);
  const Look& look = run.looks.front();
  ASSERT_TRUE(look.Shows("OfflineIncomePanel"));
  EXPECT_EQ(look.Text("OfflineIncomeAmount"), std::to_string(std::numeric_limits<int>::max()));
  EXPECT_EQ(look.Text("OfflineIncomeAway"), "Away for 122 d 23 h");
  for (const char* name :
       {"OfflineIncomePanelSheet", "OfflineIncomeAwayPill", "OfflineIncomeAway", "OfflineIncomeCloseButton"})
    ASSERT_TRUE(look.layout.count(name)) << name;
  const LayoutBox& card = look.layout.at("OfflineIncomePanelSheet");
  EXPECT_TRUE(Inside(look.layout.at("OfflineIncomeAway"), look.layout.at("OfflineIncomeAwayPill")));

  const float scale = CanvasScale(screen) / CanvasScale(kReference);
  const LayoutBox& collect = look.layout.at("OfflineIncomeCloseButton");
  EXPECT_GE(static_cast<float>(std::min(collect.w, collect.h)), kSmallestTarget * scale - 0.5f);
  std::vector<std::pair<std::string, LayoutBox>> labels;
  for (const auto& [name, box] : look.layout)
    if (box.px && name.starts_with("OfflineIncome")) labels.emplace_back(name, box);
  ASSERT_GE(labels.size(), 5u);
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const auto& [name, box] = labels[i];
    EXPECT_GE(*box.px, kSmallestLabel * scale - 0.05f) << name << " is too small to read";
    EXPECT_TRUE(Inside(box, card)) << name << " is cut by the card's edge";
    for (std::size_t j = i + 1; j < labels.size(); ++j)
      EXPECT_FALSE(Overlap(box, labels[j].second)) << name << " overlaps " << labels[j].first;
  }
}

INSTANTIATE_TEST_SUITE_P(ReadabilityScenarioTest, WelcomeBackTest,
                         testing::Values(Screen{360, 800}, Screen{390, 844}, Screen{1080, 1920}),
                         [](const testing::TestParamInfo<Screen>& info) { return SizeOf(info.param); });

namespace {

class InfoShortOfCoinsTest : public testing::TestWithParam<Screen> {};

}  // namespace

// The information panel below level 5, with too few coins for either button:
// both presses show their coins missing, and those tags, like every other
// label of the panel, cover no label and stay on the screen.
TEST_P(InfoShortOfCoinsTest, TheMissingCoinsCoverNoLabel) {
  const Screen screen = GetParam();
  const StoreFile store(StoredProfile{.employees = {{.level = 1, .morale = 3}}});
  const OfficeRun run = Play(store,
                             OfficeScript()
                                 .At(1.0, "tap Desk0")
                                 .At(1.4, "tap InfoUpgradeButton")
                                 .At(1.5, "tap InfoPayButton")
                                 .LookWithLayout(1.8),
                             {.seconds = 1.8, .size = SizeOf(screen)});
  ASSERT_EQ(run.looks.size(), 1u);
  const Look& look = run.looks.front();
  for (const char* name : {"InfoPanel", "InfoUpgradeMissing", "InfoPayMissing"}) ASSERT_TRUE(look.Shows(name)) << name;
  EXPECT_EQ(look.Text("InfoBlackTasksLabel"), "Black tasks come with LVL 5");
  std::vector<std::pair<std::string, LayoutBox>> labels;
  for (const auto& [name, box] : look.layout)
    if (box.px && name.starts_with("Info") && look.Shows(name)) labels.emplace_back(name, box);
  ASSERT_GE(labels.size(), 10u);
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const auto& [name, box] = labels[i];
    EXPECT_TRUE(OnScreen(box, screen)) << name << " is cut by the screen's edge";
    for (std::size_t j = i + 1; j < labels.size(); ++j)
      EXPECT_FALSE(Overlap(box, labels[j].second)) << name << " overlaps " << labels[j].first;
  }
}

INSTANTIATE_TEST_SUITE_P(ReadabilityScenarioTest, InfoShortOfCoinsTest, testing::ValuesIn(kFiveShapes),
                         [](const testing::TestParamInfo<Screen>& info) { return SizeOf(info.param); });

namespace {

// A device whose export always goes to the clipboard and whose import
// always brings the same readable save.
class FixedTransfer : public engine::SaveTransfer {
 public:
  Exported Export(const std::string&) override { return {true, "Copied to the clipboard."}; }
  void Import(Received received) override { received(StoredProfile{.coins = 777, .employees = {{}}}.Document()); }
};

// A moment of play that shows a panel, a card or a cue, the names that
// must be shown at its end, and the store and script that bring it on.
struct Moment {
  std::string name;
  std::function<StoreFile()> store;
  std::vector<std::pair<double, std::string>> script{};
  double end = 2.0;
  std::vector<std::string> shown{};
  std::uint32_t seed = 1;
  // What only a run can find out (the seed that deals a card, the frame of
  // a payout), found when the test runs.
  std::function<void(Moment&)> prepare{};
};

struct MomentCase {
  Screen screen;
  Moment moment;
};

void PrintTo(const MomentCase& c, std::ostream* out) { *out << c.moment.name << " at " << SizeOf(c.screen); }

// The tutorial's steps as TutorialScenarioTest plays them, each card at the
// moment it is up.
std::vector<Moment> TutorialCards() {
  const std::vector<std::pair<double, std::string>> play{{1.5, "tap WelcomeLetsGoButton"},
                                                         {2.0, "drag TaskCard0 Desk0"},
                                                         {6.0, "tap Desk1"},
                                                         {6.6, "drag TaskCard0 Desk0"},
                                                         {6.9, "drag TaskCard0 Desk1"},
                                                         {10.6, "drag TaskCard0 Desk0"},
                                                         {16.0, "tap BuyItem0"},
                                                         {17.0, "drag TaskCard0 Desk0"},
                                                         {17.3, "drag TaskCard0 Desk1"},
                                                         {50.0, "tap PayAllButton"},
                                                         {51.0, "drag TaskCard0 Desk0"},
                                                         {57.0, "drag TaskCard0 Desk0"},
                                                         {58.0, "tap TapToWorkButton"},
                                                         {59.0, "drag TaskCard0 Desk1"},
                                                         {65.0, "drag TaskCard0 Desk1"},
                                                         {66.0, "tap Desk1"}};
  const std::vector<std::pair<const char*, double>> cards{
      {"Welcome", 1.0},     {"Task", 2.0},     {"Hire", 6.0},
      {"Work", 6.5},        {"Upgrade", 15.5}, {"PayAll", 49.6},
      {"WorkFaster", 57.5}, {"Info", 61.5},    {"UpgradeEmployee", 66.5}};
  std::vector<Moment> moments;
  for (const auto& [card, at] : cards) {
    Moment moment{.name = std::string("Tutorial") + card, .store = [] { return StoreFile::FirstLaunch(); }, .end = at};
    for (const auto& line : play)
      if (line.first < at) moment.script.push_back(line);
    moment.shown = {"Tutorial" + std::string(card) + "Panel"};
    moments.push_back(moment);
  }
  return moments;
}

// A card of each colour on the board, on the top floor, where black tasks come.
std::vector<Moment> CardsOfEveryColour() {
  std::vector<Moment> moments;
  for (const std::string type : {"GREEN", "BLUE", "YELLOW", "PURPLE", "ORANGE", "RED", "BLACK"})
    moments.push_back({.name = type + "Card",
                       .store = [] { return StoreFile(FullFloor(2)); },
                       .end = 1.0,
                       .prepare =
                           [type](Moment& moment) {
                             const std::optional<Deal> deal = FindDeal(FullFloor(2), type, 1.0);
                             ASSERT_TRUE(deal) << "no seed deals a " << type << " card";
                             moment.seed = deal->seed;
                             moment.shown = {"TaskCard" + std::to_string(deal->card) + "Type"};
                           }});
  return moments;
}

// The store of a launch that finds its save damaged.
StoreFile DamagedStore() {
  StoreFile store(StoredProfile{.coins = 40, .employees = {{}}});
  std::filesystem::resize_file(store.Path(), std::filesystem::file_size(store.Path()) / 2);
  return store;
}

std::vector<Moment> Moments() {
  const auto rich = [] { return StoreFile(FullFloor(0)); };
  const auto poor = [] { return StoreFile(StoredProfile{.employees = {{.level = 1, .morale = 3}}}); };
  // The plate and the coin counter blink red a sixth of a second after a refused drop.
  const double refused = FrameTime(DropFrame(FrameAt(1.4))) + 0.17;
  std::vector<Moment> moments{
      {.name = "Settings",
       .store = rich,
       .script = {{1.0, "tap SettingsButton"}, {1.3, "tap MusicToggle"}, {1.5, "tap ExportSaveButton"}},
       .shown = {"SettingsPanel", "MusicToggleLabel", "SaveTransferMessage"}},
      {.name = "ImportCard",
       .store = rich,
       .script = {{1.0, "tap SettingsButton"}, {1.3, "tap ImportSaveButton"}},
       .shown = {"ImportConfirmPanel"}},
      {.name = "Info", .store = rich, .script = {{1.0, "tap Desk2"}}, .end = 1.6, .shown = {"InfoPanel"}},
      {.name = "InfoShortOfCoins",
       .store = poor,
       .script = {{1.0, "tap Desk0"}, {1.4, "tap InfoUpgradeButton"}},
       .end = 1.6,
       .shown = {"InfoPanel", "InfoUpgradeMissing"}},
      {.name = "RefusedPurchases",
       .store = [] { return StoreFile(StoredProfile{.employees = {{}}}); },
       .script = {{1.0, "tap Desk1"}, {1.2, "tap BuyItem0"}},
       .end = 1.5,
       .shown = {"Desk1HireMissing", "BuyItem0Missing"}},
      {.name = "WelcomeBack",
       .store =
           [] {
             return StoreFile({.coins = 1000, .totalIncomeInLastPlay = 5000, .lastTimeInGame = "2024-05-01T06:30:00"});
           },
       .end = 1.0,
       .shown = {"OfflineIncomePanel"}},
      {.name = "DamageNotice", .store = DamagedStore, .end = 1.0, .shown = {"DamageNoticePanel"}},
      {.name = "NextFloor",
       .store = [] { return StoreFile(FullFloor(0)); },
       .script = {{1.0, "tap BuyFloor0"}},
       .end = 1.8,
       .shown = {"ArrivalBannerLabel"}},
  };
  const StoredProfile fresh{.employees = {{}}};
  moments.push_back({.name = "Payout",
                     .store = [fresh] { return StoreFile(fresh); },
                     .script = {{1.0, "drag TaskCard0 Desk0"}},
                     .shown = {"Desk0PayoutText"},
                     .prepare = [fresh](Moment& moment) { moment.end = FrameTime(FirstPayout(fresh).frame) + 0.3; }});
  // Each morale's colour on the plate, also while it blinks red, and in the panel.
  for (int morale = 0; morale <= 4; ++morale) {
    const auto store = [morale] { return StoreFile(StoredProfile{.employees = {{.morale = morale}}}); };
    moments.push_back({.name = "Morale" + std::to_string(morale),
                       .store = store,
                       .script = {{1.0, "tap Desk0"}},
                       .end = 1.6,
                       .shown = {"InfoMoraleLabel", "Desk0Power"}});
    moments.push_back({.name = "RefusedDropMorale" + std::to_string(morale),
                       .store = store,
                       .script = {{1.0, "drag TaskCard0 Desk0"}, {1.4, "drag TaskCard0 Desk0"}},
                       .end = refused,
                       .shown = {"Desk0Power"}});
  }
  for (std::vector<Moment> more : {TutorialCards(), CardsOfEveryColour()})
    moments.insert(moments.end(), more.begin(), more.end());
  return moments;
}

std::vector<MomentCase> AtEveryShape() {
  const std::vector<Moment> moments = Moments();
  std::vector<MomentCase> cases;
  for (const Screen screen : kFiveShapes)
    for (const Moment& moment : moments) cases.push_back({screen, moment});
  return cases;
}

class ContrastTest : public testing::TestWithParam<MomentCase> {};

}  // namespace

// Every panel, card and cue the player meets, at each screen shape: every
// label on it stands out from what it sits on.
TEST_P(ContrastTest, EveryLabelStandsOutFromWhatItSitsOn) {
  Moment moment = GetParam().moment;
  const Screen screen = GetParam().screen;
  if (moment.prepare) {
    moment.prepare(moment);
    if (HasFatalFailure()) return;
  }
  OfficeScript script;
  for (const auto& [at, line] : moment.script) script.At(at, line);
  script.Look(moment.end);
  FixedTransfer transfer;
  std::vector<LabelContrast> contrast;
  const float scale = CanvasScale(screen) / CanvasScale(kReference);
  const OfficeRun run = Play(moment.store(), script,
                             {.seconds = moment.end,
                              .seed = moment.seed,
                              .size = SizeOf(screen),
                              .transfer = &transfer,
                              .atEnd = [&](engine::Scene& scene) { contrast = MeasureContrast(scene, scale); }});
  ASSERT_EQ(run.looks.size(), 1u);
  for (const std::string& name : moment.shown) ASSERT_TRUE(run.looks.front().Shows(name)) << name;
  ExpectEveryLabelStandsOut(contrast, testing::PrintToString(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(ReadabilityScenarioTest, ContrastTest, testing::ValuesIn(AtEveryShape()),
                         [](const testing::TestParamInfo<MomentCase>& info) {
                           return info.param.moment.name + SizeOf(info.param.screen);
                         });
