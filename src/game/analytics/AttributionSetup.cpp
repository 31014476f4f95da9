/*
 * Builds a production configuration around the app token, with Info logging and background
 * sending, and starts the attribution client with it.
 */
#include "game/analytics/AttributionSetup.h"

#include "engine/AttributionClient.h"
#include "engine/Scene.h"

void AttributionSetup::Start() { InitAttribution(_attribution->AppToken()); }

void AttributionSetup::InitAttribution(const std::string& appToken) {
  engine::AttributionConfig config(appToken, engine::AttributionEnvironment::Production, true);
  config.logLevel = engine::AttributionLogLevel::Info;
  config.sendInBackground = true;
  // The client's component gets its host object before the client is started.
  engine::SceneObject& host = GetScene().CreateObject("AttributionClient");
  _attribution->AddClientComponent(host);
  _attribution->Start(config);
}
