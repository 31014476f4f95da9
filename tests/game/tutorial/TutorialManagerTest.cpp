#include "game/tutorial/TutorialManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Container.h"
#include "engine/LocalClock.h"
#include "engine/Log.h"
#include "engine/MemoryPreferencesStore.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/SilentGameAnalyticsClient.h"
#include "engine/camera/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Widget.h"
#include "game/composition/PlatformServices.h"
#include "game/domain/Profile.h"
#include "game/storage/IProfileStorage.h"
#include "game/storage/ProfileJsonReader.h"
#include "game/storage/ProfileStorage.h"

namespace {

using engine::SceneObject;
using engine::ui::Widget;
using Names = std::vector<std::string>;

// Frames of an exact binary length, so that the virtual clock and the hands'
// shared clock add up without rounding.
constexpr float kFrame = 1.0f / 64.0f;
constexpr int kFramesPerSecond = 64;

glm::vec3 Below(const glm::vec3& point, float pixels) { return {point.x, point.y - pixels, point.z}; }

float Distance(const glm::vec3& a, const glm::vec3& b) {
  const glm::vec3 d = a - b;
  return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

// The tutorial's scene: a camera over three desks and an office purchase
// point, a screen canvas with the HUD buttons, the task hand's start point and
// one panel per step with its hand inside, a touch-camera object, and the
// controls that the steps reveal. The services come from the container with
// the real profile storage over a memory store.
class TutorialScene {
 public:
  explicit TutorialScene(engine::MemoryPreferencesStore& store) : preferences(store) {
    scene.SetScreenSize({1080.0f, 1920.0f});
    scene.CreateObject("EventSystem").AddComponent<engine::ui::EventSystem>();
    SceneObject& cameraObject = scene.CreateObject("MainCamera");
    cameraObject.SetTag("MainCamera");
    cameraObject.SetPosition({0.0f, 20.0f, 0.0f});
    camera = &cameraObject.AddComponent<engine::Camera>();
    camera->LookAt({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, -1.0f});
    canvas = &scene.CreateObject("Canvas").AddComponent<engine::ui::Canvas>();

    tutorial = &scene.CreateObject("Tutorial").AddComponent<TutorialManager>();
    TutorialManager& t = *tutorial;
    t._camera = &scene.CreateObject("TouchCamera");
    t._firstDesk = &World("Desk0", {-3.0f, 0.0f, -5.0f});
    t._secondDesk = &World("Desk1", {0.0f, 0.0f, -5.0f});
    t._upgrade = &World("BuyItem0", {4.0f, 0.0f, 2.0f});
    SceneObject& desk2 = World("Desk2", {3.0f, 0.0f, -5.0f});
    Widget& payAll = Screen(canvas->Object(), "PayAllButton", {-300.0f, -700.0f});
    Widget& tapToWork = Screen(canvas->Object(), "TapToWorkButton", {300.0f, -700.0f});
    Widget& settings = Screen(canvas->Object(), "SettingsButton", {450.0f, 880.0f});
    SceneObject& board = Screen(canvas->Object(), "Board", {0.0f, -850.0f}).Object();
    t._handPlace = &Screen(board, "HandPlace", {-300.0f, 0.0f});
    t._payAllButtonRect = &payAll;
    t._workFasterButtonRect = &tapToWork;

    t._welcomeOfficePanel = &Panel("WelcomePanel");
    t._getTaskPanel = &Panel("GetTaskPanel");
    t._handTask = &Hand(*t._getTaskPanel, "TaskHand");
    t._hireEmployeePanel = &Panel("HirePanel");
    t._animatedHandForHire = &Hand(*t._hireEmployeePanel, "HireHand");
    t._workuntil100CoinsPanel = &Panel("WorkForCoinsPanel");
    t._upgradePanel = &Panel("UpgradePanel");
    t._animatedHandForUpgrade = &Hand(*t._upgradePanel, "UpgradeHand");
    t._payAllPanel = &Panel("PayAllPanel");
    t._animatedHandForPayAll = &Hand(*t._payAllPanel, "PayAllHand");
    t._workFasterPanel = &Panel("WorkFasterPanel");
    t._animatedHandForworkFaster = &Hand(*t._workFasterPanel, "WorkFasterHand");
    t._infoPanel = &Panel("InfoPanel");
    t._animatedHandForInfo = &Hand(*t._infoPanel, "InfoHand");
    t._upgradeEmployeePanel = &Panel("UpgradeEmployeePanel");

    hidden = {t._secondDesk, t._upgrade, &payAll.Object(), &tapToWork.Object(), &desk2, &settings.Object()};
    t._taskTutorialDisables = hidden;
    t._hireTutorialEnables = {t._secondDesk};
    t._upgradeTutorialEnables = {t._upgrade};
    t._payAllTutorialEnables = {&payAll.Object()};
    t._workFasterTutorialEnables = {&tapToWork.Object()};
    t._allEnables = hidden;
  }

  // Wires the services, lets the test set the profile up, and runs the first frame.
  void Start(const std::function<void(Profile&)>& setUp = {}) {
    PlatformServices{&log, &preferences, &clock, &random, &analytics}.RegisterIn(container);
    container.Register<ProfileStorage, IProfileStorage>();
    container.RegisterInstance<TutorialManager, TutorialManagerController>(*tutorial);
    container.Build();
    storage = &container.Resolve<IProfileStorage>();
    if (setUp) setUp(storage->GetProfile());
    Frames(1);
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) scene.Tick(kFrame);
  }
  void Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds * kFramesPerSecond))); }

  Profile& GetProfile() { return storage->GetProfile(); }

  // What the game sends, as its components would.
  // A task pays out: coins, a save, and the HUD's refresh.
  void Earn(int coins) {
    GetProfile().AddCoin(coins);
    storage->SaveProfile();
    Refresh();
  }
  // The HUD asks for the upgrade step on every refresh with 50 coins or more.
  void Refresh() {
    if (!GetProfile().IsTutorialDone() && GetProfile().Coin() >= 50) tutorial->StartUpgrade();
  }
  // The first task of the tutorial comes back with its fixed pay-out.
  void FirstTaskFinished() {
    GetProfile().AddCoin(100);
    tutorial->HireEmployee();
    storage->SaveProfile();
    Refresh();
  }
  // A hire: the price, the tutorial's signal, a save and a refresh.
  void Hire(int price) {
    GetProfile().AddCoin(-price);
    tutorial->RemoveHireTutorial();
    storage->SaveProfile();
    Refresh();
  }

  // The step panels and hands that can be seen, by name.
  Names Shown() const {
    Names names;
    scene.ForEachObject([&names](const SceneObject& object) {
      const std::string& name = object.Name();
      const bool piece = name.ends_with("Panel") || name.ends_with("Hand");
      if (piece && object.ActiveInHierarchy()) names.push_back(name);
    });
    return names;
  }
  // The controls that the tutorial hides at first and that are shown now.
  Names Revealed() const {
    Names names;
    for (const SceneObject* object : hidden)
      if (object->ActiveSelf()) names.push_back(object->Name());
    return names;
  }
  bool Stored() const { return preferences.HasKey(ProfileStorage::_profileKey); }

  glm::vec3 ScreenPoint(const SceneObject& object) const { return camera->WorldToScreenPoint(object.Position()); }

  engine::CapturedLog log;
  engine::MemoryPreferencesStore& preferences;
  engine::ManualClock clock{engine::DateTime(0, engine::DateTimeKind::Local)};
  engine::Random random{5};
  engine::SilentGameAnalyticsClient analytics;
  engine::Scene scene{log};
  engine::Container container;
  engine::Camera* camera = nullptr;
  engine::ui::Canvas* canvas = nullptr;
  TutorialManager* tutorial = nullptr;
  IProfileStorage* storage = nullptr;
  std::vector<SceneObject*> hidden;

 private:
  SceneObject& World(const std::string& name, const glm::vec3& position) {
    SceneObject& object = scene.CreateObject(name);
    object.SetPosition(position);
    return object;
  }
  Widget& Screen(SceneObject& parent, const std::string& name, glm::vec2 anchoredPosition) {
    auto& image = scene.CreateObject(name, &parent).AddComponent<engine::ui::Image>();
    image.GetWidget().SetAnchoredPosition(anchoredPosition);
    return image.GetWidget();
  }
  // Panels wait hidden until their step.
  SceneObject& Panel(const std::string& name) {
    SceneObject& panel = Screen(canvas->Object(), name, {0.0f, 300.0f}).Object();
    panel.SetActive(false);
    return panel;
  }
  Widget& Hand(SceneObject& panel, const std::string& name) { return Screen(panel, name, {0.0f, 0.0f}); }
};

