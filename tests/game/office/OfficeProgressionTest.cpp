#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/MemoryPreferencesStore.h"
#include "engine/animation/ParticleEffect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/composition/ComposedScene.h"
#include "game/domain/Profile.h"
#include "game/SceneServiceFakes.h"
#include "game/office/DeskInstance.h"
#include "game/office/OfficeCatalog.h"
#include "game/office/OfficeInstance.h"
#include "game/office/OfficeInstanceManager.h"
#include "game/storage/IProfileStorage.h"

using engine::SceneObject;

namespace {

// Equal to the last entry of the catalog's desk counts (3, 6, 9), so the top floor opens the whole
// set.
constexpr int kDesks = 9;
// The two colours differ in red and green, so a border that was never coloured for its state
// cannot pass for both.
constexpr glm::vec4 kCanBuy{0.0f, 1.0f, 0.0f, 1.0f};
constexpr glm::vec4 kCantBuy{1.0f, 0.0f, 0.0f, 1.0f};

// Each floor gets its own camera spot, 40 units further along -z: floor 1 has (-4, 12, -40) on the
// left. A camera left on the wrong floor therefore fails the position checks.
glm::vec3 LeftCameraOf(int floor) { return {-4.0f, 12.0f, -40.0f * static_cast<float>(floor)}; }
glm::vec3 RightCameraOf(int floor) { return {4.0f, 12.0f, -40.0f * static_cast<float>(floor)}; }

// One purchase point of the test office with the models of its upgrades.
struct Point {
  OfficeInstance* instance = nullptr;
  // Not owned; the scene holds the objects. Entry 0 is the first upgrade sold, and the tests index
  // by that order.
  std::vector<SceneObject*> models;  // by upgrade, in offer order
  SceneObject* holder = nullptr;     // a floor upgrade's parent
};

// One run of the game over the shared store: the office of the catalog with
// its floors, purchase points, models, desks and camera objects, built as
// the office scene builds it, through the real composition root and profile
// storage, with recording stand-ins for the HUD, the tutorial and the sound.
// The desks are built before the office, so they start first.
class OfficeRun : public ComposedScene {
 public:
  explicit OfficeRun(engine::MemoryPreferencesStore& preferences) : ComposedScene(preferences) {
    SceneObject& deskObject = scene.CreateObject("Desks");
    desks = &deskObject.AddComponent<DeskInstance>();
    for (int i = 0; i < kDesks; ++i) {
      SceneObject& desk = scene.CreateObject("Desk" + std::to_string(i));
      // Desks begin hidden, so a desk counted as open was opened by the code under test, and a
      // start during the tutorial can be seen to open none.
      desk.SetActive(false);
      desks->_desks.push_back(&desk);
    }
    const auto counts = OfficeCatalog::DeskCounts();
    desks->_deskCounts.assign(counts.begin(), counts.end());

    office = &scene.CreateObject("Office").AddComponent<OfficeInstanceManager>();
    office->_deskInstance = desks;
    office->_leftCamera = &scene.CreateObject("LeftCamera");
    office->_rightCamera = &scene.CreateObject("RightCamera");
    // The floors must be in place before the purchase points are built, because each point looks
    // up its floor by index and hangs its objects under that floor's models.
    for (int f = 0; f < OfficeCatalog::FloorCount; ++f) {
      Floor floor;
      floor.models = &scene.CreateObject("Floor" + std::to_string(f));
      floor.leftCamera = LeftCameraOf(f);
      floor.rightCamera = RightCameraOf(f);
      office->_officeFloors.push_back(floor);
    }
    for (const OfficeCatalog::PurchasePoint& entry : OfficeCatalog::PurchasePoints()) BuildPoint(entry);

    installer._officeInstanceManager = office;
    installer._deskInstance = desks;
  }

  // Composition and injection; the start-up frame follows in Start.
  void Compose() {
    // The profile storage can be resolved once the container is built, while the scene has not
    // ticked yet. Launch uses that gap to write the profile before the office reads it.
    installer.Configure(container);
    container.RegisterInstance<RecordingHud, GamePlayUIController>(hud);
    container.RegisterInstance<RecordingTutorial, TutorialManagerController>(tutorial);
    container.RegisterInstance<RecordingSound, SoundManagerController>(sound);
    container.Build();
  }
  // A tick of zero seconds runs the start-up without letting any time pass.
  void Start() { scene.Tick(0.0f); }
  void Frame() { scene.Tick(0.05f); }

