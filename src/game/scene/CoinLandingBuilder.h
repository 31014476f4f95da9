#pragma once
#include <vector>

namespace engine {
class SceneObject;
}
class EmployeeInstance;
class OfflineIncome;

namespace officescene {

// The coins that finish every flight to the coin counter on the screen: for
// each desk's payout coins one coin each (`Desk<n>Coin<i>OnScreen`) that
// takes over as the coin of the office vanishes, and the coins that the
// welcome-back panel throws when its award is collected
// (`WelcomeBackCoin<i>`). Built on the canvas after the panels, so that
// they fly over everything but the tutorial.
class CoinLandingBuilder {
 public:
  static void Build(engine::SceneObject& canvas, const std::vector<EmployeeInstance*>& desks,
                    const OfflineIncome& welcomeBack);
};

}  // namespace officescene
