#include "platform/headless/Simulation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/HeadlessServices.h"
#include "scenes/sim/SimTestScene.h"

using platform::headless::HeadlessServices;
using platform::headless::RunSimulation;
using platform::headless::SimOptions;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

namespace {

struct SimRun {
  int status = -1;
  std::vector<std::string> lines;  // the log and the driver's lines, in order
};

// Runs the test scene with a script, on a fixed clock unless told otherwise.
SimRun Simulate(const std::string& script, std::vector<const char*> args = {}) {
  args.insert(args.begin(), {"--clock", "2024-05-01T09:30:00+02:00"});
  std::string error;
  const std::optional<SimOptions> options = SimOptions::Parse(args, error);
  EXPECT_TRUE(options) << error;
  if (!options) return {};
  std::ostringstream out;
  HeadlessServices services(*options, [&out](engine::LogLevel, std::string_view line) { out << line << '\n'; }, {});
  scenes::sim::SimTestScene scene(services.GetLog(), services.Store(), services.Clock(), services.GetRandom());
  std::istringstream in(script);
  SimRun run;
  run.status = RunSimulation(scene, *options, in, services.Clock(), out);
  std::istringstream lines(out.str());
  for (std::string line; std::getline(lines, line);) run.lines.push_back(line);
  return run;
}

// The lines starting with any of the prefixes, in order.
std::vector<std::string> Starting(const SimRun& run, std::initializer_list<std::string_view> prefixes) {
  std::vector<std::string> found;
  for (const std::string& line : run.lines)
    for (const std::string_view prefix : prefixes)
      if (line.starts_with(prefix)) {
        found.push_back(line);
        break;
      }
  return found;
}
std::vector<std::string> Starting(const SimRun& run, std::string_view prefix) { return Starting(run, {prefix}); }

using Lines = std::vector<std::string>;

}  // namespace

TEST(SimulationTest, DumpUiListsEveryActiveNamedObjectOnScreenInScriptPixels) {
  // Script pixels have their origin at the top left: the click button, low on
  // the screen, has a large y. The hidden panel, the badge right of the
  // screen and the camera itself are left out; a label's text follows.
  const SimRun run = Simulate("0 dump-ui\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(Starting(run, "ui: "), Lines({
                                       "ui: Crate 540 960",
                                       "ui: CrateLabel 540 736 Crate",
                                       "ui: Ball 990 267",
                                       "ui: EventSystem 540 1075",
                                       "ui: Hud 540 960",
                                       "ui: ClickButton 290 1560",
                                       "ui: ClickLabel 290 1560 Clicks: 0",
                                       "ui: Status 540 160 Ticks: 0",
                                       "ui: StopButton 790 1560",
                                       "ui: DropZone 790 660",
                                       "ui: Card 290 660",
                                       "ui: Twin 290 1210",
                                       "ui: Twin 790 1210",
                                   }));
  // The view is read from the camera's place; the scene has no sound.
  EXPECT_EQ(Starting(run, {"camera: ", "audio: "}), Lines({"camera: 0 6 12"}));
}

TEST(SimulationTest, DumpLayoutGivesScreenRectanglesAndALabelsDrawnTextAndFontSize) {
  // The click button is 400 x 150 reference units, 1.5 above the bottom
  // edge's centre line; its label "Clicks: 0" is drawn 40 px per em in the
  // middle of it, so its box is the text's width and one line's height. At
  // half the size every number halves. The world label over the crate is
  // measured through the camera; the camera and the scene's services draw
  // nothing and are left out.
  const SimRun full = Simulate("0 dump-layout\n");
  EXPECT_EQ(full.status, 0);
  const Lines lines = Starting(full, "layout: ");
  EXPECT_THAT(lines, Contains("layout: ClickButton 90 1485 400 150"));
  EXPECT_THAT(lines, Contains("layout: ClickLabel 206 1537 168 47 40"));
  EXPECT_THAT(lines, Not(Contains(HasSubstr("layout: EventSystem"))));
  EXPECT_THAT(lines, Contains(HasSubstr("layout: CrateLabel ")));
  const SimRun half = Simulate("0 dump-layout\n", {"--size", "540x960"});
  EXPECT_THAT(Starting(half, "layout: "), Contains("layout: ClickLabel 103 768 84 23 20"));
}