  // A press on a shown buy button.
  void Buy(const std::string& buttonName) {
    // An unknown name throws from at(). The assertion below leaves only this helper when the
    // button is hidden: the test is marked as failed but goes on without the click.
    const Point& point = points.at(buttonName);
    ASSERT_TRUE(point.instance->_buyButton->Object().ActiveInHierarchy()) << buttonName << " is not on offer";
    point.instance->_buyButton->OnClick().Raise();
  }
  const Point& At(const std::string& buttonName) const { return points.at(buttonName); }
  OfficeInstance& Instance(const std::string& buttonName) const { return *At(buttonName).instance; }

  Profile& GetProfile() { return container.Resolve<IProfileStorage>().GetProfile(); }
  bool Logged(const std::string& line) const {
    const auto texts = log.Texts();
    // Exactly one match is asked for, so a message logged twice fails as well as a missing one.
    return std::count(texts.begin(), texts.end(), line) == 1;
  }
  // Counts the desks' own switches, whichever positions they have; a test that cares which desks
  // are open checks them by index.
  int OpenDesks() const {
    return static_cast<int>(std::count_if(desks->_desks.begin(), desks->_desks.end(),
                                          [](const SceneObject* desk) { return desk->ActiveSelf(); }));
  }
  bool FloorShown(int floor) const {
    return office->_officeFloors[static_cast<std::size_t>(floor)].models->ActiveSelf();
  }

  // What the player sees of every purchase point, as one text: its models,
  // whether it is there at all, its offer with the price, its buy button.
  std::string Picture() const {
    std::string picture;
    // The map goes by button name, so two runs give their points in the same order and the texts
    // can be compared directly. After two of three purchases the first spot reads "BuyItem0:-M-
    // offer 300 button;".
    for (const auto& [name, point] : points) {
      picture += name + ":";
      // Visibility through the parents counts here, so a bought model on a hidden floor shows as
      // "-".
      for (const SceneObject* model : point.models) picture += model->ActiveInHierarchy() ? "M" : "-";
      const OfficeInstance& spot = *point.instance;
      // A spot that is off, or whose floor is hidden, is written as absent and its offer is
      // skipped: the offer's own switches could still be on although nothing of it is visible.
      if (!spot.Object().ActiveInHierarchy()) {
        picture += " absent;";
        continue;
      }
      picture += spot._UI->ActiveSelf() ? " offer " + spot._priceText->GetText() : " closed";
      picture += spot._buyButton->Object().ActiveSelf() ? " button;" : ";";
    }
    return picture;
  }

  // Declared before the three recorders that point to it, so it is destroyed after them.
  CallList calls;
  RecordingHud hud{calls};
  RecordingTutorial tutorial{calls};
  RecordingSound sound{calls};
  DeskInstance* desks = nullptr;
  OfficeInstanceManager* office = nullptr;
  std::map<std::string, Point> points;

 private:
  SceneObject& Child(SceneObject& parent, const std::string& name) { return scene.CreateObject(name, &parent); }

