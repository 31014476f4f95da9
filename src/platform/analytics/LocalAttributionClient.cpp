/*
 * Decides whether attribution may run and keeps the settings it started with. AddClientComponent
 * has to come before Start, since a component handle that was never set counts as expired and
 * Start then refuses. A refused Start leaves _started false and can be tried again, while a
 * successful one is final: later calls change nothing.
 */
#include "platform/analytics/LocalAttributionClient.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "platform/analytics/AttributionClientComponent.h"

namespace platform {

namespace {

constexpr std::size_t kTokenLength = 12;

}  // namespace

bool LocalAttributionClient::IsValidToken(std::string_view token) {
  return token.size() == kTokenLength && std::all_of(token.begin(), token.end(), [](char c) {
           return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
         });
}

void LocalAttributionClient::AddClientComponent(engine::SceneObject& host) {
  // Only a weak handle is kept, so destroying the component makes IsRunning false without any call
  // back to this client.
  _component = host.AddComponent<AttributionClientComponent>().Alive();
}

void LocalAttributionClient::Start(const engine::AttributionConfig& config) {
  if (_started) return;
  // These lines name the problem, never the token.
  if (config.appToken.empty()) {
    _log->Info("Attribution is off: this build has no app token");
    return;
  }
  if (!IsValidToken(config.appToken)) {
    _log->Error("Attribution is off: the app token of this build is not 12 lower-case letters or digits");
    return;
  }
  if (_component.expired()) {
    _log->Error("Attribution is off: its component is not in the scene");
    return;
  }
  _logLevel = config.logLevel;
  // Without the permission, "suppress" is only as quiet as the quietest level.
  if (_logLevel == engine::AttributionLogLevel::Suppress && !config.allowSuppressLogLevel)
    _logLevel = engine::AttributionLogLevel::Assert;
  _sendInBackground = config.sendInBackground;
  _environment = config.environment;
  _started = true;
  // The level was stored above, so this line already obeys it; the refusals before it are logged
  // whatever level the config asks for.
  if (Logs(engine::AttributionLogLevel::Info))
    _log->Info(std::string("Attribution started locally (") +
               (_environment == engine::AttributionEnvironment::Production ? "production" : "sandbox") +
               "); nothing is sent");
}

bool LocalAttributionClient::IsRunning() const { return _started && !_component.expired(); }

bool LocalAttributionClient::Logs(engine::AttributionLogLevel level) const {
  // Suppress is tested apart from the ordering, so it silences even a line whose own level is
  // Suppress.
  return _logLevel != engine::AttributionLogLevel::Suppress && level >= _logLevel;
}

}  // namespace platform