class TutorialManagerTest : public ::testing::Test {
 protected:
  engine::MemoryPreferencesStore preferences;
  TutorialScene game{preferences};
  TutorialManager& tutorial = *game.tutorial;
};

bool Flags(const TutorialManager& t, bool canOpenInfo, bool hireIsDone, bool payAllTime, bool workFasterEnable) {
  return t.CanOpenInfo() == canOpenInfo && t._hireIsDone() == hireIsDone && t.PayAllTime() == payAllTime &&
         t.WorkFasterEnable() == workFasterEnable;
}

}  // namespace

TEST_F(TutorialManagerTest, ADoneTutorialShowsNothingAndFreesTheCamera) {
  tutorial._camera->SetActive(false);
  game.Start([](Profile& profile) { profile.FinishTutorial(); });
  EXPECT_EQ(game.Shown(), Names{});
  EXPECT_EQ(game.Revealed(),
            Names({"Desk1", "BuyItem0", "PayAllButton", "TapToWorkButton", "Desk2", "SettingsButton"}));
  EXPECT_TRUE(tutorial._camera->ActiveSelf());
  EXPECT_TRUE(Flags(tutorial, false, false, false, false));
}

// The whole tutorial as the game's components drive it, with the timings on
// the virtual clock; the store stays empty until the very end.
TEST_F(TutorialManagerTest, AFreshPlayerIsGuidedStepByStepAndTheProfileIsStoredAtTheEnd) {
  game.Start();
  EXPECT_EQ(game.Shown(), Names{"WelcomePanel"});
  EXPECT_EQ(game.Revealed(), Names{});
  EXPECT_FALSE(tutorial._camera->ActiveSelf());
  // The roster restores its first employee half a second in; that is no hire.
  game.Seconds(0.5f);
  tutorial.RemoveHireTutorial();
  EXPECT_EQ(game.Shown(), Names{"WelcomePanel"});
  EXPECT_TRUE(Flags(tutorial, false, false, false, false));

  tutorial.WelcomeOfficePanel_LetsGoButton();
  EXPECT_EQ(game.Shown(), Names({"GetTaskPanel", "TaskHand"}));
  tutorial.RemoveTaskTutorial();  // the first card handed to the employee
  EXPECT_EQ(game.Shown(), Names{});

  // The first task pays 100: enough coins, but the upgrade step waits for the hire.
  game.Seconds(3.0f);
  game.FirstTaskFinished();
  EXPECT_EQ(game.Shown(), Names({"HirePanel", "HireHand"}));
  EXPECT_EQ(game.Revealed(), Names{"Desk1"});
  game.Seconds(2.0f);
  EXPECT_EQ(game.Shown(), Names({"HirePanel", "HireHand"}));
  EXPECT_FALSE(tutorial._hireIsDone());

  game.Hire(60);
  EXPECT_TRUE(Flags(tutorial, false, true, false, false));
  EXPECT_EQ(game.Shown(), Names{"WorkForCoinsPanel"});
  game.Seconds(2.0f);
  EXPECT_EQ(game.Shown(), Names{"WorkForCoinsPanel"});

  // Back at 50 coins, the upgrade prompt follows one second after the refresh.
  game.Earn(10);
  EXPECT_EQ(game.Shown(), Names{});
  EXPECT_EQ(game.Revealed(), Names({"Desk1", "BuyItem0"}));
  game.Frames(kFramesPerSecond - 1);
  EXPECT_EQ(game.Shown(), Names{});
  game.Frames(1);
  EXPECT_EQ(game.Shown(), Names({"UpgradePanel", "UpgradeHand"}));

  // The purchase; the pay-all step comes 33 seconds later whatever happens meanwhile.
  game.GetProfile().AddCoin(-50);
  tutorial.RemoveUpgradeTutorial();
  EXPECT_EQ(game.Shown(), Names{});
  EXPECT_TRUE(Flags(tutorial, false, true, true, false));
  game.Earn(60);                    // another refresh with coins enough
  tutorial.RemovePayAllTutorial();  // a pay-all before the prompt counts for nothing
  game.Frames(33 * kFramesPerSecond - 1);
  EXPECT_EQ(game.Shown(), Names{});
  EXPECT_TRUE(Flags(tutorial, false, true, true, false));
  game.Frames(1);
  EXPECT_EQ(game.Shown(), Names({"PayAllPanel", "PayAllHand"}));
  EXPECT_EQ(game.Revealed(), Names({"Desk1", "BuyItem0", "PayAllButton"}));
  EXPECT_TRUE(Flags(tutorial, false, true, false, false));

  tutorial.RemovePayAllTutorial();
  EXPECT_EQ(game.Shown(), Names{});
  EXPECT_TRUE(Flags(tutorial, false, true, false, true));

  // A slot's second task start in this step leads into tap-to-work.
  tutorial.WorkFaster();
  tutorial.SetWorkFasterEnable(true);
  EXPECT_EQ(game.Shown(), Names({"WorkFasterPanel", "WorkFasterHand"}));
  EXPECT_EQ(game.Revealed(), Names({"Desk1", "BuyItem0", "PayAllButton", "TapToWorkButton"}));

  tutorial.RemoveWorkFasterTutorial();
  EXPECT_EQ(game.Shown(), Names{});
  game.Frames(3 * kFramesPerSecond - 1);
  EXPECT_FALSE(tutorial.CanOpenInfo());  // a tap on an employee still opens nothing
  game.Frames(1);
  EXPECT_EQ(game.Shown(), Names({"InfoPanel", "InfoHand"}));
  EXPECT_TRUE(Flags(tutorial, true, true, false, true));
  EXPECT_FALSE(game.Stored());
  EXPECT_EQ(preferences.WriteCount(), 0);
  EXPECT_FALSE(tutorial._camera->ActiveSelf());

  // The tap on an employee ends the tutorial before its panel opens.
  tutorial.RemoveInfoTutorial();
  EXPECT_EQ(game.Shown(), Names{"UpgradeEmployeePanel"});
  EXPECT_TRUE(tutorial._camera->ActiveSelf());
  ASSERT_TRUE(game.Stored());
  const std::unique_ptr<Profile> stored = ProfileJsonReader::Read(preferences.GetString("Profile"), game.clock);
  ASSERT_TRUE(stored);
  EXPECT_TRUE(stored->IsTutorialDone());
  EXPECT_EQ(stored->Coin(), game.GetProfile().Coin());

  // The information panel closes: the hint goes, and a second later the whole office is back.
  tutorial.RemoveUpgradeEmployee();
  tutorial.ShowEverything();
  EXPECT_EQ(game.Shown(), Names{});
  game.Frames(kFramesPerSecond - 1);
  EXPECT_EQ(game.Revealed(), Names({"Desk1", "BuyItem0", "PayAllButton", "TapToWorkButton"}));
  game.Frames(1);
  EXPECT_EQ(game.Revealed(),
            Names({"Desk1", "BuyItem0", "PayAllButton", "TapToWorkButton", "Desk2", "SettingsButton"}));
}

