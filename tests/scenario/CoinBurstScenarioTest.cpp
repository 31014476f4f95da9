// The W key's coin burst in the real office: where it starts and where its
// coins head.
#include <gtest/gtest.h>

#include <cstddef>

#include "scenario/InProcessOffice.h"
#include "scenario/OfficeRun.h"

using namespace scenario;

TEST(CoinBurstScenarioTest, TheWKeyThrowsCoinsUpFromTheMiddleOfTheOfficeAndEachPressThrowsMore) {
  OfficeScript script;
  script.Look(1.0).At(1.0, "key W").Look(1.05).Look(1.4).At(1.4, "key W").Look(1.45);
  const OfficeRun run = Play(StoreFile({.employees = {{}}}), script, {.seconds = 1.5});

  EXPECT_FALSE(run.At(1.0).Shows("CoinBurst"));
  const Look& thrown = run.At(1.05);
  ASSERT_TRUE(thrown.Shows("CoinBurst"));
  const UiLine start = thrown.ui.at("CoinBurstStart");
  EXPECT_NEAR(thrown.ui.at("CoinBurst").x, start.x, 1);
  EXPECT_NEAR(thrown.ui.at("CoinBurst").y, start.y, 1);
  // A third of a second later every coin has risen (script pixels: y down).
  const Look& risen = run.At(1.4);
  for (int coin = 0; coin < 8; ++coin) {
    SCOPED_TRACE(coin);
    const std::string name = "BurstCoin" + std::to_string(coin);
    ASSERT_TRUE(risen.Shows(name));
    EXPECT_LT(risen.ui.at(name).y, start.y - 50);
  }
  // A burst stays where it began while its coins fly: the looks list the
  // first one once, once again, and then beside the second press's burst.
  EXPECT_EQ(run.Lines("ui: CoinBurst " + std::to_string(start.x) + " " + std::to_string(start.y)), 4);
}

// Every press throws a burst of its own, and each goes once all its coins
// have arrived: after many presses the scene holds what it held before.
TEST(CoinBurstScenarioTest, BurstsGoOnceTheirCoinsHaveArrived) {
  InProcessOffice office;
  office.Frames(2 * kFps);
  const std::size_t before = office.ObjectCount();
  for (int press = 0; press < 40; ++press) {
    office.PressW();
    office.Frames(3);
  }
  EXPECT_GT(office.ObjectCount(), before);
  // The last coins fly for well over a minute: they cross the screen at ten pixels a second.
  int seconds = 0;
  while (office.Scene().Find("CoinBurst") && seconds++ < 300) office.Frames(kFps);
  EXPECT_EQ(office.Scene().Find("CoinBurst"), nullptr) << "bursts left after " << seconds << " s";
  EXPECT_EQ(office.ObjectCount(), before);
}
