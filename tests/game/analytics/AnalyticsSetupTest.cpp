/*
 * Checks two scene components that bring up outside services: one must initialise its analytics
 * client once, the other must start attribution once with a full configuration. Each test puts the
 * component on a scene object, hands it a recording double through a public pointer field and only
 * then ticks the scene, so the double is in place when the first frame runs. Afterwards the
 * double's own records are compared with what was expected.
 */
#include "game/analytics/AnalyticsSetup.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/AttributionClient.h"
#include "engine/GameAnalyticsClient.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "game/analytics/AttributionSetup.h"

namespace {

class CountingAnalytics : public engine::GameAnalyticsClient {
 public:
  void Initialize() override { ++initializations; }
  void NewProgressionEvent(engine::ProgressionStatus, const std::string&) override {}
  void NewResourceEvent(engine::ResourceFlowType, const std::string&, float, const std::string&,
                        const std::string&) override {}
  int initializations = 0;
};

// Writes down each call with what it was given.
class RecordingAttribution : public engine::AttributionClient {
 public:
  std::string AppToken() const override { return "k3y0fthebu1d"; }
  void AddClientComponent(engine::SceneObject& object) override {
    calls.push_back("AddClientComponent");
    // Taken before the component below is added, so 0 means the host arrived bare.
    hostComponentsBefore = object.Components().size();
    host = &object;
    object.AddComponent<engine::Component>();
  }
  void Start(const engine::AttributionConfig& given) override {
    calls.push_back("Start");
    config = given;
  }

  std::vector<std::string> calls;
  engine::SceneObject* host = nullptr;
  std::size_t hostComponentsBefore = 0;
  // Stays empty until Start runs, so a missing call can be told from one with default settings.
  std::optional<engine::AttributionConfig> config;
};

class AnalyticsSetupTest : public ::testing::Test {
 protected:
  void Frames(int count) {
    // Three frames make 0.05 s of scene time; running more than one is what exposes a start
    // repeated on every tick.
    for (int i = 0; i < count; ++i) scene.Tick(1.0f / 60.0f);
  }

  engine::CapturedLog log;
  // Takes log, so log has to be declared first: members are initialised in declaration order.
  engine::Scene scene{log};
};

TEST_F(AnalyticsSetupTest, TheAnalyticsClientIsInitialisedOnceWhenTheSceneFirstRuns) {
  CountingAnalytics analytics;
  scene.CreateObject("Analytics").AddComponent<AnalyticsSetup>()._analytics = &analytics;
  EXPECT_EQ(analytics.initializations, 0);
  Frames(3);
  EXPECT_EQ(analytics.initializations, 1);
}

TEST_F(AnalyticsSetupTest, AttributionStartsOnceInProductionWithTheBuildsTokenOnAnObjectOfItsOwn) {
  RecordingAttribution attribution;
  engine::SceneObject& setupObject = scene.CreateObject("Attribution");
  setupObject.AddComponent<AttributionSetup>()._attribution = &attribution;
  Frames(3);

  EXPECT_EQ(attribution.calls, (std::vector<std::string>{"AddClientComponent", "Start"}));
  ASSERT_NE(attribution.host, nullptr);
  EXPECT_NE(attribution.host, &setupObject);
  // A null parent means the host is a root object, not a child of some other one.
  EXPECT_EQ(attribution.host->Parent(), nullptr);
  EXPECT_EQ(attribution.hostComponentsBefore, 0u);
  ASSERT_TRUE(attribution.config);
  const engine::AttributionConfig& config = *attribution.config;
  EXPECT_EQ(config.appToken, "k3y0fthebu1d");
  EXPECT_EQ(config.environment, engine::AttributionEnvironment::Production);
  EXPECT_TRUE(config.allowSuppressLogLevel);
  EXPECT_EQ(config.logLevel, engine::AttributionLogLevel::Info);
  EXPECT_TRUE(config.sendInBackground);
}

}  // namespace