  void BuildPoint(const OfficeCatalog::PurchasePoint& entry) {
    const std::string name(entry.buyButtonName);
    Floor& floor = office->_officeFloors[static_cast<std::size_t>(entry.floor)];
    Point point;
    SceneObject* parent = floor.models;
    if (entry.IsFloor()) {
      point.holder = &Child(*floor.models, name + "Place");
      parent = point.holder;
    }
    SceneObject& object = Child(*parent, name + "Point");
    OfficeInstance& instance = object.AddComponent<OfficeInstance>();
    instance._empty = &Child(object, "Empty");
    instance._UI = &Child(object, "Offer");
    instance._priceText = &Child(*instance._UI, "Price").AddComponent<engine::ui::Text>();
    instance._buyButton = &Child(*instance._UI, name).AddComponent<engine::ui::Button>();
    instance._lockObject = &Child(*instance._UI, "Lock");
    instance._border = &Child(*instance._UI, "Border").AddComponent<engine::ui::Image>();
    instance._canBuyColor = kCanBuy;
    instance._cantBuyColor = kCantBuy;
    instance._updateEffect = &Child(object, "Sparkle").AddComponent<engine::ParticleEffect>();
    instance._isFloor = entry.IsFloor();
    for (const OfficeCatalog::Upgrade& upgrade : entry.Upgrades()) {
      SceneObject& model = Child(*floor.models, name + "Model" + std::to_string(point.models.size()));
      model.SetActive(false);
      SceneObject* replaced = point.models.empty() ? nullptr : point.models.back();
      instance.furnitures.push_back({{upgrade.price, &model, replaced, upgrade.index}});
      point.models.push_back(&model);
    }
    instance._buyButton->OnClick().Subscribe([&instance, isFloor = entry.IsFloor()] {
      if (isFloor)
        instance.FloorUpdateButton();
      else
        instance.UpdateButton();
    });
    if (entry.IsFloor()) {
      object.SetActive(false);
      floor.floorUpdate = &instance;
    } else {
      floor.furniture.push_back(&instance);
    }
    point.instance = &instance;
    points[name] = point;
  }
};

// What the store holds before the game starts, set up through the profile.
struct StoredOffice {
  bool tutorialDone = true;
  std::int32_t coins = 0;
  // Setting a flag this way does not raise the office level, so a level checked later counts only
  // the purchases made in the test.
  std::vector<std::int32_t> bought{};  // the bought flags set
  // Reached by raising the level this many times from the initial floor; zero or less raises
  // nothing. A stored value outside the office has to be written into the store as text instead.
  std::int32_t floor = 0;
};

// Keeps the store apart from the run, so that a run can be destroyed and a new one built over the
// same saved data. Launch and Restart both destroy the current run, which makes references taken
// from it invalid.
class OfficeProgressionTest : public ::testing::Test {
 protected:
  // A first run over an empty store, with the profile set up as `setup` says.
  OfficeRun& Launch(const StoredOffice& setup) {
    // The old run was built over this same store object, so it is destroyed before the store is
    // emptied.
    run.reset();
    preferences = engine::MemoryPreferencesStore();
    run = std::make_unique<OfficeRun>(preferences);
    run->Compose();
    // These changes stay in memory until a purchase saves the profile: after a refused purchase
    // the store still has no "Profile" key.
    Profile& profile = run->GetProfile();
    if (setup.tutorialDone) profile.FinishTutorial();
    profile.AddCoin(setup.coins);
    for (std::int32_t index : setup.bought) profile.UpdateBoughtOffice(index, true);
    for (std::int32_t f = 0; f < setup.floor; ++f) profile.UpdateOfficeFloorLevel();
    run->Start();
    return *run;
  }
  // Quits and starts again over what the store holds.
  OfficeRun& Restart() {
    // The store is left untouched, so the new run sees what the old one saved and loses whatever
    // was changed only in memory.
    run.reset();
    run = std::make_unique<OfficeRun>(preferences);
    run->Compose();
    run->Start();
    return *run;
  }
  // Every flag of floor 0's furniture but the last upgrade of BuyItem2.
  static std::vector<std::int32_t> Floor0AllButOne() { return {0, 1, 2, 3, 4, 5, 6, 7}; }

  // Declared before the run that refers to it, so at the end of a test the run is destroyed first.
  engine::MemoryPreferencesStore preferences;
  std::unique_ptr<OfficeRun> run;
};

}  // namespace

