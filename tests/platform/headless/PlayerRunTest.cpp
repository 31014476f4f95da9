// Simulated players on the real office: the bots get through the tutorial
// and make progress by touch alone, their reports and charts are well
// formed and repeat exactly, and the monkey keeps every invariant.
#include "platform/headless/PlayerRun.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/composition/PlatformServices.h"
#include "game/employees/StuckOfficeRescue.h"
#include "game/scene/DeskworkApplication.h"
#include "game/storage/ProfileBackup.h"
#include "game/storage/SaveDocumentNormalizer.h"
#include "platform/headless/Bots.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/headless/InvariantCheck.h"
#include "platform/headless/MonkeyPlayer.h"
#include "platform/headless/ProgressChart.h"
#include "platform/headless/ProgressEvents.h"
#include "platform/headless/SoakWatch.h"
#include "platform/headless/SummaryTable.h"
#include "platform/posix/StoreText.h"
#include "scenario/OfficeRun.h"

using namespace platform::headless;
using testing::HasSubstr;
using testing::Not;

namespace {

struct Played {
  int status = -1;
  std::string output;
  std::vector<ProgressRow> rows;
  std::string csv;
  std::string svg;
};

// Plays the game on the store for `seconds`; a check, when given, runs every `checkSeconds`.
Played Play(Player& player, const std::string& store, double seconds, std::uint32_t seed = 1,
            PlayerRun::Check check = {}, double checkSeconds = 60.0) {
  const std::string duration = std::to_string(seconds);
  const std::string seedText = std::to_string(seed);
  const std::vector<const char*> args{"--store",   store.c_str(),    "--clock", "2024-05-01T09:30:00",
                                      "--seconds", duration.c_str(), "--seed",  seedText.c_str()};
  std::string error;
  const std::optional<SimOptions> options = SimOptions::Parse(args, error);
  Played played;
  if (!options) {
    ADD_FAILURE() << error;
    return played;
  }
  std::ostringstream out;
  HeadlessServices services(*options, [&out](engine::LogLevel, std::string_view line) { out << line << '\n'; },
                            {ProfileBackup::Key});
  const PlatformServices platform{&services.GetLog(),    &services.Store(),     &services.Clock(),
                                  &services.GetRandom(), &services.Analytics(), nullptr};
  PlayerRun run(player, *options, services.Clock(), out);
  ProgressReport report;
  run.SetReport(&report);
  if (check) run.AddCheck(checkSeconds, check);
  played.status = run.Run(
      [&] { return std::make_unique<DeskworkApplication>(platform, nullptr, DeskworkApplication::Settings{}); });
  played.output = out.str();
  played.rows = report.Rows();
  std::ostringstream csv;
  report.WriteCsv(csv);
  played.csv = csv.str();
  std::ostringstream svg;
  ProgressChart::Write(svg, {{"greedy", report.Rows()}, {"again", report.Rows()}});
  played.svg = svg.str();
  return played;
}

Played PlayBot(const char* bot, double seconds, const std::string& store, std::uint32_t seed = 1) {
  const std::unique_ptr<Player> player = MakeBot(bot);
  return Play(*player, store, seconds, seed);
}

int Count(const std::string& text, const std::string& what) {
  int count = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
  return count;
}

// Well-formed XML, as far as a chart uses it: every element closed in
// order, quoted attributes, no bare '<' or '&' in text. Gives what is wrong.
std::string XmlFault(const std::string& xml) {
  std::vector<std::string> open;
  for (std::size_t at = 0; at < xml.size();) {
    if (xml[at] == '&') {
      const std::size_t end = xml.find(';', at);
      const std::string entity = xml.substr(at, end == std::string::npos ? 1 : end - at + 1);
      if (entity != "&amp;" && entity != "&lt;" && entity != "&gt;" && entity != "&quot;")
        return "a bare & at " + std::to_string(at);
      at = end + 1;
      continue;
    }
    if (xml[at] != '<') {
      ++at;
      continue;
    }
    const std::size_t end = xml.find('>', at);
    if (end == std::string::npos) return "a tag left open at " + std::to_string(at);
    std::string tag = xml.substr(at + 1, end - at - 1);
    at = end + 1;
    if (tag.starts_with("?")) continue;
    if (Count(tag, "\"") % 2 != 0 || tag.find('<') != std::string::npos) return "a broken tag <" + tag + ">";
    if (tag.starts_with("/")) {
      if (open.empty() || open.back() != tag.substr(1)) return "</" + tag.substr(1) + "> closes nothing open";
      open.pop_back();
    } else if (!tag.ends_with("/")) {
      open.push_back(tag.substr(0, tag.find_first_of(" \n")));
    }
  }
  return open.empty() ? "" : "<" + open.back() + "> is never closed";
}

}  // namespace

