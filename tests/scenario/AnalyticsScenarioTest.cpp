// The analytics events of the real office, as the outbox of deskwork-sim's
// --analytics keeps them, and the attribution client's start-up, played
// through touches.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "scenario/OfficeRun.h"

using namespace scenario;
using nlohmann::json;

namespace {

// Reads one JSON value per line, in the order written. A file that does not exist gives an empty
// list without failing here, so a caller that needs events has to check for them.
std::vector<json> ReadOutbox(const std::string& path) {
  std::vector<json> events;
  std::ifstream file(path);
  for (std::string line; std::getline(file, line);) {
    // With exceptions turned off, a malformed line becomes a discarded value, and the check below
    // can fail with the line's text instead of the parser throwing.
    events.push_back(json::parse(line, nullptr, false));
    EXPECT_FALSE(events.back().is_discarded()) << line;
  }
  return events;
}

// Events are compared as whole objects, so a field added to or dropped from the event breaks the
// match as much as a changed value does.
const json kProgressionStart = {{"event", "progression"}, {"status", "start"}, {"progression01", "level Main"}};

// The direction is in flowType, "sink" for coins paid and "source" for coins earned, and the
// amount is never negative here. JSON numbers compare by value, so 100.0 matches an amount written
// as 100.
json CoinEvent(const std::string& flowType, double amount) {
  return {{"event", "resource"}, {"flowType", flowType}, {"currency", "Coin"},
          {"amount", amount},    {"itemType", "Coin"},   {"itemId", "Coin"}};
}

// Keeps the order of the events, so comparing the result with a list checks their sequence as well
// as their number.
std::vector<json> Resources(const std::vector<json>& events) {
  std::vector<json> found;
  for (const json& event : events)
    if (event.value("event", "") == "resource") found.push_back(event);
  return found;
}

int Progressions(const std::vector<json>& events) {
  int count = 0;
  for (const json& event : events) count += event == kProgressionStart ? 1 : 0;
  return count;
}

struct SpendCase {
  const char* name;
  StoredProfile profile;
  std::vector<std::string> taps;  // one a second from 1 s
  // Just the resource events, in order; the progression event that opens the outbox is checked
  // apart from them.
  std::vector<json> events;
  int coins;  // after the taps
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of the struct.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const SpendCase& c, std::ostream* out) { *out << c.name; }

class CoinEventTest : public testing::TestWithParam<SpendCase> {};

}  // namespace

TEST_P(CoinEventTest, EveryChangeOfTheCoinsIsOneResourceEvent) {
  const SpendCase& c = GetParam();
  const std::string outbox = NewFilePath(".jsonl");
  OfficeScript script;
  double time = 1.0;
  // The time is used first and raised after. Two taps come at 1 s and 2 s and leave it at 3 s,
  // which is when the look is taken and the run ends.
  for (const std::string& tap : c.taps) script.At(time++, "tap " + tap);
  script.Look(time);
  const OfficeRun run = Play(StoreFile(c.profile), script, {.seconds = time, .analytics = outbox});

  const std::vector<json> events = ReadOutbox(outbox);
  // Stops the test here, as front() on an empty list is undefined.
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.front(), kProgressionStart);
  EXPECT_EQ(Resources(events), c.events);
  EXPECT_EQ(run.At(time).Coins(), c.coins);
}

// Each row's coins are the stored ones less its sinks, as in 200 - 50 - 150 = 0. A hire costs 100,
// so 100 coins just pay for it and 99 do not.
INSTANTIATE_TEST_SUITE_P(
    AnalyticsScenarioTest, CoinEventTest,
    testing::Values(SpendCase{"HireAt100", {.coins = 100, .employees = {{}}}, {"Desk1"}, {CoinEvent("sink", 100)}, 0},
                    // The spot's first upgrade costs 50, its second 150.
                    SpendCase{"TwoPurchases",
                              {.coins = 200, .employees = {{}}},
                              {"BuyItem0", "BuyItem0"},
                              {CoinEvent("sink", 50), CoinEvent("sink", 150)},
                              0},
                    // Nobody to pay: the pay-all still takes its 0 coins.
                    SpendCase{"PayAllOfNobody",
                              {.coins = 10, .employees = {{.hired = false}}},
                              {"PayAllButton"},
                              {CoinEvent("sink", 0)},
                              10},
                    // A refused hire moves no coins and sends nothing.
                    SpendCase{"RefusedHire", {.coins = 99, .employees = {{}}}, {"Desk1"}, {}, 99}),
    [](const testing::TestParamInfo<SpendCase>& info) { return std::string(info.param.name); });

TEST(AnalyticsScenarioTest, AFinishedTaskOfTwentyCoinsIsOneSourceEventOfTwenty) {
  const StoredProfile profile{.employees = {{}}};
  // Searches for a seed that deals a GREEN card at 1 s. The run below must be given that same
  // seed, or another card could lie in the place found here.
  const std::optional<Deal> deal = FindDeal(profile, "GREEN", 1.0);
  ASSERT_TRUE(deal);
  const std::string card = "TaskCard" + std::to_string(deal->card);
  const std::string outbox = NewFilePath(".jsonl");
  // The look at 1 s comes before the drag at 1 s, so the card's income is read while it still lies
  // on the board.
  const OfficeRun run = Play(StoreFile(profile), OfficeScript().Look(1.0).At(1.0, "drag " + card + " Desk0").Look(30.0),
                             {.seconds = 30.0, .seed = deal->seed, .analytics = outbox});
  // Both checks are preconditions: the card is worth 20 coins, and exactly one task has been
  // finished by 30 s. Otherwise the event count below would prove nothing.
  ASSERT_EQ(run.At(1.0).Text(card + "Income"), "20");
  ASSERT_EQ(run.At(30.0).profile["_totalTaskDone"], 1);

  EXPECT_EQ(Resources(ReadOutbox(outbox)), std::vector<json>{CoinEvent("source", 20)});
  EXPECT_EQ(run.At(30.0).Coins(), 20);
}