// Signals of the later steps, sent at the welcome: none of them changes anything.
TEST_F(TutorialManagerTest, SignalsOutsideTheirStepAreIgnored) {
  game.Start();
  const std::vector<std::pair<const char*, void (TutorialManager::*)()>> signals = {
      {"RemoveHireTutorial", &TutorialManager::RemoveHireTutorial},
      {"StartUpgrade", &TutorialManager::StartUpgrade},
      {"RemoveUpgradeTutorial", &TutorialManager::RemoveUpgradeTutorial},
      {"RemovePayAllTutorial", &TutorialManager::RemovePayAllTutorial},
      {"RemoveWorkFasterTutorial", &TutorialManager::RemoveWorkFasterTutorial},
      {"RemoveInfoTutorial", &TutorialManager::RemoveInfoTutorial},
  };
  for (const auto& [name, signal] : signals) {
    SCOPED_TRACE(name);
    (tutorial.*signal)();
    game.Seconds(40.0f);  // past every delayed step a signal could have started
    EXPECT_EQ(game.Shown(), Names{"WelcomePanel"});
    EXPECT_EQ(game.Revealed(), Names{});
    EXPECT_TRUE(Flags(tutorial, false, false, false, false));
    EXPECT_FALSE(game.GetProfile().IsTutorialDone());
  }
  EXPECT_EQ(preferences.WriteCount(), 0);

  // These two always hide their panel.
  tutorial.WelcomeOfficePanel_LetsGoButton();
  tutorial._upgradeEmployeePanel->SetActive(true);
  tutorial.RemoveTaskTutorial();
  tutorial.RemoveUpgradeEmployee();
  EXPECT_EQ(game.Shown(), Names{});
}

