// The welcome-back award in the real office: a run stamps the time when it
// quits, and the next start, with its clock later by the time away, pays a
// tenth of the coins earned before for every hour and shows the panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

#include "scenario/OfficeRun.h"

using namespace scenario;

namespace {

constexpr int kMaxCoins = std::numeric_limits<std::int32_t>::max();
constexpr const char* kLastRun = "2024-05-01T09:30:00+02:00";

struct AwardCase {
  const char* name;
  int earned;         // the coins earned since the last award
  const char* clock;  // the start of the run; the previous one stopped at kLastRun
  int coins;
  int award;  // 0: nothing is owed, no panel
};

void PrintTo(const AwardCase& c, std::ostream* out) { *out << c.name; }

class AwardTest : public testing::TestWithParam<AwardCase> {};

}  // namespace

// The award is counted at start-up, a frame into the run: the time away is a
// sixtieth of a second longer than the clocks say, which the whole minutes
// do not see.
TEST_P(AwardTest, TheTimeAwayPaysATenthOfTheEarningsPerHour) {
  const AwardCase& c = GetParam();
  const StoreFile store({.coins = c.coins, .totalIncomeInLastPlay = c.earned, .lastTimeInGame = kLastRun});
  const OfficeRun run = Play(store, OfficeScript().Look(0.5), {.seconds = 0.5, .clock = c.clock});
  const Look& look = run.At(0.5);
  const int coins = static_cast<int>(std::min<std::int64_t>(std::int64_t{c.coins} + c.award, kMaxCoins));
  EXPECT_EQ(look.Coins(), coins);
  EXPECT_EQ(look.Text("CoinLabel"), std::to_string(coins));
  EXPECT_EQ(look.Shows("OfflineIncomePanel"), c.award > 0);
  if (c.award > 0) {
    EXPECT_EQ(look.Text("OfflineIncomeAmount"), std::to_string(c.award));
    EXPECT_TRUE(look.Shows("OfflineIncomeCloseButton"));
    // Crediting the award counted it as earned too; the count starts again from nothing.
    EXPECT_EQ(look.profile["_totalIncomeInLastPlay"], 0);
    // Paid and saved at once, before any of the run's own saves.
    EXPECT_EQ(store.Saved()["_coin"], coins);
    EXPECT_EQ(store.Saved()["_totalIncomeInLastPlay"], 0);
  } else {
    // Nothing owed: the earnings keep adding up for the next start.
    EXPECT_EQ(look.profile["_totalIncomeInLastPlay"], c.earned);
  }
}

INSTANTIATE_TEST_SUITE_P(
    OfflineIncomeScenarioTest, AwardTest,
    testing::Values(AwardCase{"TwoAndAHalfHours", 500, "2024-05-01T12:00:00+02:00", 1000, 125},
                    AwardCase{"OneHourOfTenCoins", 10, "2024-05-01T10:30:00+02:00", 0, 1},
                    AwardCase{"OneHourOfNineCoins", 9, "2024-05-01T10:30:00+02:00", 0, 0},
                    AwardCase{"SixteenMinutesOf37Coins", 37, "2024-05-01T09:46:00+02:00", 0, 0},
                    AwardCase{"FiftyNineMinutesFiftyNineSeconds", 100, "2024-05-01T10:29:59+02:00", 0, 9},
                    AwardCase{"ThreeDays", 100, "2024-05-04T09:30:00+02:00", 0, 720},
                    AwardCase{"ClockSetBackAnHour", 100000, "2024-05-01T08:30:00+02:00", 7, 0},
                    AwardCase{"ElsewhereInTheWorld", 500, "2024-05-01T10:00:00Z", 0, 125},
                    // 0.1 x 2147483647 x 11 is past the 32-bit range.
                    AwardCase{"BeyondTheCoinRange", kMaxCoins, "2024-05-01T20:30:00+02:00", 1000, kMaxCoins},
                    AwardCase{"OntoAlmostAllCoins", 1000, "2024-05-01T11:30:00+02:00", kMaxCoins - 100, 200}),
    [](const testing::TestParamInfo<AwardCase>& info) { return std::string(info.param.name); });