TEST(PlayerRunTest, TheGreedyBotFinishesTheTutorialAndBuysAsItGoes) {
  const scenario::StoreFile store = scenario::StoreFile::FirstLaunch();
  const Played played = PlayBot("greedy", 180.0, store.Path());
  ASSERT_EQ(played.status, 0) << played.output;
  // Moves that the game could not take would show as sim: lines.
  EXPECT_THAT(played.output, Not(HasSubstr("sim: "))) << played.output;
  EXPECT_EQ(store.Saved()["_isTutorialDone"], true);
  ASSERT_FALSE(played.rows.empty());
  const ProgressRow& last = played.rows.back();
  EXPECT_GE(last.hired, 2);
  // The tutorial buys one piece of furniture; the bot carries on buying, and levels its staff up.
  EXPECT_GE(last.officeLevel, 2);
  EXPECT_GT(last.meanLevelHundredths, 100);
  EXPECT_GT(last.tasksDone, 10);
}

TEST(PlayerRunTest, TheCasualBotClosesTheGameAndCollectsTheAwardWhenItComesBack) {
  const scenario::StoreFile store = scenario::StoreFile::FirstLaunch();
  // The first visit and one minute of the second, three hours later.
  const Played played = PlayBot("casual", 3 * 3600.0 + 60.0, store.Path());
  ASSERT_EQ(played.status, 0) << played.output;
  EXPECT_EQ(Count(played.output, "\nquit\n"), 2);
  EXPECT_EQ(store.Saved()["_isTutorialDone"], true);
  EXPECT_EQ(store.Saved()["_lastTimeInGame"], "2024-05-01T12:31:00+00:00");
  // Rows while the game is open only: five minutes, then the second visit's first.
  std::vector<int> times;
  for (const ProgressRow& row : played.rows) times.push_back(row.seconds);
  EXPECT_EQ(times, (std::vector<int>{0, 60, 120, 180, 240, 300, 10860}));
  const ProgressRow& before = played.rows[5];
  const ProgressRow& back = played.rows[6];
  EXPECT_GT(back.officeLevel, 1);
  EXPECT_GE(back.tasksDone, before.tasksDone);
  EXPECT_EQ(Count(played.output, "player: tap OfflineIncomeCloseButton\n"), 1);
}

TEST(PlayerRunTest, TheReportHasItsColumnsARowAMinuteAndReadsBack) {
  const Played played = PlayBot("greedy", 180.0, scenario::NewFilePath(".json"));
  ASSERT_EQ(played.status, 0) << played.output;
  EXPECT_TRUE(
      played.csv.starts_with("game_seconds,coins,earned,tasks_done,hired,mean_level,office_level,floor,"
                             "cheapest,motivated,alright,normal,tired,angry\n"))
      << played.csv;
  ASSERT_EQ(played.rows.size(), 4u);
  for (std::size_t i = 0; i < played.rows.size(); ++i) {
    EXPECT_EQ(played.rows[i].seconds, static_cast<int>(i) * 60);
    const auto& morale = played.rows[i].morale;
    EXPECT_EQ(morale[0] + morale[1] + morale[2] + morale[3] + morale[4], played.rows[i].hired);
  }
  std::istringstream csv(played.csv);
  std::string error;
  const auto read = ProgressReport::ReadCsv(csv, error);
  ASSERT_TRUE(read) << error;
  ASSERT_EQ(read->size(), played.rows.size());
  for (std::size_t i = 0; i < read->size(); ++i) {
    EXPECT_EQ((*read)[i].coins, played.rows[i].coins);
    EXPECT_EQ((*read)[i].meanLevelHundredths, played.rows[i].meanLevelHundredths);
    EXPECT_EQ((*read)[i].cheapest, played.rows[i].cheapest);
  }
}

