/*
 * Runs the game's attribution set-up over the local client and checks which tokens turn it on,
 * what it logs and what it needs to keep running. AttributionScene hands a token to a client,
 * gives that client to the set-up component and ticks one frame, in which the client is started.
 * Two further tests use the client without the set-up and check the token of the build itself.
 */
#include "platform/analytics/LocalAttributionClient.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/Scene.h"
#include "game/analytics/AttributionSetup.h"
#include "platform/analytics/AttributionClientComponent.h"
#include "platform/analytics/BuildAttributionToken.h"

namespace {

constexpr char kToken[] = "a1b2c3d4e5f6";

// The game's attribution set-up over this build's client, in a scene.
struct AttributionScene {
  // The component gets a plain pointer, so the client must exist before the tick and is still
  // owned here.
  void StartWith(const std::string& token) {
    client = std::make_unique<platform::LocalAttributionClient>(token, log);
    scene.CreateObject("Attribution").AddComponent<AttributionSetup>()._attribution = client.get();
    scene.Tick(1.0f / 60.0f);
  }
  // Searches inside lines, so a token embedded in a longer message is found too.
  bool AnyLineHas(const std::string& text) const {
    for (const std::string& line : log.Texts())
      if (line.find(text) != std::string::npos) return true;
    return false;
  }

  // Has to stay above the scene, which is constructed from it; members are destroyed in reverse,
  // so the log outlives both the scene and the client.
  engine::CapturedLog log;
  engine::Scene scene{log};
  std::unique_ptr<platform::LocalAttributionClient> client;
};

TEST(LocalAttributionClientTest, WithoutATokenItSaysSoOnceAndStaysOff) {
  AttributionScene game;
  game.StartWith("");
  EXPECT_EQ(game.log.Texts(), (std::vector<std::string>{"Attribution is off: this build has no app token"}));
  EXPECT_FALSE(game.client->IsRunning());
}

TEST(LocalAttributionClientTest, AMalformedTokenIsRefusedWithoutShowingIt) {
  // One fault apiece: capitals, too short, 13 characters instead of 12, a hyphen, and a space.
  for (const std::string token : {"A1B2C3D4E5F6", "a1b2c3", "a1b2c3d4e5f6a", "a1b2c3-4e5f6", "a1b2c3 4e5f6"}) {
    SCOPED_TRACE(token);
    EXPECT_FALSE(platform::LocalAttributionClient::IsValidToken(token));
    AttributionScene fixture;
    fixture.StartWith(token);
    ASSERT_EQ(fixture.log.Lines().size(), 1u);
    EXPECT_EQ(fixture.log.Lines()[0].level, engine::LogLevel::Error);
    EXPECT_FALSE(fixture.AnyLineHas(token));
    EXPECT_FALSE(fixture.client->IsRunning());
  }
}

TEST(LocalAttributionClientTest, AWellFormedTokenStartsItLocallyAsConfiguredAndIsNeverLogged) {
  AttributionScene game;
  game.StartWith(kToken);
  EXPECT_TRUE(game.client->IsRunning());
  EXPECT_EQ(game.client->Environment(), engine::AttributionEnvironment::Production);
  EXPECT_TRUE(game.client->SendsInBackground());
  EXPECT_EQ(game.log.Texts(), (std::vector<std::string>{"Attribution started locally (production); nothing is sent"}));
  EXPECT_FALSE(game.AnyLineHas(kToken));

  // It lives on its component, on an object of its own.
  engine::SceneObject* host = game.scene.Find("AttributionClient");
  ASSERT_NE(host, nullptr);
  ASSERT_NE(host->GetComponent<platform::AttributionClientComponent>(), nullptr);
  // Removing the object that carries the component stops the client, even though the client itself
  // still exists.
  game.scene.Destroy(*host);
  game.scene.Tick(1.0f / 60.0f);
  EXPECT_FALSE(game.client->IsRunning());
}

TEST(LocalAttributionClientTest, ItNeedsItsComponentAndMayBeSilenced) {
  engine::CapturedLog log;
  engine::Scene scene{log};
  platform::LocalAttributionClient bare(kToken, log);
  // The token is well formed, so the missing component is the sole reason for the refusal.
  bare.Start(engine::AttributionConfig(kToken, engine::AttributionEnvironment::Production, true));
  EXPECT_FALSE(bare.IsRunning());
  EXPECT_EQ(log.Texts(), (std::vector<std::string>{"Attribution is off: its component is not in the scene"}));

  log.Clear();
  platform::LocalAttributionClient quiet(kToken, log);
  quiet.AddClientComponent(scene.CreateObject("Host"));
  engine::AttributionConfig config(kToken, engine::AttributionEnvironment::Sandbox, true);
  // Suppress silences even the usual start message, yet the client still runs.
  config.logLevel = engine::AttributionLogLevel::Suppress;
  quiet.Start(config);
  EXPECT_TRUE(quiet.IsRunning());
  EXPECT_TRUE(log.Texts().empty());
}

TEST(BuildAttributionTokenTest, TheBuildsTokenIsEmptyOrWellFormed) {
  const std::string token = platform::BuildAttributionToken();
  // A build without a token passes; one with a malformed token fails here.
  EXPECT_TRUE(token.empty() || platform::LocalAttributionClient::IsValidToken(token));
}

}  // namespace