// The outbox outlives a run, as the client's own queue would: the second
// start adds its own one event to what the first left.
TEST(AnalyticsScenarioTest, EachStartShowsTheHudOnceAndSendsOneProgressionStart) {
  // Both runs share this store and this outbox path; a new path for the second run would hide
  // whether the first event is kept.
  const StoreFile store({.employees = {{}}});
  const std::string outbox = NewFilePath(".jsonl");
  Play(store, OfficeScript().At(2.0, "quit"), {.seconds = 3.0, .analytics = outbox});
  EXPECT_EQ(ReadOutbox(outbox), std::vector<json>{kProgressionStart});
  Play(store, OfficeScript().At(2.0, "quit"), {.seconds = 3.0, .clock = "2024-05-01T09:30:02", .analytics = outbox});
  // Two equal events show that the second start appends to the file instead of emptying it. No
  // coins move in either run, so no resource event joins them.
  EXPECT_EQ(ReadOutbox(outbox), std::vector<json>({kProgressionStart, kProgressionStart}));
}

// Nothing of the tutorial is stored, but its coins are reported all the same.
TEST(AnalyticsScenarioTest, TheTutorialsFirstPayoutIsReportedThoughNothingIsStored) {
  const StoreFile store = StoreFile::FirstLaunch();
  const std::string outbox = NewFilePath(".jsonl");
  OfficeScript script;
  // The welcome button is tapped before the card is dragged, so that the tutorial has moved on to
  // its task by then.
  script.At(0.6, "tap WelcomeLetsGoButton").At(1.0, "drag TaskCard0 Desk0").Look(20.0);
  const OfficeRun run = Play(store, script, {.seconds = 20.0, .analytics = outbox});
  // This profile is the one seen in the running game, not one read from the disk, so it can count
  // the task although no file is ever written.
  ASSERT_EQ(run.At(20.0).profile["_totalTaskDone"], 1);

  const std::vector<json> events = ReadOutbox(outbox);
  EXPECT_EQ(Progressions(events), 1);
  EXPECT_EQ(Resources(events), std::vector<json>{CoinEvent("source", 100)});
  EXPECT_FALSE(std::filesystem::exists(store.Path()));
}

namespace {

struct AttributionCase {
  const char* name;
  // Empty stands for a build without a token.
  std::string token;
  std::string line;  // the one line the client writes
};

void PrintTo(const AttributionCase& c, std::ostream* out) { *out << c.name; }

class AttributionStartTest : public testing::TestWithParam<AttributionCase> {};

}  // namespace

TEST_P(AttributionStartTest, TheClientSaysInOneLineWhetherItRunsAndNeverNamesTheToken) {
  const AttributionCase& c = GetParam();
  const OfficeRun run =
      Play(StoreFile({.employees = {{}}}), OfficeScript().Look(1.0), {.seconds = 1.0, .attributionToken = c.token});
  EXPECT_EQ(run.LinesStartingWith("Attribution"), 1) << run.output;
  EXPECT_EQ(run.Lines(c.line), 1) << run.output;
  // Its component lives on an object of its own.
  EXPECT_TRUE(run.At(1.0).Shows("AttributionClient"));
  if (!c.token.empty()) {
    EXPECT_EQ(run.output.find(c.token), std::string::npos);
  }
}

INSTANTIATE_TEST_SUITE_P(
    AnalyticsScenarioTest, AttributionStartTest,
    testing::Values(AttributionCase{"NoToken", "", "Attribution is off: this build has no app token"},
                    AttributionCase{"Token", "abc123def456",
                                    "Attribution started locally (production); nothing is sent"},
                    AttributionCase{"MalformedToken", "ABC-123",
                                    "Attribution is off: the app token of this build is not 12 lower-case letters "
                                    "or digits"}),
    [](const testing::TestParamInfo<AttributionCase>& info) { return std::string(info.param.name); });

// A folder stands where the outbox should be: one line says so, and the
// game plays on and reports nothing else about the outbox.
TEST(AnalyticsScenarioTest, AnOutboxThatCannotBeWrittenIsOneErrorLineAndPlayGoesOn) {
  const std::string outbox = NewFilePath(".jsonl");
  std::filesystem::create_directories(outbox);
  const OfficeRun run = Play(StoreFile({.coins = 100, .employees = {{}}}),
                             OfficeScript().At(1.0, "tap Desk1").Look(1.5), {.seconds = 1.5, .analytics = outbox});
  EXPECT_EQ(run.At(1.5).Coins(), 0);
  EXPECT_EQ(run.At(1.5).Employee(1)["_isHired"], true);
  EXPECT_EQ(run.LinesStartingWith("The analytics outbox " + outbox), 1) << run.output;
  EXPECT_EQ(run.LinesStartingWith("Analytics events are kept in"), 0) << run.output;
}
