// The office's progression in the real scene, played through touches: each
// furniture spot's upgrades bought in turn, the floor upgrade that follows a
// complete floor and the desks it opens, refusals for want of coins, a
// restart on the saved store, and a stored floor the office does not have.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <map>
#include <numeric>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/model/Model.h"
#include "engine/ui/Widget.h"
#include "scenario/InProcessOffice.h"
#include "scenario/OfficeRun.h"

using namespace scenario;

namespace {

// The bought flags of each floor's furniture, [first, end); the floor
// upgrade's flag is `end` on the floors that have one.
constexpr int kFloorFirstFlag[] = {0, 10, 20};
constexpr int kFloorEndFlag[] = {9, 19, 28};

// Every flag below `floor`, floor upgrades included.
std::vector<int> FlagsBelow(int floor) {
  std::vector<int> flags(static_cast<std::size_t>(kFloorFirstFlag[floor]));
  std::iota(flags.begin(), flags.end(), 0);
  return flags;
}

bool IsDigits(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

// The buy buttons shown: the offers the player can tap.
std::vector<std::string> Offers(const Look& look) {
  std::vector<std::string> offers;
  for (const auto& [name, line] : look.ui)
    for (const std::string prefix : {"BuyItem", "BuyFloor"})
      if (name.starts_with(prefix) && IsDigits(name.substr(prefix.size()))) offers.push_back(name);
  return offers;
}

// What the office shows: the floors, the purchase points with their models
// and prices, and each desk's face and hire price.
std::map<std::string, std::string> Office(const Look& look) {
  std::map<std::string, std::string> shown;
  for (const auto& [name, line] : look.ui) {
    const bool desk = name.starts_with("Desk") && (IsDigits(name.substr(4)) || name.ends_with("Workstation") ||
                                                   name.ends_with("EmptyDesk") || name.ends_with("HirePrice"));
    if (desk || name.starts_with("Floor") || name.starts_with("BuyItem") || name.starts_with("BuyFloor"))
      shown[name] = line.text;
  }
  return shown;
}

struct SpotCase {
  const char* name;
  int floor;
  int firstFlag;
  std::vector<int> prices;
  // Offered once this spot completes its floor; none on the top floor.
  const char* floorUpgrade;
  int floorUpgradePrice;
};

void PrintTo(const SpotCase& c, std::ostream* out) { *out << c.name; }

class SpotSequenceTest : public testing::TestWithParam<SpotCase> {};

}  // namespace

// The store holds every other spot of the floor complete and exactly the
// coins for this spot's upgrades, so that its last purchase completes the
// floor and leaves nothing.
TEST_P(SpotSequenceTest, EachUpgradeTakesItsPriceShowsItsModelAndOffersTheNext) {
  const SpotCase& c = GetParam();
  const int count = static_cast<int>(c.prices.size());
  StoredProfile profile{.officeFloor = c.floor, .officeUpgradesBought = FlagsBelow(c.floor)};
  for (int flag = kFloorFirstFlag[c.floor]; flag < kFloorEndFlag[c.floor]; ++flag)
    if (flag < c.firstFlag || flag >= c.firstFlag + count) profile.officeUpgradesBought.push_back(flag);
  profile.officeLevel = static_cast<int>(profile.officeUpgradesBought.size());
  profile.coins = std::accumulate(c.prices.begin(), c.prices.end(), 0);

  const std::string spot = c.name;
  // A look before each purchase, half a second apart, and one after the last.
  const auto lookTime = [](int entry) { return 1.0 + 0.5 * entry; };
  OfficeScript script;
  for (int entry = 0; entry < count; ++entry) script.Look(lookTime(entry)).At(lookTime(entry), "tap " + spot);
  script.Look(lookTime(count));
  const OfficeRun run = Play(StoreFile(profile), script, {.seconds = lookTime(count)});

  int left = profile.coins;
  for (int entry = 0; entry <= count; ++entry) {
    const Look& look = run.At(lookTime(entry));
    SCOPED_TRACE("after " + std::to_string(entry) + " purchases");
    EXPECT_EQ(look.Coins(), left);
    EXPECT_EQ(look.Text("CoinLabel"), std::to_string(left));
    EXPECT_EQ(look.profile["_officeLevel"], profile.officeLevel + entry);
    for (int flag = 0; flag < count; ++flag)
      EXPECT_EQ(look.profile["_officeUpgradeBought"][static_cast<std::size_t>(c.firstFlag + flag)], flag < entry);
    // Only the latest purchase stands at the spot; the ones it replaced are gone.
    for (int model = 0; model < count; ++model)
      EXPECT_EQ(look.Shows(spot + "Model" + std::to_string(model)), model == entry - 1) << model;
    if (entry < count) {
      EXPECT_EQ(Offers(look), std::vector<std::string>{spot});
      EXPECT_EQ(look.Text(spot + "Price"), std::to_string(c.prices[static_cast<std::size_t>(entry)]));
      EXPECT_FALSE(look.Shows(spot + "Lock"));
      left -= c.prices[static_cast<std::size_t>(entry)];
    }
  }

  const Look& done = run.At(lookTime(count));
  for (const char* part : {"", "Price", "Panel", "Empty"}) EXPECT_FALSE(done.Shows(spot + part)) << part;
  if (c.floorUpgrade[0] == '\0') {
    EXPECT_EQ(Offers(done), std::vector<std::string>{});
  } else {
    EXPECT_EQ(Offers(done), std::vector<std::string>{c.floorUpgrade});
    EXPECT_EQ(done.Text(std::string(c.floorUpgrade) + "Price"), std::to_string(c.floorUpgradePrice));
    EXPECT_TRUE(done.Shows(std::string(c.floorUpgrade) + "Lock"));
  }
}

INSTANTIATE_TEST_SUITE_P(ProgressionScenarioTest, SpotSequenceTest,
                         testing::Values(SpotCase{"BuyItem0", 0, 0, {50, 150, 300}, "BuyFloor0", 10000},
                                         SpotCase{"BuyItem1", 0, 3, {300, 700, 1500}, "BuyFloor0", 10000},
                                         SpotCase{"BuyItem2", 0, 6, {700, 1500, 4000}, "BuyFloor0", 10000},
                                         SpotCase{"BuyItem3", 1, 10, {4000, 8000, 13000}, "BuyFloor1", 65000},
                                         SpotCase{"BuyItem4", 1, 13, {8000, 13000, 18000}, "BuyFloor1", 65000},
                                         SpotCase{"BuyItem5", 1, 16, {13000, 18000, 25000}, "BuyFloor1", 65000},
                                         SpotCase{"BuyItem6", 2, 20, {40000, 90000}, "", 0},
                                         SpotCase{"BuyItem7", 2, 22, {65000, 110000}, "", 0},
                                         SpotCase{"BuyItem8", 2, 24, {90000, 150000}, "", 0},
                                         SpotCase{"BuyItem9", 2, 26, {130000, 250000}, "", 0}),
                         [](const testing::TestParamInfo<SpotCase>& info) { return std::string(info.param.name); });

// Floor 0 complete in the store: the floor upgrade is offered from the
// start. Buying it shows floor 1 with its spots and opens three more desks;
// a hire there and two upgrades of floor 1's first spot follow, then a quit.
// A new start on the saved store shows the same office.
TEST(ProgressionScenarioTest, TheFloorUpgradeOpensTheNextFloorAndARestartRebuildsIt) {
  std::vector<int> floor0(9);
  std::iota(floor0.begin(), floor0.end(), 0);
  const StoreFile store({.coins = 10000 + 5000 + 4000 + 8000, .officeLevel = 9, .officeUpgradesBought = floor0});
  OfficeScript first;
  first.Look(1.0).At(1.0, "tap BuyFloor0").Look(1.5);
  first.At(1.5, "tap Desk3").At(2.0, "tap BuyItem3").At(2.4, "tap BuyItem3").Look(3.0).At(3.0, "quit");
  const OfficeRun played = Play(store, first, {.seconds = 3.5});

  const Look& offered = played.At(1.0);
  EXPECT_EQ(Offers(offered), std::vector<std::string>{"BuyFloor0"});
  EXPECT_EQ(offered.Text("BuyFloor0Price"), "10000");
  EXPECT_TRUE(offered.Shows("Floor0"));
  EXPECT_FALSE(offered.Shows("Desk3"));

  const Look& moved = played.At(1.5);
  EXPECT_EQ(moved.Coins(), 17000);
  EXPECT_EQ(moved.profile["_officeLevel"], 10);
  EXPECT_EQ(moved.profile["_officeFloor"], 1);
  EXPECT_EQ(moved.profile["_officeUpgradeBought"][9], true);
  EXPECT_FALSE(moved.Shows("Floor0"));
  EXPECT_TRUE(moved.Shows("Floor1"));
  EXPECT_FALSE(moved.Shows("Floor2"));
  EXPECT_EQ(Offers(moved), (std::vector<std::string>{"BuyItem3", "BuyItem4", "BuyItem5"}));
  EXPECT_EQ(moved.Text("BuyItem3Price"), "4000");
  EXPECT_EQ(moved.Text("BuyItem4Price"), "8000");
  EXPECT_EQ(moved.Text("BuyItem5Price"), "13000");
  for (int desk = 0; desk < 9; ++desk) EXPECT_EQ(moved.Shows("Desk" + std::to_string(desk)), desk < 6) << desk;
  const std::map<int, std::string> hirePrices{{3, "5000"}, {4, "10000"}, {5, "20000"}};
  for (const auto& [desk, price] : hirePrices) {
    EXPECT_TRUE(moved.Shows("Desk" + std::to_string(desk) + "EmptyDesk"));
    EXPECT_EQ(moved.Text("Desk" + std::to_string(desk) + "HirePrice"), price);
  }

  const Look& quit = played.At(3.0);
  EXPECT_EQ(quit.Coins(), 0);
  EXPECT_EQ(quit.Employee(3)["_isHired"], true);
  EXPECT_TRUE(quit.Shows("Desk3Workstation"));
  // The second upgrade replaced the first.
  EXPECT_FALSE(quit.Shows("BuyItem3Model0"));
  EXPECT_TRUE(quit.Shows("BuyItem3Model1"));
  EXPECT_FALSE(quit.Shows("BuyItem3Model2"));
  EXPECT_EQ(quit.Text("BuyItem3Price"), "13000");

  const OfficeRun again = Play(store, OfficeScript().Look(1.0), {.seconds = 1.0, .clock = "2024-05-01T09:30:03"});
  const Look& restored = again.At(1.0);
  EXPECT_EQ(restored.Coins(), 0);
  EXPECT_EQ(restored.profile["_officeFloor"], 1);
  EXPECT_EQ(restored.profile["_officeLevel"], 12);
  EXPECT_EQ(Office(restored), Office(quit));
}

// A balance file's prices are the ones the offers show and take, the lift's
// too; the prices it leaves as they are stay the built-in ones.
TEST(ProgressionScenarioTest, TheOffersSellAtTheBalanceFilesPrices) {
  const char* balance = R"({"OfficeCatalog": {"Prices": [7, 8, 9, 300, 700, 1500, 700, 1500, 4000, 11,
      4000, 8000, 13000, 8000, 13000, 18000, 13000, 18000, 25000, 65000,
      40000, 90000, 65000, 110000, 90000, 150000, 130000, 250000]}})";
  const StoreFile store({.coins = 7 + 8 + 9 + 11, .officeLevel = 6, .officeUpgradesBought = {3, 4, 5, 6, 7, 8}});
  OfficeScript script;
  for (const double at : {1.0, 1.5, 2.0}) script.Look(at).At(at, "tap BuyItem0");
  script.Look(2.5).At(2.5, "tap BuyFloor0").Look(3.0);
  RunOptions options{.seconds = 3.0};
  options.balance = balance;
  const OfficeRun run = Play(store, script, options);

  const std::pair<double, int> plants[] = {{1.0, 7}, {1.5, 8}, {2.0, 9}};
  int coins = 35;
  for (const auto& [at, price] : plants) {
    SCOPED_TRACE(at);
    EXPECT_EQ(run.At(at).Coins(), coins);
    EXPECT_EQ(run.At(at).Text("BuyItem0Price"), std::to_string(price));
    coins -= price;
  }
  const Look& lift = run.At(2.5);
  EXPECT_EQ(lift.Coins(), 11);
  EXPECT_EQ(Offers(lift), std::vector<std::string>{"BuyFloor0"});
  EXPECT_EQ(lift.Text("BuyFloor0Price"), "11");
  const Look& upstairs = run.At(3.0);
  EXPECT_EQ(upstairs.Coins(), 0);
  EXPECT_EQ(upstairs.profile["_officeFloor"], 1);
  EXPECT_EQ(upstairs.Text("BuyItem3Price"), "4000");
}