TEST_F(TutorialManagerTest, RepeatedSignalsRestartTheirStepUntilItHasEnded) {
  game.Start();
  tutorial.WelcomeOfficePanel_LetsGoButton();
  tutorial.RemoveTaskTutorial();
  game.FirstTaskFinished();
  tutorial.HireEmployee();  // a second slot's first pay-out shows the same step again
  EXPECT_EQ(game.Shown(), Names({"HirePanel", "HireHand"}));
  game.Hire(60);
  tutorial.HireEmployee();  // after the hire the step does not come back
  EXPECT_EQ(game.Shown(), Names{"WorkForCoinsPanel"});

  // Every refresh with 50 coins asks for the prompt again a second later.
  game.Earn(10);
  game.Seconds(1.0f);
  EXPECT_EQ(game.Shown(), Names({"UpgradePanel", "UpgradeHand"}));
  game.Refresh();
  EXPECT_TRUE(tutorial.IsInvoking("Upgrade"));

  // A prompt still on its way when the purchase is made stays away, and the
  // pay-all step is scheduled once.
  tutorial.RemoveUpgradeTutorial();
  tutorial.RemoveUpgradeTutorial();
  game.Seconds(1.0f);
  EXPECT_EQ(game.Shown(), Names{});
  game.Seconds(32.0f);
  EXPECT_EQ(game.Shown(), Names({"PayAllPanel", "PayAllHand"}));
  tutorial.RemovePayAllTutorial();
  game.Seconds(40.0f);
  EXPECT_EQ(game.Shown(), Names{});

  // Tap-to-work: another task start brings the step back, and every end of
  // it sends another information prompt on its way.
  tutorial.WorkFaster();
  tutorial.RemoveWorkFasterTutorial();
  game.Seconds(1.0f);
  tutorial.WorkFaster();
  EXPECT_EQ(game.Shown(), Names({"WorkFasterPanel", "WorkFasterHand"}));
  tutorial.RemoveWorkFasterTutorial();
  game.Seconds(2.0f);
  EXPECT_EQ(game.Shown(), Names({"InfoPanel", "InfoHand"}));
  // A task started now brings tap-to-work back; the end of the tutorial takes
  // it down, since tap-to-work no longer reaches the tutorial afterwards.
  tutorial.WorkFaster();
  tutorial.RemoveInfoTutorial();
  EXPECT_EQ(game.Shown(), Names{"UpgradeEmployeePanel"});
  // The later prompt arrives after the end: nothing could ever take it away again.
  const int writes = preferences.WriteCount();
  game.Seconds(1.0f);
  EXPECT_EQ(game.Shown(), Names{"UpgradeEmployeePanel"});
  tutorial.RemoveInfoTutorial();
  EXPECT_EQ(preferences.WriteCount(), writes);

  // Long after the tutorial, each close of the information panel shows everything again.
  game.Seconds(60.0f);
  for (SceneObject* object : game.hidden) object->SetActive(false);
  tutorial.ShowEverything();
  game.Seconds(1.0f);
  EXPECT_EQ(game.Revealed().size(), game.hidden.size());
}

