// An office where nothing can earn again, played through the real scene:
// every hired employee Angry (frozen, taking no card) and fewer coins than
// the cheapest pay. Ten seconds of that, and the employee paid least dances
// as after a tenth task, which restores its morale for nothing; the office
// can then earn its way out.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "scenario/OfficeRun.h"

using namespace scenario;

namespace {

constexpr const char* kRescueLine = "Everybody is Angry and no pay is affordable: Desk";
constexpr int kAngry = 4;

// Floor 1 has six desks. The pay is 5 coins a level from 5 at level 0:
// Desk2 and Desk3 ask 10, Desk0 15, and the empty Desk1 would ask 5 if it
// counted.
StoredProfile StuckOffice() {
  return {.coins = 9,
          .officeFloor = 1,
          .employees = {{.level = 2, .morale = kAngry, .tasksForDance = 4},
                        {.hired = false},
                        {.level = 1, .morale = kAngry, .tasksForDance = 6},
                        {.level = 1, .morale = kAngry}}};
}

std::vector<std::string> Dancers(const Look& look) {
  std::vector<std::string> dancers;
  for (int desk = 0; desk < 6; ++desk)
    if (look.Shows("Desk" + std::to_string(desk) + "DanceProps")) dancers.push_back("Desk" + std::to_string(desk));
  return dancers;
}

}  // namespace

TEST(RescueScenarioTest, AfterTenStuckSecondsTheFirstOfTheCheapestToPayDances) {
  OfficeScript script;
  script.Look(9.9).Look(10.1).Look(17.0).Look(17.2);
  const StoreFile store(StuckOffice());
  const OfficeRun run = Play(store, script, {.seconds = 17.2});

  EXPECT_TRUE(Dancers(run.At(9.9)).empty());
  EXPECT_EQ(run.Lines(std::string(kRescueLine) + "2 dances to cheer the office up"), 1) << run.output;
  EXPECT_EQ(run.LinesStartingWith(kRescueLine), 1);

  const Look& dancing = run.At(10.1);
  EXPECT_EQ(Dancers(dancing), std::vector<std::string>{"Desk2"});
  EXPECT_EQ(dancing.Employee(2)["_moralLevel"], 0);
  EXPECT_EQ(dancing.Text("Desk2Power"), "100%");
  EXPECT_EQ(dancing.Employee(0)["_moralLevel"], kAngry);
  EXPECT_EQ(dancing.Employee(3)["_moralLevel"], kAngry);
  // Nothing else is given: no coins, no count toward the offline award, and
  // the dancer's own count toward its next dance goes on.
  EXPECT_EQ(dancing.Coins(), 9);
  EXPECT_EQ(dancing.profile["_totalIncomeInLastPlay"], 0);
  EXPECT_EQ(dancing.Employee(2)["_taskDoneForDance"], 6);

  // Seven seconds of dancing, as after a tenth task.
  EXPECT_EQ(Dancers(run.At(17.0)), std::vector<std::string>{"Desk2"});
  EXPECT_TRUE(Dancers(run.At(17.2)).empty());
  EXPECT_EQ(store.Saved()["_employees"][2]["_moralLevel"], 1) << "one state worse a second after the dance began";
}

namespace {

struct NoRescueCase {
  const char* name;
  StoredProfile profile;
};

void PrintTo(const NoRescueCase& c, std::ostream* out) { *out << c.name; }

class NoRescueTest : public testing::TestWithParam<NoRescueCase> {};

StoredProfile With(StoredProfile profile, void (*change)(StoredProfile&)) {
  change(profile);
  return profile;
}

}  // namespace

TEST_P(NoRescueTest, NobodyDancesWhileTheOfficeCanStillEarn) {
  const NoRescueCase& c = GetParam();
  const OfficeRun run = Play(StoreFile(c.profile), OfficeScript().Look(15.0), {.seconds = 15.0});
  EXPECT_EQ(run.LinesStartingWith(kRescueLine), 0) << run.output;
  EXPECT_TRUE(Dancers(run.At(15.0)).empty());
  EXPECT_EQ(run.At(15.0).Employee(2)["_moralLevel"], c.profile.employees[2].morale);
}