namespace {

// Too few coins: the error sound, and nothing else changes.
struct RefusalCase {
  const char* name;
  int floor;
  int coins;
  int price;
};

void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }

class PurchaseRefusalTest : public testing::TestWithParam<RefusalCase> {};

}  // namespace

TEST_P(PurchaseRefusalTest, OneCoinShortBuysNothing) {
  const RefusalCase& c = GetParam();
  const std::string point = c.name;
  // A floor upgrade is on offer once its floor's furniture is complete.
  const bool isFloor = point.starts_with("BuyFloor");
  StoredProfile profile{.coins = c.coins, .officeFloor = c.floor, .officeUpgradesBought = FlagsBelow(c.floor)};
  if (isFloor)
    for (int flag = kFloorFirstFlag[c.floor]; flag < kFloorEndFlag[c.floor]; ++flag)
      profile.officeUpgradesBought.push_back(flag);
  profile.officeLevel = static_cast<int>(profile.officeUpgradesBought.size());

  // Looked at again once the refusal's cue (the coins missing, for a second) is over.
  const OfficeRun run =
      Play(StoreFile(profile), OfficeScript().Look(1.0).At(1.0, "tap " + point).Look(2.2), {.seconds = 2.2});
  const Look& before = run.At(1.0);
  const Look& after = run.At(2.2);
  EXPECT_EQ(before.Text(point + "Price"), std::to_string(c.price));
  for (const Look* look : {&before, &after}) {
    EXPECT_TRUE(look->Shows(point + "Lock"));
    EXPECT_TRUE(look->Shows("Floor" + std::to_string(c.floor)));
  }
  EXPECT_EQ(Office(after), Office(before));
  EXPECT_EQ(after.Coins(), c.coins);
  for (const char* key : {"_officeLevel", "_officeFloor", "_officeUpgradeBought"})
    EXPECT_EQ(after.profile[key], before.profile[key]) << key;
}