TEST(PlayerRunTest, TheChartIsWellFormedSvgWithOnePathPerCurve) {
  const Played played = PlayBot("greedy", 120.0, scenario::NewFilePath(".json"));
  EXPECT_EQ(XmlFault(played.svg), "") << played.svg;
  EXPECT_TRUE(played.svg.starts_with("<?xml")) << played.svg;
  // Two runs on the chart, with a coins curve and an income curve each.
  EXPECT_EQ(Count(played.svg, "<path "), 4);
  EXPECT_EQ(Count(played.svg, "<path class=\"coins\""), 2);
  // Markers for the tutorial's hire and furniture, in the same minute: the
  // first keeps its label, the second has its tooltip only.
  EXPECT_THAT(played.svg, HasSubstr(">hire 2</text>"));
  EXPECT_THAT(played.svg, HasSubstr("<title>furniture 1 at 0:01</title></circle>\n<circle"));
  EXPECT_THAT(played.svg, HasSubstr(">1 min</text>"));
}

TEST(PlayerRunTest, TheSameSeedGivesTheSameReportByteForByte) {
  const Played first = PlayBot("greedy", 120.0, scenario::NewFilePath(".json"), 5);
  const Played again = PlayBot("greedy", 120.0, scenario::NewFilePath(".json"), 5);
  EXPECT_EQ(first.csv, again.csv);
  EXPECT_EQ(first.svg, again.svg);
}

TEST(PlayerRunTest, TheMonkeyKeepsEveryInvariant) {
  const scenario::StoreFile store = scenario::StoreFile({.coins = 3000, .employees = {{.level = 2}, {}, {.level = 1}}});
  MonkeyPlayer monkey(11);
  InvariantCheck invariants(store.Path(), [](const std::string& stored) {
    engine::ManualClock clock(engine::DateTime{});
    engine::Log quiet([](engine::LogLevel, std::string_view) {});
    return SaveDocumentNormalizer::Normalize(stored, clock, quiet).loaded;
  });
  int checks = 0;
  const Played played = Play(
      monkey, store.Path(), 120.0, 1,
      [&](engine::Application& app, int) {
        ++checks;
        const std::vector<std::string> broken = invariants.Check(app.SaveDocument());
        EXPECT_TRUE(broken.empty()) << testing::PrintToString(broken);
        return broken.empty();
      },
      30.0);
  EXPECT_EQ(played.status, 0) << played.output;
  EXPECT_EQ(checks, 4);
}

