// Coins that fly to the counter in the real office land on it: a payout's
// coins of the office hand over to coins on the screen that finish on
// CoinIcon, on every phone shape, without leaving the screen; the welcome-back
// award's coins fly from its panel when it is collected. The number shown
// (CoinCount) holds back the coins in the air and steps up as each one lands,
// reaching the balance with the last and never passing it, while CoinLabel
// holds the balance exactly throughout.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/cues/LandingCoin.h"
#include "game/employees/EmployeeInstance.h"
#include "game/presentation/CoinEffectManager.h"
#include "scenario/InProcessOffice.h"
#include "scenario/OfficeRun.h"

using namespace scenario;

namespace {

struct ShapeCase {
  int width;
  int height;
  int floor;
};

void PrintTo(const ShapeCase& c, std::ostream* out) { *out << c.width << "x" << c.height << " floor " << c.floor; }

// Every desk of the floor staffed.
StoredProfile StaffedFloor(int floor) {
  const int desks[] = {3, 6, 9};
  StoredProfile profile{.officeFloor = floor};
  for (int desk = 0; desk < desks[floor]; ++desk) profile.employees.push_back({});
  return profile;
}

glm::vec2 Center(const engine::ui::Rect& rect) { return rect.Center(); }

bool Inside(glm::vec2 point, const engine::ui::Rect& rect) {
  return point.x >= rect.min.x && point.x <= rect.max.x && point.y >= rect.min.y && point.y <= rect.max.y;
}

// Where one payout coin was drawn, frame by frame: the coin of the office,
// then the one on the screen.
struct Track {
  std::vector<engine::ui::Rect> office;
  std::vector<engine::ui::Rect> screen;
  int firstScreenFrame = -1;
  int lastScreenFrame = -1;
};

class PayoutFlightTest : public testing::TestWithParam<ShapeCase> {};

std::string CaseName(const testing::TestParamInfo<ShapeCase>& info) {
  return std::to_string(info.param.width) + "x" + std::to_string(info.param.height) + "Floor" +
         std::to_string(info.param.floor);
}

}  // namespace