// Buys all three upgrades of one spot, at 50, 150 and 300 coins, so 1000 coins fall to 500 and the
// level rises to 3. After each purchase the price shown is that of the next upgrade.
TEST_F(OfficeProgressionTest, ASpotSellsItsUpgradesInOrderEachModelReplacingTheLast) {
  OfficeRun& game = Launch({.coins = 1000});
  const Point& spot = game.At("BuyItem0");
  OfficeInstance& instance = *spot.instance;
  EXPECT_FALSE(game.Instance("BuyFloor0").Object().ActiveSelf()) << "the floor upgrade waits hidden";
  EXPECT_FALSE(spot.models[0]->ActiveSelf());
  EXPECT_TRUE(instance._empty->ActiveSelf());
  EXPECT_EQ(instance._priceText->GetText(), "50");

  // Start-up may have recorded calls of its own; clearing them leaves just those of the purchase.
  game.calls.clear();
  game.Buy("BuyItem0");
  EXPECT_EQ(game.calls, (CallList{"RemoveUpgradeTutorial", "RefreshUI", "UpgradeOfficeSound"}));
  EXPECT_TRUE(instance._updateEffect->IsPlaying());
  Profile& profile = game.GetProfile();
  EXPECT_EQ(profile.Coin(), 950);
  EXPECT_EQ(profile.OfficeLevel(), 1);
  EXPECT_TRUE(profile.OfficeUpgradeBought()[0]);
  // The raw text of the store is searched, since the profile in memory would show 950 even if
  // nothing had been saved.
  EXPECT_NE(preferences.GetString("Profile").find("\"_coin\":950"), std::string::npos) << "saved at once";
  EXPECT_TRUE(spot.models[0]->ActiveSelf());
  EXPECT_EQ(instance._priceText->GetText(), "150");

  game.Buy("BuyItem0");
  EXPECT_FALSE(spot.models[0]->ActiveSelf()) << "replaced by the second model";
  EXPECT_TRUE(spot.models[1]->ActiveSelf());
  EXPECT_FALSE(spot.models[2]->ActiveSelf());
  EXPECT_EQ(instance._priceText->GetText(), "300");
  EXPECT_TRUE(instance.CheckIfFurnitureHasUpdate());

  game.Buy("BuyItem0");
  EXPECT_FALSE(spot.models[1]->ActiveSelf());
  EXPECT_TRUE(spot.models[2]->ActiveSelf());
  EXPECT_FALSE(instance.CheckIfFurnitureHasUpdate());
  // Each object's own switch is checked. The price and the button are children of the offer, so
  // switching off the offer alone would hide them but fail here.
  for (const SceneObject* offer :
       {instance._empty, instance._UI, &instance._priceText->Object(), &instance._buyButton->Object()})
    EXPECT_FALSE(offer->ActiveSelf()) << offer->Name();
  EXPECT_EQ(profile.Coin(), 500);
  EXPECT_EQ(profile.OfficeLevel(), 3);
  EXPECT_FALSE(game.Instance("BuyFloor0").Object().ActiveSelf()) << "two spots of floor 0 are still open";
}

// With exactly the price the purchase goes through and leaves nothing; one
// coin short it is refused with the error sound and nothing changes.
TEST_F(OfficeProgressionTest, ThePriceIsAffordableDownToTheLastCoin) {
  struct Case {
    std::int32_t coins;
    bool sold;
  };
  for (const Case& c : {Case{49, false}, Case{50, true}}) {
    SCOPED_TRACE(c.coins);
    OfficeRun& game = Launch({.coins = c.coins});
    OfficeInstance& spot = game.Instance("BuyItem0");
    // Lock and border are checked after a frame with the launch coins: 49 against a price of 50
    // locks the offer, 50 unlocks it.
    game.Frame();
    EXPECT_EQ(spot._lockObject->ActiveSelf(), !c.sold);
    EXPECT_EQ(spot._border->Color(), c.sold ? kCanBuy : kCantBuy);

    game.calls.clear();
    game.Buy("BuyItem0");
    Profile& profile = game.GetProfile();
    if (c.sold) {
      EXPECT_EQ(profile.Coin(), 0);
      EXPECT_EQ(profile.OfficeLevel(), 1);
      // The purchase leaves 0 coins against the next price of 150, and another frame lets the lock
      // follow.
      game.Frame();
      EXPECT_TRUE(spot._lockObject->ActiveSelf()) << "the next upgrade is out of reach";
    } else {
      EXPECT_EQ(game.calls, CallList{"ErrorSound"});
      EXPECT_EQ(profile.Coin(), 49);
      EXPECT_EQ(profile.OfficeLevel(), 0);
      EXPECT_FALSE(profile.OfficeUpgradeBought()[0]);
      EXPECT_FALSE(spot._updateEffect->IsPlaying());
      EXPECT_FALSE(game.At("BuyItem0").models[0]->ActiveSelf());
      EXPECT_FALSE(preferences.HasKey("Profile"));
    }
  }
}