TEST(TutorialManagerRelaunchTest, LeavingDuringTheTutorialStartsItAgainFromAFreshProfile) {
  engine::MemoryPreferencesStore preferences;
  {
    TutorialScene first(preferences);
    first.Start();
    first.tutorial->WelcomeOfficePanel_LetsGoButton();
    first.tutorial->RemoveTaskTutorial();
    first.FirstTaskFinished();
    first.Hire(60);
    first.Earn(10);
    first.Seconds(1.0f);
    ASSERT_EQ(first.Shown(), Names({"UpgradePanel", "UpgradeHand"}));
  }
  EXPECT_EQ(preferences.WriteCount(), 0);

  TutorialScene second(preferences);
  second.Start();
  EXPECT_EQ(second.Shown(), Names{"WelcomePanel"});
  EXPECT_EQ(second.Revealed(), Names{});
  EXPECT_EQ(second.GetProfile().Coin(), 0);
  EXPECT_TRUE(Flags(*second.tutorial, false, false, false, false));
  // The office purchase of this run is a new step 5 of its own.
  second.tutorial->Upgrade();
  EXPECT_EQ(second.Shown(), Names({"WelcomePanel", "UpgradePanel", "UpgradeHand"}));
}

namespace {

struct HandCase {
  const char* name;
  void (TutorialManager::*starts)();
  Widget* TutorialManager::*hand;
  // The target on the screen, and the start point relative to the scene.
  std::function<glm::vec3(TutorialScene&)> target;
  std::function<glm::vec3(TutorialScene&, const glm::vec3& target)> start;
  int framesAtStart;  // the pause, in frames of 1/64 s
  float restartRadius;
};

}  // namespace