// Every desk of the floor pays out at once; each of its coins is followed
// across the frames until it has landed.
TEST_P(PayoutFlightTest, EveryCoinStaysOnTheScreenAndLandsOnTheIcon) {
  const ShapeCase& c = GetParam();
  InProcessOffice office(StaffedFloor(c.floor).Document(), {static_cast<float>(c.width), static_cast<float>(c.height)});
  office.Frames(kFps);
  const engine::ui::Rect icon = *office.Drawn("CoinIcon");
  std::map<std::string, Track> tracks;
  const auto& desks = office.Game().Office().desks;
  for (std::size_t desk = 0; desk < desks.size(); ++desk) {
    if (!desks[desk]->Object().ActiveInHierarchy()) continue;
    desks[desk]->_payEffect->PlayEffect();
    for (std::size_t coin = 0; coin < desks[desk]->_payEffect->_coins.size(); ++coin)
      tracks["Desk" + std::to_string(desk) + "Coin" + std::to_string(coin)];
  }
  ASSERT_EQ(tracks.size(), 5u * (3u * static_cast<unsigned>(c.floor) + 3u));

  for (int frame = 0; frame < 5 * kFps; ++frame) {
    office.Frames(1);
    for (auto& [coin, track] : tracks) {
      if (const auto drawn = office.Drawn(coin)) track.office.push_back(*drawn);
      if (const auto drawn = office.Drawn(coin + "OnScreen")) {
        if (track.firstScreenFrame < 0) track.firstScreenFrame = frame;
        track.lastScreenFrame = frame;
        track.screen.push_back(*drawn);
      }
    }
  }

  const engine::ui::Rect screen{{0.0f, 0.0f}, {static_cast<float>(c.width), static_cast<float>(c.height)}};
  for (const auto& [coin, track] : tracks) {
    SCOPED_TRACE(coin);
    ASSERT_FALSE(track.office.empty());
    ASSERT_FALSE(track.screen.empty()) << "never reached the screen's coins";
    for (const std::vector<engine::ui::Rect>* rects : {&track.office, &track.screen})
      for (const engine::ui::Rect& rect : *rects)
        EXPECT_TRUE(rect.min.x >= -0.5f && rect.max.x <= screen.max.x + 0.5f && rect.min.y >= -0.5f &&
                    rect.max.y <= screen.max.y + 0.5f)
            << "drawn at " << rect.min.x << "," << rect.min.y << " to " << rect.max.x << "," << rect.max.y;
    // It takes over where the coin of the office was last seen, as large, a
    // frame's flight on.
    ASSERT_GE(track.office.size(), 2u);
    const engine::ui::Rect& handed = track.office.back();
    const engine::ui::Rect& taken = track.screen.front();
    const float step = glm::distance(Center(handed), Center(track.office[track.office.size() - 2]));
    EXPECT_LE(glm::distance(Center(handed), Center(taken)), step + handed.Size().x) << "jumps at the hand-over";
    EXPECT_NEAR(taken.Size().x, handed.Size().x, 0.35f * handed.Size().x);
    // It lands on the icon, the icon's size, in about 0.4 s (the coins of a
    // payout a little apart), and is gone after.
    const engine::ui::Rect& landed = track.screen.back();
    EXPECT_TRUE(Inside(Center(landed), icon)) << "last drawn at " << Center(landed).x << "," << Center(landed).y;
    EXPECT_NEAR(landed.Size().x, icon.Size().x, 1.5f);
    EXPECT_NEAR(track.lastScreenFrame - track.firstScreenFrame, officescene::LandingCoin::Seconds * kFps,
                0.25 * officescene::LandingCoin::Seconds * kFps + 1.5);
    EXPECT_EQ(static_cast<int>(track.screen.size()), track.lastScreenFrame - track.firstScreenFrame + 1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    CoinFlightScenarioTest, PayoutFlightTest, testing::ValuesIn([] {
      std::vector<ShapeCase> cases;
      for (const auto [width, height] :
           {std::pair{360, 800}, {360, 840}, {390, 844}, {412, 915}, {768, 1024}, {1080, 1920}, {1080, 2160}})
        for (int floor = 0; floor < 3; ++floor) cases.push_back({width, height, floor});
      return cases;
    }()),
    CaseName);

namespace {

bool OnTheIcon(const Look& look, const std::string& coin) {
  const auto drawn = look.layout.find(coin);
  const auto icon = look.layout.find("CoinIcon");
  if (drawn == look.layout.end() || icon == look.layout.end()) return false;
  const LayoutBox& c = drawn->second;
  const LayoutBox& i = icon->second;
  const float x = static_cast<float>(c.x) + 0.5f * static_cast<float>(c.w);
  const float y = static_cast<float>(c.y) + 0.5f * static_cast<float>(c.h);
  return x >= static_cast<float>(i.x) && x <= static_cast<float>(i.x + i.w) && y >= static_cast<float>(i.y) &&
         y <= static_cast<float>(i.y + i.h);
}

int Number(const Look& look, const std::string& label) { return std::stoi(look.Text(label)); }

// Over looks taken frame after frame while `coins` fly to the counter: each
// coin is last drawn on the icon, each in a frame of its own, and the
// number shown steps up in that frame; once the coins are credited it stays below the balance until the
// last coin lands, shows the balance from then on, and never passes it.
// `before` is the balance before the coins were credited.
void ExpectTheCountRisesAsTheCoinsLand(const OfficeRun& run, const std::vector<double>& times,
                                       const std::vector<std::string>& coins, int before) {
  std::map<std::string, std::size_t> landed;  // the look each coin was last drawn in
  for (std::size_t at = 0; at < times.size(); ++at)
    for (const std::string& coin : coins)
      if (run.At(times[at]).Shows(coin)) landed[coin] = at;
  ASSERT_EQ(landed.size(), coins.size()) << "some coins never flew";
  // One after another, so that the number runs up rather than jumps.
  std::set<std::size_t> frames;
  for (const auto& [coin, at] : landed) frames.insert(at);
  EXPECT_EQ(frames.size(), coins.size()) << "coins landed together";
  std::size_t last = 0;
  for (const auto& [coin, at] : landed) {
    SCOPED_TRACE(coin);
    ASSERT_GT(at, 0u);
    ASSERT_LT(at + 1, times.size()) << "still flying at the last look";
    EXPECT_TRUE(OnTheIcon(run.At(times[at]), coin)) << "last drawn off the icon at " << times[at] << " s";
    EXPECT_GT(Number(run.At(times[at]), "CoinCount"), Number(run.At(times[at - 1]), "CoinCount"))
        << "the number did not rise as it landed";
    last = std::max(last, at);
  }
  int shownBefore = 0;
  for (std::size_t at = 0; at < times.size(); ++at) {
    const Look& look = run.At(times[at]);
    SCOPED_TRACE(testing::Message() << look.time << " s");
    const int balance = Number(look, "CoinLabel");
    const int shown = Number(look, "CoinCount");
    EXPECT_EQ(balance, look.Coins()) << "the balance's label is exact throughout";
    if (at >= last || balance == before)
      EXPECT_EQ(shown, balance);
    else
      EXPECT_LT(shown, balance);
    EXPECT_GE(shown, shownBefore);
    shownBefore = shown;
  }
}

std::vector<std::string> Named(const std::string& prefix, int count, const std::string& suffix = {}) {
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i) names.push_back(prefix + std::to_string(i) + suffix);
  return names;
}

}  // namespace

TEST(CoinFlightScenarioTest, APayoutsNumberRisesAsItsCoinsLandOnTheCounter) {
  const StoredProfile profile{};
  const auto [card, paying] = FirstPayout(profile);

  OfficeScript script;
  script.At(1.0, "drag TaskCard0 Desk0");
  std::vector<double> times;
  for (int frame = paying - 1; frame <= paying + 4 * kFps; ++frame) {
    times.push_back(FrameTime(frame));
    script.LookWithLayout(times.back());
  }
  const OfficeRun run = Play(StoreFile(profile), script, {.seconds = times.back()});
  ASSERT_EQ(run.At(times.front()).Coins(), 0);
  ASSERT_EQ(run.At(times.back()).Coins(), card.income);
  ExpectTheCountRisesAsTheCoinsLand(run, times, Named("Desk0Coin", 5, "OnScreen"), 0);
}

TEST(CoinFlightScenarioTest, TheWelcomeBackAwardFliesFromItsPanelWhenCollected) {
  // 2 h 30 min away after earning 500: an award of 125.
  const StoreFile store({.coins = 1000, .totalIncomeInLastPlay = 500, .lastTimeInGame = "2024-05-01T09:30:00"});
  OfficeScript script;
  script.LookWithLayout(0.5).At(1.0, "tap OfflineIncomeCloseButton");
  std::vector<double> times;
  for (int frame = FrameAt(1.0); frame <= FrameAt(3.0); ++frame) {
    times.push_back(FrameTime(frame));
    script.LookWithLayout(times.back());
  }
  const OfficeRun run = Play(store, script, {.seconds = times.back(), .clock = "2024-05-01T12:00:00"});
  const Look& shown = run.At(0.5);
  ASSERT_TRUE(shown.Shows("OfflineIncomePanel"));
  EXPECT_EQ(shown.Text("CoinLabel"), "1125");
  EXPECT_EQ(shown.Text("CoinCount"), "1000") << "the award shows once it is collected";
  ExpectTheCountRisesAsTheCoinsLand(run, times, Named("WelcomeBackCoin", 8), 1000);
  // They burst out of the panel's coin.
  const auto thrown =
      std::find_if(times.begin(), times.end(), [&](double at) { return run.At(at).Shows("WelcomeBackCoin0"); });
  ASSERT_NE(thrown, times.end());
  const UiLine coin = run.At(*thrown).ui.at("WelcomeBackCoin0");
  const UiLine from = shown.ui.at("OfflineIncomeCoin");
  EXPECT_LE(std::hypot(coin.x - from.x, coin.y - from.y), shown.layout.at("OfflineIncomeCoin").w);
}

// A payout's coins that cannot arrive (their desk hidden on the way) hold
// nothing back: the number shows the balance at once.
TEST(CoinFlightScenarioTest, CoinsThatCannotArriveHoldNothingBack) {
  InProcessOffice office(StoredProfile{.coins = 100, .employees = {{}}}.Document());
  office.Frames(kFps);
  const auto shown = [&office] {
    return office.Scene().Find("CoinCount")->GetComponent<engine::ui::Text>()->GetText();
  };
  EmployeeInstance& desk = *office.Game().Office().desks.front();
  // As a finished task does, but without crediting: the number counts
  // down to the balance less the coins in the air.
  desk._payEffect->PlayEffect();
  desk.OnPayout.Raise(40);
  office.Frames(kFps / 2 + 1);
  ASSERT_EQ(shown(), "60");
  desk.Object().SetActive(false);
  office.Frames(1);
  EXPECT_EQ(shown(), "100");
}