TEST(SimulationTest, TapClicksAButtonAndTheNextLineWaitsForTheGesture) {
  const SimRun run = Simulate("0.5 tap ClickButton\n0.5 tap ClickButton\n0.5 dump-ui\n0.5 dump\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(Starting(run, "button: "), Lines({"button: ClickButton clicked 1", "button: ClickButton clicked 2"}));
  EXPECT_THAT(run.lines, Contains("ui: ClickLabel 290 1560 Clicks: 2"));
  EXPECT_EQ(Starting(run, "profile: "), Lines({"profile: {\"clicks\":2,\"launches\":1}"}));
}

TEST(SimulationTest, TapAtTakesScreenshotPixelsFromTheTopLeft) {
  // The click button spans x 90 to 490 and y 1485 to 1635 in script pixels.
  const SimRun run = Simulate("0 tap-at 95 1490\n0 tap-at 485 1630\n0 tap-at 85 1560\n0 tap-at 290 360\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(Starting(run, "button: "), Lines({"button: ClickButton clicked 1", "button: ClickButton clicked 2"}));
}

TEST(SimulationTest, DragCarriesTheCardOntoTheDropZone) {
  for (const char* drag : {"0.2 drag Card DropZone", "0.2 drag-at 290 660 790 660"}) {
    SCOPED_TRACE(drag);
    const SimRun run = Simulate(std::string(drag) + "\n1 dump-ui\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(Starting(run, "drag: "), Lines({"drag: Card begin", "drag: Card end after 12 moves over DropZone"}));
    EXPECT_THAT(run.lines, Contains("ui: Card 790 660"));
  }
  const SimRun elsewhere = Simulate("0.2 drag Card Crate\n");
  EXPECT_THAT(elsewhere.lines, Contains("drag: Card end after 12 moves over nothing"));
}

TEST(SimulationTest, TapOnTheCrateHitsItsColliderThroughARayAndPlaysItsSparkles) {
  const SimRun run = Simulate("0.2 tap Crate\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(Starting(run, "collider: "), Lines({"collider: Crate tapped"}));
  EXPECT_THAT(run.lines, Not(Contains(HasSubstr("particles: Crate finished"))));

  const SimRun later = Simulate("0.2 tap Crate\n2 dump\n");
  EXPECT_EQ(Starting(later, "particles: "), Lines({"particles: Crate 14 alive", "particles: Crate finished"}));
  // Away from the crate a tap hits nothing.
  EXPECT_THAT(Simulate("0.2 tap-at 540 1300\n").lines, Not(Contains("collider: Crate tapped")));
}

TEST(SimulationTest, ScriptTimeIsGameTimeFromTheStartOfTheRun) {
  // The routine ticks every half second: a line at 0.45 s sees no tick yet,
  // one at 0.5 s sees the first.
  const SimRun run = Simulate("0.45 dump-ui\n0.5 dump-ui\n");
  EXPECT_EQ(Starting(run, "ui: Status"), Lines({"ui: Status 540 160 Ticks: 0", "ui: Status 540 160 Ticks: 1"}));
}

TEST(SimulationTest, TheStopButtonStopsTheRoutine) {
  const SimRun run = Simulate("1.2 tap StopButton\n3 dump-ui\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(Starting(run, "routine: "), Lines({"routine: tick 1", "routine: tick 2", "routine: stopped"}));
  EXPECT_THAT(run.lines, Contains("ui: Status 540 160 Ticks: 2"));
}

TEST(SimulationTest, TheBallFallsTheWorldLabelTurnsToTheCamera) {
  const SimRun run = Simulate("", {"--seconds", "2"});
  EXPECT_EQ(run.status, 0);
  // From 6 m up the ball lands after about 1.1 s: between the second and
  // the third tick.
  EXPECT_EQ(Starting(run, {"routine: ", "rigidbody: "}),
            Lines({"routine: tick 1", "routine: tick 2", "rigidbody: Ball reached the floor", "routine: tick 3",
                   "routine: tick 4"}));
  EXPECT_EQ(Starting(run, "billboard: "), Lines({"billboard: CrateLabel turned to the camera"}));
}

TEST(SimulationTest, PinchSpreadsTwoFingersAroundTheObject) {
  const SimRun run = Simulate("0.1 pinch Crate 2\n0.5 pinch Crate 0.5\n");
  EXPECT_EQ(run.status, 0);
  // Input pixels: the crate is at the centre of the screen.
  EXPECT_EQ(Starting(run, "pinch: "), Lines({"pinch: x2.00 at 540,960", "pinch: x0.50 at 540,960"}));
}

TEST(SimulationTest, KeyPressesAKeyForOneFrame) {
  const SimRun run = Simulate("0.1 key P\n0.1 key Q\n0.1 key Escape\n");
  EXPECT_EQ(Starting(run, "key: "), Lines({"key: P", "key: Escape"}));
}

TEST(SimulationTest, QuitTakesTheApplicationQuitPathAndEndsTheRun) {
  const SimRun run = Simulate("0 dump\n1 quit\n2 tap ClickButton\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_THAT(run.lines, Contains("app: quit at 2024-05-01T09:30:01+02:00"));
  EXPECT_EQ(run.lines.back(), "app: quit at 2024-05-01T09:30:01+02:00");
}

TEST(SimulationTest, WithoutQuitTheRunStopsAfterItsSecondsWithoutTheQuitPath) {
  const SimRun run = Simulate("0.5 tap ClickButton\n2 tap ClickButton\n3 dump\n", {"--seconds", "1"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(Starting(run, "button: "), Lines({"button: ClickButton clicked 1"}));
  EXPECT_THAT(run.lines, Not(Contains(HasSubstr("app: quit"))));
  EXPECT_EQ(run.lines.back(), "sim: stopped after 1 s of game time; script lines not reached: 2");
  // Without --seconds the run ends with the script: right after the tap's
  // release, one frame past 0.5 s.
  const SimRun scripted = Simulate("0.5 tap ClickButton\n");
  EXPECT_EQ(Starting(scripted, "routine: "), Lines({"routine: tick 1"}));
}

TEST(SimulationTest, ALineThatCannotBeCarriedOutStopsTheRunWithStatusOne) {
  struct Case {
    std::string script;
    std::string message;
  };
  const Case cases[] = {
      {"0.5 tap ClickButton\n1 tap Nobody\n2 tap ClickButton\n",
       "sim: line 2 (1 tap Nobody): no object is named \"Nobody\""},
      {"1 tap HiddenPanel\n", "sim: line 1 (1 tap HiddenPanel): \"HiddenPanel\" is hidden"},
      {"1 drag Card HiddenPanel\n", "sim: line 1 (1 drag Card HiddenPanel): \"HiddenPanel\" is hidden"},
      {"1 tap Twin\n", "sim: line 1 (1 tap Twin): 2 active objects are named \"Twin\"; a script needs a unique name"},
      {"1 tap OffscreenBadge\n", "sim: line 1 (1 tap OffscreenBadge): \"OffscreenBadge\" is off the screen"},
      {"1 tap-at 1100 10\n", "sim: line 1 (1 tap-at 1100 10): the point 1100 10 is off the 1080x1920 screen"},
      {"1 pinch Crate 30\n", "sim: line 1 (1 pinch Crate 30): the fingers of this pinch would leave the screen"},
      // deskwork-sim draws nothing: pictures are deskwork-snap's.
      {"1 screenshot shot.png\n",
       "sim: line 1 (1 screenshot shot.png): screenshots need a renderer: run the script with deskwork-snap"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    const SimRun run = Simulate(c.script);
    EXPECT_EQ(run.status, 1);
    ASSERT_FALSE(run.lines.empty());
    EXPECT_EQ(run.lines.back(), c.message);
    EXPECT_THAT(run.lines, Not(Contains("button: ClickButton clicked 2")));
  }
}

TEST(SimulationTest, AScriptThatIsNotWellFormedRunsNoFrame) {
  const SimRun run = Simulate("0.5 tap ClickButton\n1 wave Crate\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.lines, Lines({"sim: line 2 (1 wave Crate): unknown verb \"wave\""}));
  const SimRun backwards = Simulate("2 tap Crate\n# fine\n1 tap Crate\n");
  EXPECT_EQ(backwards.lines, Lines({"sim: line 3 (1 tap Crate): lines must come in time order"}));
}

TEST(SimulationTest, SizeSetsTheVirtualScreenThatPositionsFollow) {
  struct Case {
    const char* size;
    Lines expected;
  };
  // The canvas keeps the whole 1080 x 1920 layout in view: half the pixels
  // at half the size; in a landscape window it is scaled to the height and
  // centred.
  const Case cases[] = {
      {"540x960", {"ui: Crate 270 480", "ui: ClickButton 145 780"}},
      {"1920x1080", {"ui: Crate 960 540", "ui: ClickButton 819 878"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    const SimRun run = Simulate("0 dump-ui\n0 tap ClickButton\n0 tap Crate\n", {"--size", c.size});
    EXPECT_EQ(run.status, 0);
    EXPECT_THAT(run.lines, Contains(c.expected[0]));
    EXPECT_THAT(run.lines, Contains(c.expected[1]));
    EXPECT_THAT(run.lines, Contains("button: ClickButton clicked 1"));
    EXPECT_THAT(run.lines, Contains("collider: Crate tapped"));
  }
  EXPECT_EQ(Simulate("0 tap-at 290 1560\n", {"--size", "540x960"}).status, 1);
}

TEST(SimulationTest, ClockSeedAndStoreReachTheApplication) {
  const SimRun run = Simulate("2.5 quit\n", {"--seed", "7"});
  EXPECT_THAT(run.lines, Contains("clock: 2024-05-01T09:30:00+02:00"));
  EXPECT_THAT(run.lines, Contains("app: quit at 2024-05-01T09:30:02.5+02:00"));
  EXPECT_EQ(Starting(run, "random: "), Starting(Simulate("", {"--seed", "7"}), "random: "));
  EXPECT_NE(Starting(run, "random: "), Starting(Simulate("", {"--seed", "8"}), "random: "));

  // Without --store nothing is kept; a store file that does not exist yet is a first launch.
  EXPECT_THAT(Simulate("").lines, Contains("store: launch 1"));
  EXPECT_THAT(Simulate("").lines, Contains("store: launch 1"));
  const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "sim-store-test";
  std::filesystem::remove_all(folder);
  const std::string store = (folder / "preferences.json").string();
  EXPECT_THAT(Simulate("", {"--store", store.c_str()}).lines, Contains("store: launch 1"));
  EXPECT_THAT(Simulate("", {"--store", store.c_str()}).lines, Contains("store: launch 2"));
  std::filesystem::remove_all(folder);
}
