#include "game/scene/CoinLandingBuilder.h"

#include <cstddef>
#include <string>

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Widget.h"
#include "game/cues/CoinCountUp.h"
#include "game/cues/LandingCoin.h"
#include "game/cues/PayoutLanding.h"
#include "game/cues/WelcomeBackCoins.h"
#include "game/employees/EmployeeInstance.h"
#include "game/look/Palette.h"
#include "game/look/WidgetKit.h"
#include "game/presentation/CoinEffectManager.h"
#include "game/scene/FurnitureModels.h"
#include "game/ui/OfflineIncome.h"

namespace officescene {

namespace {

constexpr std::size_t kWelcomeBackCoins = 8;
// A payout's coins take from a quarter less to a quarter more than the
// usual time over their last leg.
constexpr float kLandingSpread = 0.25f;

// A coin the icon's size, hidden until it flies.
LandingCoin& Coin(engine::SceneObject& parent, const std::string& name, engine::SceneObject& icon) {
  auto& landing = WidgetKit::Group(parent, {}, {}).Object().AddComponent<LandingCoin>();
  const glm::vec2 size = icon.GetComponent<engine::ui::Widget>()->SizeDelta();
  landing._coin = &WidgetKit::Image(landing.Object(), name, engine::ui::Sprite::Coin, Palette::White,
                                    {{0.5f, 0.5f}, {0.0f, 0.0f}, size})
                       .Object();
  landing._icon = &icon;
  landing._coin->SetActive(false);
  return landing;
}

}  // namespace

void CoinLandingBuilder::Build(engine::SceneObject& canvas, const std::vector<EmployeeInstance*>& desks,
                               const OfflineIncome& welcomeBack) {
  engine::Scene& scene = canvas.GetScene();
  engine::SceneObject& icon = *scene.Find("CoinIcon");
  CoinCountUp& counter = *scene.Find("CoinLabel")->GetComponent<CoinCountUp>();

  for (std::size_t desk = 0; desk < desks.size(); ++desk) {
    EmployeeInstance& slot = *desks[desk];
    auto& payout = WidgetKit::Group(canvas, {}, {}).Object().AddComponent<PayoutLanding>();
    payout._slot = &slot;
    payout._counter = &counter;
    payout._coinDiameter = FurnitureModels::CoinDiameter;
    payout._coins = slot._payEffect->_coins;
    const std::size_t coins = payout._coins.size();
    for (std::size_t coin = 0; coin < coins; ++coin) {
      LandingCoin& landing =
          Coin(payout.Object(), "Desk" + std::to_string(desk) + "Coin" + std::to_string(coin) + "OnScreen", icon);
      // The coins of a payout vanish together; landing a little apart, they
      // count the payout up coin by coin.
      const float along = coins > 1 ? static_cast<float>(coin) / static_cast<float>(coins - 1) : 0.5f;
      landing._seconds = LandingCoin::Seconds * (1.0f - kLandingSpread + 2.0f * kLandingSpread * along);
      payout._onScreen.push_back(&landing);
    }
  }

  auto& award = WidgetKit::Group(canvas, {}, {}).Object().AddComponent<WelcomeBackCoins>();
  award._panel = welcomeBack._panel;
  award._amount = welcomeBack._incomeText;
  award._from = scene.Find("OfflineIncomeCoin");
  award._counter = &counter;
  for (std::size_t coin = 0; coin < kWelcomeBackCoins; ++coin)
    award._coins.push_back(&Coin(award.Object(), "WelcomeBackCoin" + std::to_string(coin), icon));
}

}  // namespace officescene
