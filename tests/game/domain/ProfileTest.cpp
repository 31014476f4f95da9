#include "game/domain/Profile.h"

#include <gtest/gtest.h>

#include <climits>

#include "game/domain/RecordingAnalytics.h"

using engine::ResourceFlowType;

namespace {

struct CoinCase {
  const char* name;
  std::vector<std::int32_t> counts;  // AddCoin calls, in order
  std::int32_t coin;
  // Grows by positive amounts only: 100 and then -30 leave 100 here but 70 in coin.
  std::int32_t totalIncome;
  std::vector<ResourceEvent> events;
};

// GoogleTest finds this through the argument's namespace and prints the name in place of raw
// bytes.
void PrintTo(const CoinCase& c, std::ostream* out) { *out << c.name; }

class AddCoin : public testing::TestWithParam<CoinCase> {};

TEST_P(AddCoin, ChangesBalanceAndIncomeAndReportsOneEventPerCall) {
  const CoinCase& c = GetParam();
  RecordingAnalytics analytics;
  Profile profile;
  profile.SetAnalytics(&analytics);
  for (std::int32_t count : c.counts) profile.AddCoin(count);
  EXPECT_EQ(profile.Coin(), c.coin);
  EXPECT_EQ(profile.TotalIncomeInLastPlay(), c.totalIncome);
  // Compares whole lists, so a missing, extra or reordered event fails.
  EXPECT_EQ(analytics.resourceEvents, c.events);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AddCoin,
    testing::Values(CoinCase{"ZeroIsASinkOfZero", {0}, 0, 0, {CoinEvent(ResourceFlowType::Sink, 0)}},
                    CoinCase{"SpendingLeavesIncomeAlone",
                             {100, -30},
                             70,
                             100,
                             {CoinEvent(ResourceFlowType::Source, 100), CoinEvent(ResourceFlowType::Sink, 30)}},
                    CoinCase{"BalanceMayGoNegative", {-5}, -5, 0, {CoinEvent(ResourceFlowType::Sink, 5)}},
                    // A balance that wrapped round to the other sign would be a plainly wrong result.
                    CoinCase{"SaturatesAtTheTop",
                             {INT_MAX - 5, 10},
                             INT_MAX,
                             INT_MAX,
                             {CoinEvent(ResourceFlowType::Source, static_cast<float>(INT_MAX - 5)),
                              CoinEvent(ResourceFlowType::Source, 10)}},
                    CoinCase{"SaturatesAtTheBottomAndReportsTheFullMagnitude",
                             {-1, INT_MIN},
                             INT_MIN,
                             0,
                             {CoinEvent(ResourceFlowType::Sink, 1), CoinEvent(ResourceFlowType::Sink, 2147483648.0f)}}),
    [](const testing::TestParamInfo<CoinCase>& info) { return info.param.name; });

TEST(Profile, ResetTotalIncomeThenTwoIncomesAddUp) {
  Profile profile;  // no analytics client: AddCoin still works
  profile.AddCoin(40);
  profile.ResetTotlaLastIncome();
  profile.AddCoin(25);
  profile.AddCoin(25);
  EXPECT_EQ(profile.TotalIncomeInLastPlay(), 50);
  EXPECT_EQ(profile.Coin(), 90);
}

TEST(Profile, FreshProfileHasTheDefaults) {
  const Profile profile;
  EXPECT_EQ(profile.OfficeUpgradeBought(), std::vector<bool>(28, false));
  EXPECT_TRUE(profile.Employees().empty());
  EXPECT_TRUE(profile.SFX());
  EXPECT_TRUE(profile.Music());
  EXPECT_FALSE(profile.IsTutorialDone());
  EXPECT_EQ(profile.LastTimeInGame().ToText(), "0001-01-01T00:00:00");
}

TEST(Profile, UpdateLevelRaisesWhateverTheOutcome) {
  Profile profile;
  profile.UpdateLevel(false);
  profile.UpdateLevel(true);
  EXPECT_EQ(profile.CurrentLevel(), 2);
}

TEST(Profile, UpdateBoughtOfficeGrowsTheFlagsPastTheirEnd) {
  Profile profile;
  profile.UpdateBoughtOffice(27, true);
  // 27 is the last of the 28 initial flags and needs no growth; 30 extends the list to 31 entries,
  // with the skipped flag 28 left false.
  profile.UpdateBoughtOffice(30, true);
  ASSERT_EQ(profile.OfficeUpgradeBought().size(), 31u);
  EXPECT_TRUE(profile.OfficeUpgradeBought()[27]);
  EXPECT_FALSE(profile.OfficeUpgradeBought()[28]);
  EXPECT_TRUE(profile.OfficeUpgradeBought()[30]);
}

}  // namespace
