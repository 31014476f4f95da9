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
// the coin counter.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <map>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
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

}  // namespace

TEST_P(ReadabilityTest, LabelsReadTargetsAreLargeEnoughAndNothingCollides) {
  const ShapeCase& c = GetParam();
  const OfficeRun run = Play(StoreFile(FullFloor(c.floor, c.furnished, c.morale)), OfficeScript().LookWithLayout(2.0),
                            {.seconds = 2.0, .size = SizeOf(c.screen)});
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

  const float scale = CanvasScale(c.screen) / CanvasScale(kReference);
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
    for (const auto& [desk, deskBox] : desks) EXPECT_FALSE(Overlap(itemBox, deskBox)) << item << " stands in front of " << desk;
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

  const int counters = std::max({Bottom(layout.at("SettingsButton")), Bottom(layout.at("TasksDonePanel")),
                                 Bottom(layout.at("CoinPanel"))});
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

INSTANTIATE_TEST_SUITE_P(ReadabilityScenarioTest, ReadabilityTest,
                         testing::ValuesIn(OnEveryFloor({{360, 800}, {390, 844}, {412, 915}, {768, 1024},
                                                         {1080, 1920}},
                                                        true)),
                         CaseName);
INSTANTIATE_TEST_SUITE_P(ReadabilityScenarioTest, TrayTest,
                         testing::Values(Screen{360, 800}, Screen{390, 844}, Screen{768, 1024}, Screen{1080, 1920}),
                         [](const testing::TestParamInfo<Screen>& info) { return SizeOf(info.param); });
// 9:16, 9:18, 9:19.5, 9:20 and 9:21.
INSTANTIATE_TEST_SUITE_P(ReadabilityScenarioTest, FramingTest,
                         testing::ValuesIn(OnEveryFloor({{1080, 1920}, {1080, 2160}, {390, 844}, {360, 800},
                                                         {360, 840}})),
                         CaseName);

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
  for (const char* name : {"OfflineIncomePanelSheet", "OfflineIncomeAwayPill", "OfflineIncomeAway",
                           "OfflineIncomeCloseButton"})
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