// With flags 0 to 7 set, one upgrade of floor 0 is left and the 4000 coins pay exactly for it. No
// frame runs between the purchase and the checks, so the floor upgrade must appear within the
// click itself.
TEST_F(OfficeProgressionTest, TheLastSpotOfFloor0ClosingOffersTheFloorUpgradeAtOnce) {
  OfficeRun& game = Launch({.coins = 4000, .bought = Floor0AllButOne()});
  OfficeInstance& floorUpgrade = game.Instance("BuyFloor0");
  EXPECT_FALSE(floorUpgrade.Object().ActiveSelf());

  game.Buy("BuyItem2");
  EXPECT_TRUE(floorUpgrade.Object().ActiveInHierarchy());
  EXPECT_TRUE(floorUpgrade._UI->ActiveSelf());
  EXPECT_EQ(floorUpgrade._priceText->GetText(), "10000");
  EXPECT_TRUE(floorUpgrade._buyButton->Object().ActiveSelf());
  game.Frame();
  EXPECT_TRUE(floorUpgrade._lockObject->ActiveSelf()) << "0 coins left";
  EXPECT_FALSE(game.Instance("BuyFloor1").Object().ActiveSelf());
}

// All nine furniture flags of floor 0 are set before the start, so the floor upgrade is on offer
// from the first frame, and 10000 coins pay its price exactly.
TEST_F(OfficeProgressionTest, BuyingTheFloorUpgradeShowsFloor1AndOpensSixDesks) {
  std::vector<std::int32_t> floor0 = Floor0AllButOne();
  floor0.push_back(8);
  OfficeRun& game = Launch({.coins = 10000, .bought = floor0});
  EXPECT_EQ(game.OpenDesks(), 3);
  ASSERT_TRUE(game.Instance("BuyFloor0").Object().ActiveSelf()) << "floor 0 is complete at start-up";

  game.calls.clear();
  game.Buy("BuyFloor0");
  Profile& profile = game.GetProfile();
  EXPECT_EQ(profile.Coin(), 0);
  EXPECT_EQ(profile.OfficeFloor(), 1);
  // The nine preset flags did not count towards the level; this 1 comes from the floor purchase
  // alone.
  EXPECT_EQ(profile.OfficeLevel(), 1);
  EXPECT_TRUE(profile.OfficeUpgradeBought()[9]);
  EXPECT_EQ(game.calls, (CallList{"RefreshUI", "UpgradeOfficeSound"})) << "no tutorial signal";
  EXPECT_TRUE(game.Instance("BuyFloor0")._updateEffect->IsPlaying());
  // Only the model's own switch can be checked: it stands on floor 0, which the purchase has just
  // hidden, so it is no longer active in the hierarchy.
  EXPECT_TRUE(game.At("BuyFloor0").models[0]->ActiveSelf());
  EXPECT_FALSE(game.At("BuyFloor0").holder->ActiveSelf());

  EXPECT_FALSE(game.FloorShown(0));
  EXPECT_TRUE(game.FloorShown(1));
  EXPECT_FALSE(game.FloorShown(2));
  EXPECT_EQ(game.office->_leftCamera->Position(), LeftCameraOf(1));
  EXPECT_EQ(game.office->_rightCamera->Position(), RightCameraOf(1));
  EXPECT_EQ(game.OpenDesks(), 6);
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(game.desks->_desks[static_cast<std::size_t>(i)]->ActiveSelf()) << i;
  // The buttons are checked through their parents, which proves that floor 1 is shown as well as
  // that its spots are on offer.
  for (const char* spot : {"BuyItem3", "BuyItem4", "BuyItem5"}) {
    EXPECT_TRUE(game.Instance(spot)._buyButton->Object().ActiveInHierarchy()) << spot;
    EXPECT_TRUE(game.Instance(spot).CheckIfFurnitureHasUpdate()) << spot;
  }
  EXPECT_EQ(game.Instance("BuyItem3")._priceText->GetText(), "4000");
  EXPECT_FALSE(game.Instance("BuyFloor1").Object().ActiveSelf());
}

