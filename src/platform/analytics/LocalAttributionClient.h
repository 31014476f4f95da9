#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/AttributionClient.h"
#include "engine/Log.h"

namespace platform {

// The install-attribution client of this build. It talks to no service: it
// checks the app token the build was made with and starts locally. Without a
// token it says so in one log line and stays off; the token itself is never
// written to the log.
class LocalAttributionClient : public engine::AttributionClient {
 public:
  // `appToken` is the build's setting (see BuildAttributionToken); empty for none.
  LocalAttributionClient(std::string appToken, engine::Log& log) : _appToken(std::move(appToken)), _log(&log) {}

  // 12 lower-case letters or digits, as the attribution service issues them.
  static bool IsValidToken(std::string_view token);

  std::string AppToken() const override { return _appToken; }
  void AddClientComponent(engine::SceneObject& host) override;
  void Start(const engine::AttributionConfig& config) override;

  // Started, and its component still in the scene.
  bool IsRunning() const;
  bool SendsInBackground() const { return _sendInBackground; }
  engine::AttributionEnvironment Environment() const { return _environment; }

 private:
  // Whether a line of `level` passes the configured log level.
  bool Logs(engine::AttributionLogLevel level) const;

  std::string _appToken;
  engine::Log* _log;
  std::weak_ptr<const bool> _component;
  bool _started = false;
  engine::AttributionLogLevel _logLevel = engine::AttributionLogLevel::Info;
  bool _sendInBackground = false;
  engine::AttributionEnvironment _environment = engine::AttributionEnvironment::Sandbox;
};

}  // namespace platform