INSTANTIATE_TEST_SUITE_P(ProgressionScenarioTest, PurchaseRefusalTest,
                         testing::Values(RefusalCase{"BuyItem0", 0, 49, 50}, RefusalCase{"BuyItem6", 2, 39999, 40000},
                                         RefusalCase{"BuyFloor0", 0, 9999, 10000},
                                         RefusalCase{"BuyFloor1", 1, 64999, 65000}),
                         [](const testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

namespace {

// A damaged save's floor is brought to the nearest floor the office has,
// with one log line; the rest of the profile stays, and the quit saves the
// floor it plays on.
struct FloorCase {
  const char* name;
  int stored;
  int floor;
};

void PrintTo(const FloorCase& c, std::ostream* out) { *out << c.name; }

class StoredFloorTest : public testing::TestWithParam<FloorCase> {};

}  // namespace

TEST_P(StoredFloorTest, AFloorTheOfficeDoesNotHaveIsBroughtIntoRange) {
  const FloorCase& c = GetParam();
  const StoreFile store({.coins = 1234, .officeLevel = 3, .officeFloor = c.stored});
  const OfficeRun run = Play(store, OfficeScript().Look(1.0).At(1.0, "quit"), {.seconds = 1.5});
  EXPECT_EQ(run.Lines("The stored office floor " + std::to_string(c.stored) +
                      " is not one of the office's 3 floors; the office opens on floor " + std::to_string(c.floor)),
            1)
      << run.output;
  const Look& look = run.At(1.0);
  for (int floor = 0; floor < 3; ++floor)
    EXPECT_EQ(look.Shows("Floor" + std::to_string(floor)), floor == c.floor) << floor;
  const int open = 3 * (c.floor + 1);
  for (int desk = 0; desk < 9; ++desk) EXPECT_EQ(look.Shows("Desk" + std::to_string(desk)), desk < open) << desk;
  // The floor's first spot offers its first upgrade.
  const char* firstPrice[] = {"50", "4000", "40000"};
  EXPECT_EQ(look.Text("BuyItem" + std::to_string(3 * c.floor) + "Price"), firstPrice[c.floor]);

  const nlohmann::json saved = store.Saved();
  EXPECT_EQ(saved["_officeFloor"], c.floor);
  EXPECT_EQ(saved["_coin"], 1234);
  EXPECT_EQ(saved["_officeLevel"], 3);
}

INSTANTIATE_TEST_SUITE_P(ProgressionScenarioTest, StoredFloorTest,
                         testing::Values(FloorCase{"OneAboveTheTop", 3, 2}, FloorCase{"Negative", -1, 0},
                                         FloorCase{"Largest", std::numeric_limits<int>::max(), 2},
                                         FloorCase{"Smallest", std::numeric_limits<int>::min(), 0}),
                         [](const testing::TestParamInfo<FloorCase>& info) { return std::string(info.param.name); });

// A furniture offer shows a picture of what it buys, and a purchase moves
// the picture on with the offer.
TEST(ProgressionScenarioTest, AnOfferShowsThePictureOfTheUpgradeOnOffer) {
  const StoreFile store({.coins = 150, .officeLevel = 1, .officeUpgradesBought = {0}});
  OfficeScript script;
  script.Look(1.0).At(1.0, "tap BuyItem0").Look(1.5);
  const OfficeRun run = Play(store, script, {.seconds = 1.5});
  for (const auto& [time, shown] : {std::pair(1.0, 1), std::pair(1.5, 2)})
    for (int picture = 0; picture < 3; ++picture)
      EXPECT_EQ(run.At(time).Shows("BuyItem0Picture" + std::to_string(picture)), picture == shown)
          << time << " s, picture " << picture;
}

// A new floor arrives as if by lift: the floor left behind shows for a
// moment as it sinks away, then the new one comes down with its desks and
// its banner, every desk in its place within half a second of the purchase,
// before the banner goes.
TEST(ProgressionScenarioTest, ANewFloorArrivesByLiftUnderItsBanner) {
  std::vector<int> floor0(9);
  std::iota(floor0.begin(), floor0.end(), 0);
  const StoreFile store({.coins = 10000, .officeLevel = 9, .officeUpgradesBought = floor0});
  OfficeScript script;
  script.At(1.0, "tap BuyFloor0").Look(1.1).Look(1.4).Look(1.5).Look(3.5);
  const OfficeRun run = Play(store, script, {.seconds = 3.5});

  const Look& leaving = run.At(1.1);
  EXPECT_EQ(leaving.profile["_officeFloor"], 1);
  EXPECT_TRUE(leaving.Shows("Floor0")) << "the old floor sinks away";
  EXPECT_FALSE(leaving.Shows("ArrivalBanner"));
  const Look& arriving = run.At(1.4);
  EXPECT_FALSE(arriving.Shows("Floor0"));
  EXPECT_TRUE(arriving.Shows("Floor1"));
  EXPECT_EQ(arriving.Text("ArrivalBannerLabel"), "Floor 2");
  EXPECT_NE(arriving.ui.at("Desk0").y, run.At(3.5).ui.at("Desk0").y) << "the desks come down with the floor";
  const Look& landed = run.At(1.5);
  for (const std::string desk : {"Desk0", "Desk3", "Desk5"}) {
    ASSERT_TRUE(landed.Shows(desk));
    EXPECT_EQ(landed.ui.at(desk).x, run.At(3.5).ui.at(desk).x) << desk;
    EXPECT_EQ(landed.ui.at(desk).y, run.At(3.5).ui.at(desk).y) << desk;
  }
  EXPECT_FALSE(run.At(3.5).Shows("ArrivalBanner"));
}

// While a floor arrival plays, the old floor sinking away and the new one
// coming down with the desks, every shadow goes with the furniture or desk
// that casts it: none stays behind on the empty spot where its desk stood.
TEST(ProgressionScenarioTest, ShadowsGoWithTheirFloorAndDesksWhileAFloorArrives) {
  std::vector<int> floor0(9);
  std::iota(floor0.begin(), floor0.end(), 0);
  InProcessOffice office(StoredProfile{
      .coins = 20000, .officeLevel = 9, .employees = {{}, {.level = 2}, {.level = 4}}, .officeUpgradesBought = floor0}
                             .Document());
  office.Frames(kFps);
  // Where each object casting a shadow stands when nothing moves, and how
  // far its shadow lies under it.
  struct Rest {
    float height;
    float below;
  };
  std::map<const engine::Model*, Rest> rest;
  for (const engine::SceneObject* object : office.Scene().Objects())
    if (const auto* model = object->GetComponent<engine::Model>(); model && model->Shadow().enabled)
      rest[model] = {object->Position().y, object->Position().y - model->Shadow().groundHeight};
  ASSERT_FALSE(rest.empty());

  const engine::SceneObject* lift = office.Scene().Find("BuyFloor0");
  ASSERT_TRUE(lift && lift->ActiveInHierarchy());
  const glm::vec2 tap = lift->GetComponent<engine::ui::Widget>()->ScreenRect().Center();
  office.Scene().GetInput().FingerDown(0, tap);
  office.Frames(1);
  office.Scene().GetInput().FingerUp(0, tap);
  int moving = 0;
  for (int frame = 0; frame < kFps; ++frame) {
    office.Frames(1);
    for (const engine::SceneObject* object : office.Scene().Objects()) {
      const auto* model = object->GetComponent<engine::Model>();
      if (!model || !model->Shadow().enabled || !object->ActiveInHierarchy() || !rest.count(model)) continue;
      const float offset = object->Position().y - model->Shadow().groundHeight;
      if (std::abs(object->Position().y - rest.at(model).height) > 0.5f) ++moving;
      EXPECT_NEAR(offset, rest.at(model).below, 0.5f)
          << "frame " << frame << ": the shadow of " << object->Name() << " stays behind, " << offset << " from it";
    }
  }
  EXPECT_GT(moving, 0) << "no floor or desk moved";
  EXPECT_TRUE(office.Scene().Find("Desk3")->ActiveInHierarchy()) << "the office did not arrive on floor 1";
}
