#pragma once
#include <string>

#include "engine/Component.h"

namespace engine {
class AttributionClient;
}

// Starts the install-attribution client once, when the scene first runs,
// with the app token of the build.
class AttributionSetup : public engine::Component {
 public:
  void InitAttribution(const std::string& appToken);

  // Scene data: the platform's client.
  engine::AttributionClient* _attribution = nullptr;

 protected:
  void Start() override;
};