TEST(PlayerRunTest, TheInvariantsCatchWhatPlayCannotDo) {
  const scenario::StoredProfile good{.coins = 50, .officeLevel = 2, .tasksDone = 10, .employees = {{.level = 3}, {}}};
  struct Case {
    const char* broken;
    scenario::StoredProfile profile;
  };
  const Case cases[] = {
      {"coins are below 0", {.coins = -1, .officeLevel = 2, .tasksDone = 10, .employees = {{.level = 3}, {}}}},
      {"Desk0's level is 9", {.coins = 50, .officeLevel = 2, .tasksDone = 10, .employees = {{.level = 9}, {}}}},
      {"Desk1's morale is 5",
       {.coins = 50, .officeLevel = 2, .tasksDone = 10, .employees = {{.level = 3}, {.morale = 5}}}},
      {"the floor is 3",
       {.coins = 50, .officeLevel = 2, .officeFloor = 3, .tasksDone = 10, .employees = {{.level = 3}, {}}}},
      {"tasks done went down from 10 to 9",
       {.coins = 50, .officeLevel = 2, .tasksDone = 9, .employees = {{.level = 3}, {}}}},
      {"Desk0 level went down from 3 to 2",
       {.coins = 50, .officeLevel = 2, .tasksDone = 10, .employees = {{.level = 2}, {}}}},
      {"0 employee records instead of nine", {.coins = 50, .officeLevel = 2, .tasksDone = 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.broken);
    InvariantCheck check(std::nullopt, {});
    EXPECT_TRUE(check.Check(good.Document()).empty());
    const std::vector<std::string> broken = check.Check(c.profile.Document());
    ASSERT_FALSE(broken.empty());
    EXPECT_THAT(broken.front(), HasSubstr(c.broken));
  }
  const scenario::StoreFile unreadable(good);
  InvariantCheck store(unreadable.Path(), [](const std::string&) { return false; });
  EXPECT_EQ(store.Check(good.Document()), std::vector<std::string>{"the stored profile cannot be read"});

  // Between two replacements of the file the newest save is in a slot: the
  // store is read as the next start would read it.
  std::ofstream(unreadable.Path()) << R"({"#":"save 1","Profile":"an older save"})";
  const std::string body = ",\"Profile\":" + nlohmann::json(good.Document()).dump() + "}";
  std::ofstream(unreadable.Path() + ".recent-a") << platform::StoreText::Header(99, body) + body;
  InvariantCheck fromSlot(unreadable.Path(), [&](const std::string& stored) { return stored == good.Document(); });
  EXPECT_EQ(fromSlot.Check(good.Document()), std::vector<std::string>{});
}

// Every game second the soak asks whether the office is stuck, as
// deskwork-sim --invariants does. On an office stuck from the start the
// monkey plays on, the rescue never letting a stretch pass 10 s; a probe
// that always says stuck, an office never rescued, stops the run as soon
// as a stretch passes 20 s.
TEST(PlayerRunTest, TheSoakStopsWhenTheOfficeStandsStuckTooLong) {
  for (const bool rescued : {true, false}) {
    SCOPED_TRACE(rescued ? "the game's own office" : "never rescued");
    const scenario::StoreFile store({.coins = 4, .employees = {{.morale = 4}, {.morale = 4}}});
    MonkeyPlayer monkey(3);
    std::ostringstream lines;
    SoakWatch soak(
        InvariantCheck(std::nullopt, {}),
        [rescued](engine::Application& app) {
          return !rescued || static_cast<DeskworkApplication&>(app).Office().rescue->IsStuck();
        },
        lines);
    const Played played = Play(
        monkey, store.Path(), 60.0, 1,
        [&](engine::Application& app, int second) { return soak.AfterSecond(app, second); }, 1.0);
    if (rescued) {
      EXPECT_EQ(played.status, 0) << lines.str();
      EXPECT_THAT(played.output, HasSubstr("dances to cheer the office up"));
    } else {
      EXPECT_EQ(played.status, 4);
      EXPECT_THAT(lines.str(),
                  HasSubstr("\ninvariants: game second 22: BROKEN: the office has stood stuck for 21 s, longer than "
                            "20 s\n"));
    }
  }
}

TEST(PlayerRunTest, TheSummarySaysWhenEachPurchaseCameAndHowLongNothingWasAffordable) {
  auto row = [](int minute, int coins, int hired, int officeLevel, int floor, int cheapest, int earned) {
    ProgressRow r;
    r.seconds = minute * 60;
    r.coins = coins;
    r.hired = hired;
    r.officeLevel = officeLevel;
    r.floor = floor;
    r.cheapest = cheapest;
    r.earned = earned;
    return r;
  };
  const std::vector<ProgressRow> rows{row(0, 0, 1, 0, 0, -1, 0),   row(1, 10, 2, 1, 0, 50, 60),
                                      row(2, 20, 2, 1, 0, 50, 30), row(3, 30, 2, 1, 0, 50, 30),
                                      row(4, 40, 4, 3, 1, 50, 30), row(5, 10, 4, 4, 1, 500, 30),
                                      row(6, 40, 4, 4, 1, 500, 30)};
  const ProgressSummary summary = ProgressSummary::Of(rows);
  EXPECT_EQ(summary.hireSeconds[2], 60);
  EXPECT_EQ(summary.hireSeconds[3], 240);
  EXPECT_EQ(summary.hireSeconds[4], 240);
  EXPECT_FALSE(summary.hireSeconds[5]);
  EXPECT_EQ(summary.floorSeconds[1], 240);
  // Office levels 1, 2 and 4 were furniture; 3 was the floor.
  EXPECT_EQ(summary.furnitureBought, 3);
  EXPECT_EQ(summary.lastFurnitureSeconds, 300);
  // Seven rows stand for an hour at their pace.
  EXPECT_EQ(summary.incomePerHourAtEnd, 210 * 60 / 7);
  // Rows 1 to 4 are short of 50 coins, but row 4 comes after purchases; row
  // 0 had nothing on offer.
  EXPECT_EQ(summary.longestUnaffordableSeconds, 180);
  std::ostringstream table;
  WriteSummaryTable(table, {{"mine", rows}});
  for (const char* line :
       {"hire 3 +0:04 +\n", "hire 5 +- +\n", "floor 1 +0:04 +\n", "last furniture \\(pieces\\) +0:05 \\(3\\)",
        "income per hour at the end +1,800 +\n", "longest with nothing affordable +0:03 +\n"})
    EXPECT_THAT(table.str(), testing::ContainsRegex(line));
  EXPECT_EQ(HoursMinutes(26 * 3600 + 5 * 60), "26:05");
  EXPECT_EQ(WithThousands(1234567), "1,234,567");
  EXPECT_EQ(WithThousands(999), "999");
}
