#pragma once
#include <string>

namespace engine {

enum class ResourceFlowType { Source, Sink };
enum class ProgressionStatus { Start, Complete, Fail };

// The game-analytics client as the game sees it: initialise, and two kinds of
// events. Where the events go (a local outbox, nowhere) is the platform's.
class GameAnalyticsClient {
 public:
  virtual ~GameAnalyticsClient() = default;
  virtual void Initialize() = 0;
  virtual void NewProgressionEvent(ProgressionStatus status, const std::string& progression01) = 0;
  virtual void NewResourceEvent(ResourceFlowType flowType, const std::string& currency, float amount,
                                const std::string& itemType, const std::string& itemId) = 0;
};

}  // namespace engine