// Each hand waits at its start point, glides toward its target covering the
// frame time's fraction of the distance each frame, and starts over once it
// is close enough.
TEST(TutorialManagerHandTest, EachHandWaitsGlidesAndStartsOverNearItsTarget) {
  const auto desk = [](const char* name) {
    return [name](TutorialScene& s) { return s.ScreenPoint(*s.scene.Find(name)); };
  };
  const auto widget = [](const char* name) {
    return [name](TutorialScene& s) { return s.scene.Find(name)->Position(); };
  };
  const auto below = [](float pixels) {
    return [pixels](TutorialScene&, const glm::vec3& target) { return Below(target, pixels); };
  };
  const std::vector<HandCase> cases = {
      {"task", &TutorialManager::WelcomeOfficePanel_LetsGoButton, &TutorialManager::_handTask, desk("Desk0"),
       [](TutorialScene& s, const glm::vec3&) { return s.scene.Find("HandPlace")->Position(); }, 33, 100.0f},
      {"hire", &TutorialManager::HireEmployee, &TutorialManager::_animatedHandForHire, desk("Desk1"), below(100.0f), 7,
       50.0f},
      {"upgrade", &TutorialManager::Upgrade, &TutorialManager::_animatedHandForUpgrade, desk("BuyItem0"), below(100.0f),
       7, 50.0f},
      {"pay-all", &TutorialManager::PayAll, &TutorialManager::_animatedHandForPayAll, widget("PayAllButton"),
       below(70.0f), 7, 50.0f},
      {"work-faster", &TutorialManager::WorkFaster, &TutorialManager::_animatedHandForworkFaster,
       widget("TapToWorkButton"), below(70.0f), 7, 50.0f},
      {"information", &TutorialManager::Info, &TutorialManager::_animatedHandForInfo, desk("Desk1"), below(100.0f), 7,
       50.0f},
  };
  for (const HandCase& c : cases) {
    SCOPED_TRACE(c.name);
    engine::MemoryPreferencesStore preferences;
    TutorialScene game(preferences);
    game.Start();
    TutorialManager& tutorial = *game.tutorial;
    if (c.starts != &TutorialManager::WelcomeOfficePanel_LetsGoButton) {
      // The task hand leaves the shared clock running; every later step starts it afresh.
      tutorial.WelcomeOfficePanel_LetsGoButton();
      game.Frames(20);
      tutorial.RemoveTaskTutorial();
    }
    (tutorial.*c.starts)();
    SceneObject& hand = (tutorial.*c.hand)->Object();
    const glm::vec3 target = c.target(game);
    const glm::vec3 start = c.start(game, target);
    ASSERT_GT(Distance(start, target), c.restartRadius);

    for (int round = 0; round < 2; ++round) {
      for (int frame = 0; frame < c.framesAtStart; ++frame) {
        game.Frames(1);
        ASSERT_EQ(hand.Position(), start) << "frame " << frame;
      }
      float distance = Distance(start, target);
      int frames = 0;
      while (distance > c.restartRadius) {
        game.Frames(1);
        const float now = Distance(hand.Position(), target);
        ASSERT_NEAR(now, distance * (1.0f - kFrame), 1e-3f * distance);
        distance = now;
        ASSERT_LT(++frames, 1000);
      }
    }
  }
}

