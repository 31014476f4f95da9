#pragma once
#include <string>

namespace engine {

class SceneObject;

enum class AttributionEnvironment { Sandbox, Production };
// From the most talkative to none at all.
enum class AttributionLogLevel { Verbose, Debug, Info, Warn, Error, Assert, Suppress };

// What the attribution client is started with.
struct AttributionConfig {
  AttributionConfig(std::string token, AttributionEnvironment where, bool maySuppressLog)
      : appToken(std::move(token)), environment(where), allowSuppressLogLevel(maySuppressLog) {}

  std::string appToken;
  AttributionEnvironment environment;
  // Whether the client may be told to write no log at all.
  bool allowSuppressLogLevel;
  AttributionLogLevel logLevel = AttributionLogLevel::Info;
  bool sendInBackground = false;
};

// The install-attribution client as the game sees it: it is configured,
// given a component of its own in the scene, and started. What it does then
// (and whether it talks to any service) is the platform's.
class AttributionClient {
 public:
  virtual ~AttributionClient() = default;
  // The app token the build was made with; empty when it has none. The
  // token is a setting of the build, never written in the game's code.
  virtual std::string AppToken() const = 0;
  // Adds the client's own component to `host`, which the client lives on.
  virtual void AddClientComponent(SceneObject& host) = 0;
  virtual void Start(const AttributionConfig& config) = 0;
};

}  // namespace engine