// The desks of the current floor open at start-up once the tutorial is
// over; during it the tutorial shows the desks itself, but a floor purchase
// opens them in any case.
TEST_F(OfficeProgressionTest, DesksOpenByFloorExceptAtATutorialStart) {
  struct Case {
    bool tutorialDone;
    std::int32_t floor;
    int open;
  };
  for (const Case& c : {Case{true, 0, 3}, Case{true, 2, 9}, Case{false, 1, 0}}) {
    SCOPED_TRACE(c.floor);
    OfficeRun& game = Launch({.tutorialDone = c.tutorialDone, .floor = c.floor});
    EXPECT_EQ(game.OpenDesks(), c.open);
  }
  // Floor 0 is complete but the tutorial is not over, so no desk is open at first; the six that
  // follow can only come from the floor purchase.
  OfficeRun& game = Launch({.tutorialDone = false, .coins = 10000, .bought = {0, 1, 2, 3, 4, 5, 6, 7, 8}});
  ASSERT_EQ(game.OpenDesks(), 0);
  game.Buy("BuyFloor0");
  EXPECT_EQ(game.OpenDesks(), 6);
}

// Compares the office before and after a restart as text, first part-way through floor 0 and then
// on floor 1. Six purchases give level 6, and the new run must load that number rather than start
// from 0.
TEST_F(OfficeProgressionTest, ARestartRebuildsTheSameModelsAndOffersFromTheProfile) {
  OfficeRun& first = Launch({.coins = 20000});
  for (int i = 0; i < 2; ++i) first.Buy("BuyItem0");
  for (int i = 0; i < 3; ++i) first.Buy("BuyItem1");
  first.Buy("BuyItem2");
  // Taken as a copy now, because Restart destroys the run that `first` refers to.
  const std::string before = first.Picture();

  OfficeRun& second = Restart();
  EXPECT_EQ(second.Picture(), before);
  // Two of three bought: the second model alone shows and the third is on offer.
  const Point& spot = second.At("BuyItem0");
  EXPECT_FALSE(spot.models[0]->ActiveSelf());
  EXPECT_TRUE(spot.models[1]->ActiveSelf());
  EXPECT_FALSE(spot.models[2]->ActiveSelf());
  EXPECT_EQ(spot.instance->_priceText->GetText(), "300");
  EXPECT_EQ(second.GetProfile().OfficeLevel(), 6);

  // On to floor 1 and once more.
  second.GetProfile().AddCoin(100000);
  // These three purchases sell out floor 0, which puts BuyFloor0 on offer; BuyItem3 in turn can be
  // pressed only after floor 1 is shown.
  second.Buy("BuyItem0");
  second.Buy("BuyItem2");
  second.Buy("BuyItem2");
  second.Buy("BuyFloor0");
  second.Buy("BuyItem3");
  const std::string onFloor1 = second.Picture();
  OfficeRun& third = Restart();
  EXPECT_EQ(third.Picture(), onFloor1);
  EXPECT_TRUE(third.FloorShown(1));
  EXPECT_FALSE(third.FloorShown(0));
  EXPECT_EQ(third.OpenDesks(), 6);
  EXPECT_EQ(third.office->_leftCamera->Position(), LeftCameraOf(1));
}

// A stored floor is moved to the nearest valid one: 7 becomes 2, the top floor with 9 desks, and
// -1 becomes 0 with 3 desks.
TEST_F(OfficeProgressionTest, AStoredFloorOutsideTheOfficeIsBroughtIntoRange) {
  struct Case {
    std::int32_t stored;
    std::int32_t floor;
    int desks;
  };
  for (const Case& c : {Case{7, 2, 9}, Case{-1, 0, 3}}) {
    SCOPED_TRACE(c.stored);
    preferences = engine::MemoryPreferencesStore();
    // Written as raw text, since raising the level through the profile cannot produce a negative
    // floor. Restart is used because Launch would empty the store again.
    preferences.SetString("Profile",
                          "{\"_coin\":0,\"_officeFloor\":" + std::to_string(c.stored) + ",\"_isTutorialDone\":true}");
    OfficeRun& game = Restart();
    EXPECT_TRUE(game.Logged("The stored office floor " + std::to_string(c.stored) +
                            " is not one of the office's 3 floors; the office opens on floor " +
                            std::to_string(c.floor)))
        << ::testing::PrintToString(game.log.Texts());
    // The profile itself must be corrected, not just the floor on display.
    EXPECT_EQ(game.GetProfile().OfficeFloor(), c.floor);
    EXPECT_TRUE(game.FloorShown(c.floor));
    EXPECT_EQ(game.OpenDesks(), c.desks);
  }
}