// The first run stops at 09:30:02.5 and stamps that moment; the second starts
// 2 h 30 min later, pays 125 and shows it until the close button; a third
// start owes nothing, the count having started again.
TEST(OfflineIncomeScenarioTest, AQuitStampsTheTimeAndTheNextStartPaysForTheTimeAway) {
  const StoreFile store({.coins = 1000, .totalIncomeInLastPlay = 500, .lastTimeInGame = kLastRun});
  const OfficeRun first = Play(store, OfficeScript().Look(0.5).At(2.5, "quit"), {.seconds = 3.0, .clock = kLastRun});
  EXPECT_FALSE(first.At(0.5).Shows("OfflineIncomePanel"));
  EXPECT_EQ(store.Saved()["_lastTimeInGame"], "2024-05-01T09:30:02.5+02:00");
  EXPECT_EQ(store.Saved()["_totalIncomeInLastPlay"], 500);

  OfficeScript second;
  second.Look(0.5).At(1.0, "tap OfflineIncomeCloseButton").Look(1.5);
  const OfficeRun back = Play(store, second, {.seconds = 1.5, .clock = "2024-05-01T12:00:03+02:00"});
  const Look& shown = back.At(0.5);
  EXPECT_TRUE(shown.Shows("OfflineIncomePanel"));
  EXPECT_EQ(shown.Text("OfflineIncomeTitle"), "Welcome back!");
  EXPECT_EQ(shown.Text("OfflineIncomeAmount"), "125");
  // 2 h 30 min and a few seconds: the whole minutes that the award counts.
  EXPECT_EQ(shown.Text("OfflineIncomeAway"), "Away for 2 h 30 min");
  EXPECT_EQ(shown.Coins(), 1125);
  const Look& closed = back.At(1.5);
  EXPECT_FALSE(closed.Shows("OfflineIncomePanel"));
  // Closing credits nothing more.
  EXPECT_EQ(closed.Coins(), 1125);
  EXPECT_EQ(closed.Text("CoinLabel"), "1125");
  EXPECT_EQ(closed.profile["_totalIncomeInLastPlay"], 0);

  const OfficeRun later = Play(store, OfficeScript().Look(0.5), {.seconds = 0.5, .clock = "2024-05-02T12:00:00+02:00"});
  EXPECT_FALSE(later.At(0.5).Shows("OfflineIncomePanel"));
  EXPECT_EQ(later.At(0.5).Coins(), 1125);
}

// The panel lies over the office: Collect lies over the first employee on
// floors 0 and 1, the panel's card over the empty middle desk of floor 1.
// A tap on the panel is the panel's alone: no information panel opens and
// nobody is hired behind it.
TEST(OfflineIncomeScenarioTest, TapsOnThePanelDoNotReachTheDesksBehindIt) {
  for (const int floor : {0, 1}) {
    SCOPED_TRACE("floor " + std::to_string(floor));
    const StoreFile store(
        {.coins = 20000, .officeFloor = floor, .totalIncomeInLastPlay = 500, .lastTimeInGame = kLastRun});
    OfficeScript script;
    script.At(1.0, "tap-at 604 873").Look(1.5).At(1.5, "tap OfflineIncomeCloseButton").Look(2.0);
    const OfficeRun run = Play(store, script, {.seconds = 2.0, .clock = "2024-05-01T12:00:00+02:00"});
    const Look& card = run.At(1.5);
    EXPECT_TRUE(card.Shows("OfflineIncomePanel"));
    EXPECT_EQ(card.Coins(), 20125);
    EXPECT_EQ(card.Employee(4)["_isHired"], false);
    const Look& closed = run.At(2.0);
    EXPECT_FALSE(closed.Shows("OfflineIncomePanel"));
    EXPECT_FALSE(closed.Shows("InfoPanel"));
    EXPECT_EQ(run.LinesStartingWith("open level:"), 0);
  }
}