INSTANTIATE_TEST_SUITE_P(
    RescueScenarioTest, NoRescueTest,
    testing::Values(
        // Exactly the cheapest pay is enough to pay.
        NoRescueCase{"OneEmployeeCanBePaid", With(StuckOffice(), [](StoredProfile& p) { p.coins = 10; })},
        // Motivated until well after the run: Alright 1.5 s in, Normal at 21.5 s.
        NoRescueCase{"OneEmployeeIsNotAngry", With(StuckOffice(), [](StoredProfile& p) { p.employees[3].morale = 0; })},
        NoRescueCase{"DuringTheTutorial", With(StuckOffice(), [](StoredProfile& p) { p.tutorialDone = false; })}),
    [](const testing::TestParamInfo<NoRescueCase>& info) { return std::string(info.param.name); });

// With a morale clock this fast the dancer is Angry again four seconds into
// its dance. The office counts as stuck again only once the dance is over:
// the next rescue comes ten seconds after that, not ten after the dancer
// turned Angry.
TEST(RescueScenarioTest, NoRescueWhileSomeoneDances) {
  OfficeScript script;
  script.Look(15.0).Look(26.9).Look(27.3);
  RunOptions options{.seconds = 27.3};
  options.balance = R"({"MoraleTimerSectionCalculatorDataSO": {"TimerSections": [0, 1, 2, 3, 4, 5]}})";
  const OfficeRun run = Play(StoreFile(StuckOffice()), script, options);

  const Look& angryDancer = run.At(15.0);
  EXPECT_EQ(Dancers(angryDancer), std::vector<std::string>{"Desk2"});
  EXPECT_EQ(angryDancer.Employee(2)["_moralLevel"], kAngry);
  EXPECT_TRUE(Dancers(run.At(26.9)).empty());
  EXPECT_EQ(run.LinesStartingWith(kRescueLine), 2) << run.output;
  EXPECT_EQ(Dancers(run.At(27.3)), std::vector<std::string>{"Desk2"});
}

namespace {

struct EarnCase {
  const char* name;
  int storedMorale;
  // When the card goes to Desk0: before it turns Angry, to be frozen until
  // the rescue, or once the rescue's dance is over.
  double cardAt;
  double rescueAt;
};

void PrintTo(const EarnCase& c, std::ostream* out) { *out << c.name; }

class EarnAgainTest : public testing::TestWithParam<EarnCase> {};

}  // namespace

// A level 7 employee asks 40 coins; the office has 39.
TEST_P(EarnAgainTest, TheRescuedOfficeEarnsAgain) {
  const EarnCase& c = GetParam();
  OfficeScript script;
  const auto handOver = [&] { script.At(c.cardAt, "drag TaskCard0 Desk0"); };
  if (c.cardAt < c.rescueAt) handOver();
  script.Look(c.rescueAt - 0.2).Look(c.rescueAt + 0.2);
  if (c.cardAt > c.rescueAt) handOver();
  script.Look(45.0);
  const OfficeRun run =
      Play(StoreFile({.coins = 39, .employees = {{.level = 7, .morale = c.storedMorale}}}), script, {.seconds = 45.0});

  EXPECT_EQ(run.Lines("start task"), 1);
  EXPECT_EQ(run.At(c.rescueAt - 0.2).Employee(0)["_moralLevel"], kAngry);
  EXPECT_EQ(run.At(c.rescueAt - 0.2).Coins(), 39);
  EXPECT_EQ(Dancers(run.At(c.rescueAt + 0.2)), std::vector<std::string>{"Desk0"});
  const Look& after = run.At(45.0);
  EXPECT_EQ(after.Employee(0)["_totalTaskDone"], 1);
  EXPECT_GT(after.Coins(), 39);
  EXPECT_EQ(run.LinesStartingWith(kRescueLine), 1);
}

INSTANTIATE_TEST_SUITE_P(RescueScenarioTest, EarnAgainTest,
                         testing::Values(
                             // Stored Tired, it takes the card at 1 s and turns Angry at 1.5 s with the task frozen.
                             EarnCase{"TheFrozenTaskGoesOn", 3, 1.0, 11.5},
                             // Angry and idle: it takes a card once the dance lets cards through again.
                             EarnCase{"ACardAfterTheDance", kAngry, 17.5, 10.0}),
                         [](const testing::TestParamInfo<EarnCase>& info) { return std::string(info.param.name); });