TEST(TutorialManagerHandTest, TheHandsShareOneClockAndStopWhenTheirStepEnds) {
  engine::MemoryPreferencesStore preferences;
  TutorialScene game(preferences);
  game.Start();
  TutorialManager& tutorial = *game.tutorial;
  SceneObject& infoHand = tutorial._animatedHandForInfo->Object();
  SceneObject& fasterHand = tutorial._animatedHandForworkFaster->Object();
  const glm::vec3 infoStart = Below(game.ScreenPoint(*tutorial._secondDesk), 100.0f);
  const glm::vec3 fasterStart = Below(tutorial._workFasterButtonRect->Object().Position(), 70.0f);
  // The work-faster step comes back while the information step runs. With
  // two hands on, the clock runs at twice the frame time: the work-faster
  // hand waits four frames instead of seven, the information hand, moved
  // after it in each frame, three.
  tutorial.Info();
  tutorial.WorkFaster();
  game.Frames(3);
  EXPECT_EQ(infoHand.Position(), infoStart);
  EXPECT_EQ(fasterHand.Position(), fasterStart);
  game.Frames(1);
  EXPECT_NE(infoHand.Position(), infoStart);
  EXPECT_EQ(fasterHand.Position(), fasterStart);
  game.Frames(1);
  EXPECT_NE(fasterHand.Position(), fasterStart);

  tutorial.RemoveWorkFasterTutorial();
  const glm::vec3 stopped = fasterHand.Position();
  game.Frames(10);
  EXPECT_EQ(fasterHand.Position(), stopped);
  EXPECT_NE(infoHand.Position(), infoStart);
}

TEST(TutorialManagerHandTest, WithoutAMainCameraTheHandAimsAtTheCornerAndSaysSo) {
  engine::MemoryPreferencesStore preferences;
  TutorialScene game(preferences);
  game.camera->Object().SetActive(false);
  game.Start();
  game.tutorial->WelcomeOfficePanel_LetsGoButton();
  ASSERT_FALSE(game.log.Lines().empty());
  EXPECT_EQ(game.log.Lines().back(),
            (engine::LogLine{engine::LogLevel::Error, "The tutorial found no main camera to aim its hand at Desk0"}));
  game.Seconds(5.0f);
  EXPECT_EQ(game.Shown(), Names({"GetTaskPanel", "TaskHand"}));
}
