#pragma once
#include "engine/GameAnalyticsClient.h"

namespace engine {

// An analytics client that records nothing: for tools and set-ups where the
// client only has to exist.
class SilentGameAnalyticsClient : public GameAnalyticsClient {
 public:
  void Initialize() override {}
  void NewProgressionEvent(ProgressionStatus, const std::string&) override {}
  void NewResourceEvent(ResourceFlowType, const std::string&, float, const std::string&, const std::string&) override {}
};

}  // namespace engine
