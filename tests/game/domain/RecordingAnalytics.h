/*
 * An analytics double that stores resource events as comparable values, with a helper that builds
 * the event expected for a change of coins.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/GameAnalyticsClient.h"

struct ResourceEvent {
  engine::ResourceFlowType flowType;
  float amount;
  std::string currency;
  std::string itemType;
  std::string itemId;
  // Amounts compare exactly, as floats; INT_MAX - 5, for example, is rounded to 2147483648 on both
  // sides.
  bool operator==(const ResourceEvent&) const = default;
};

// Keeps every resource event, to check what the records report.
class RecordingAnalytics : public engine::GameAnalyticsClient {
 public:
  void Initialize() override {}
  void NewProgressionEvent(engine::ProgressionStatus, const std::string&) override {}
  void NewResourceEvent(engine::ResourceFlowType flowType, const std::string& currency, float amount,
                        const std::string& itemType, const std::string& itemId) override {
    // The amount moves ahead of the currency here, unlike in the parameter list.
    resourceEvents.push_back({flowType, amount, currency, itemType, itemId});
  }

  std::vector<ResourceEvent> resourceEvents;
};

inline ResourceEvent CoinEvent(engine::ResourceFlowType flowType, float amount) {
  return {flowType, amount, "Coin", "Coin", "Coin"};
}
