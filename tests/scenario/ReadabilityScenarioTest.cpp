// The office as a player first sees it on the phones we aim at, measured
// with dump-layout: on every floor, fully furnished and fully staffed, and
// with the floor's first offers along the wall and its desks to hire, at the
// default camera.
// Every shown label is drawn large enough to read (12
// px on a 360 x 800 phone, more in proportion to the canvas's scale on a
// larger one), everything a finger taps is 44 px or more across, no two
// labels overlap, none is cut by the screen's edge, and no furniture
// stands in front of a desk or its plate. The next-goal chip, glow and all,
// covers no label of the room, nothing a finger taps, no desk's plate and
// neither the buttons over the board nor the board. The coin balance is the largest
// there can be, so that the widest number has to fit. On every portrait
// phone from 9:16 to 9:21 the room fills the screen between the counters and
// the buttons over the board, and the payout coins fly into the coin counter.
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
};

void PrintTo(const ShapeCase& c, std::ostream* out) {
  *out << c.screen.width << "x" << c.screen.height << " floor " << c.floor << (c.furnished ? "" : " with its offers");
}

// The reference sizes, at 360 x 800, where the canvas draws a third of its
// reference units per pixel; other screens scale them with the canvas.
constexpr float kSmallestLabel = 12.0f;
constexpr float kSmallestTarget = 44.0f;
constexpr Screen kReference{360, 800};

float CanvasScale(Screen screen) {
  return engine::ui::Canvas::ScaleFactorFor({static_cast<float>(screen.width), static_cast<float>(screen.height)});
}

bool Overlap(const LayoutBox& a, const LayoutBox& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// What a finger can tap: buttons and toggles, the offers, the desks and the cards.
const std::regex kTappable("^(.*Button|.*Toggle|BuyItem[0-9]+|BuyFloor[0-9]+|Desk[0-9]|TaskCard[0-9]|NextGoal)$");
const std::regex kFurniture("^BuyItem[0-9]+Model[0-9]+$");
const std::regex kDesk("^Desk[0-9](Workstation|Status)$");
const std::regex kDeskPlate("^Desk[0-9]Status$");
// What the next-goal chip must leave uncovered besides every label and target.
const std::regex kUncovered("^(Desk[0-9](Status|HireOffer)|(BuyItem|BuyFloor)[0-9]+Panel|TaskTray)$");

StoredProfile FullFloor(int floor, bool furnished = true) {
  // The flags of every upgrade up to and including this floor's furniture,
  // or only up to its lift.
  const int bought[] = {furnished ? 9 : 0, furnished ? 19 : 9, furnished ? 28 : 19};
  const int desks[] = {3, 6, 9};
  StoredProfile profile{.coins = std::numeric_limits<int>::max(), .officeFloor = floor, .tasksDone = 123456};
  for (int index = 0; index < bought[floor]; ++index) profile.officeUpgradesBought.push_back(index);
  profile.officeLevel = bought[floor];
  // With its offers, only the first desk is staffed: the others offer a hire.
  for (int desk = 0; desk < desks[floor]; ++desk)
    profile.employees.push_back({.level = desk, .tasksDone = desk, .hired = furnished || desk == 0});
  return profile;
}

class ReadabilityTest : public testing::TestWithParam<ShapeCase> {};
class FramingTest : public testing::TestWithParam<ShapeCase> {};

std::string SizeOf(Screen screen) { return std::to_string(screen.width) + "x" + std::to_string(screen.height); }

std::string CaseName(const testing::TestParamInfo<ShapeCase>& info) {
  return SizeOf(info.param.screen) + "Floor" + std::to_string(info.param.floor) +
         (info.param.furnished ? "" : "WithOffers");
}

std::vector<ShapeCase> OnEveryFloor(std::initializer_list<Screen> screens, bool withOffers = false) {
  std::vector<ShapeCase> cases;
  for (const Screen screen : screens)
    for (int floor = 0; floor < 3; ++floor) {
      cases.push_back({screen, floor});
      if (withOffers) cases.push_back({screen, floor, false});
    }
  return cases;
}

int Bottom(const LayoutBox& box) { return box.y + box.h; }

}  // namespace

TEST_P(ReadabilityTest, LabelsReadTargetsAreLargeEnoughAndNothingCollides) {
  const ShapeCase& c = GetParam();
  const OfficeRun run = Play(StoreFile(FullFloor(c.floor, c.furnished)), OfficeScript().LookWithLayout(2.0),
                            {.seconds = 2.0, .size = SizeOf(c.screen)});
  ASSERT_EQ(run.looks.size(), 1u);
  const Look& look = run.looks.front();
  if (!c.furnished) {
    ASSERT_TRUE(look.Shows("BuyItem" + std::to_string(3 * c.floor)));
  }
  ASSERT_TRUE(look.Shows("Floor" + std::to_string(c.floor)));
  ASSERT_FALSE(look.layout.empty());

  const float scale = CanvasScale(c.screen) / CanvasScale(kReference);
  std::vector<std::pair<std::string, LayoutBox>> labels, furniture, desks;
  for (const auto& [name, box] : look.layout) {
    if (box.px) labels.emplace_back(name, box);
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
    EXPECT_TRUE(box.x >= 0 && box.y >= 0 && box.x + box.w <= c.screen.width && box.y + box.h <= c.screen.height)
        << name << " is cut by the screen's edge";
    for (std::size_t j = i + 1; j < labels.size(); ++j)
      EXPECT_FALSE(Overlap(box, labels[j].second)) << name << " overlaps " << labels[j].first;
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
