#include "game/scene/CoinBurstBuilder.h"

#include <string>

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Widget.h"
#include "game/look/Palette.h"
#include "game/look/WidgetKit.h"
#include "game/presentation/CoinEffect.h"
#include "game/presentation/CoinEffectCloner.h"
#include "game/presentation/CoinMovement.h"

namespace officescene {
namespace {

constexpr int kCoins = 8;
// Screen pixels are the burst's units: a light coin turns the push of a
// few units into a throw of several hundred pixels a second, and a strong
// pull brings it back down within the second or so before it flies.
constexpr float kCoinMass = 1.0f / 300.0f;
constexpr float kGravityScale = 150.0f;
constexpr glm::vec2 kPush{1.5f, 3.0f};
constexpr glm::vec2 kWaitBeforeFlying{0.5f, 1.5f};
constexpr glm::vec2 kCoinSize{84.0f, 84.0f};

}  // namespace

void CoinBurstBuilder::Build(engine::SceneObject& canvas, engine::SceneObject& counter, engine::SceneObject& start,
                             engine::Random& effectsRandom) {
  engine::Scene& scene = canvas.GetScene();
  auto& cloner = scene.CreateObject("CoinEffectCloner").AddComponent<CoinEffectCloner>();
  cloner.parent = &canvas;
  cloner.target = &counter;
  cloner.start = &start;
  cloner.effect = [&effectsRandom](engine::Scene& s) -> engine::SceneObject& {
    engine::SceneObject& burst = s.CreateObject("CoinBurst");
    burst.AddComponent<engine::ui::Widget>().SetSizeDelta(kCoinSize);
    auto& effect = burst.AddComponent<CoinEffect>();
    effect.addVector = kPush;
    effect.movingDelay = kWaitBeforeFlying;
    effect._random = &effectsRandom;
    for (int i = 0; i < kCoins; ++i) {
      engine::ui::Image& image = WidgetKit::Image(burst, "BurstCoin" + std::to_string(i), engine::ui::Sprite::Coin,
                                                  Palette::White, {{0.5f, 0.5f}, {0.0f, 0.0f}, kCoinSize});
      engine::SceneObject& coin = image.Object();
      auto& body = coin.AddComponent<engine::Rigidbody2D>();
      body.SetMass(kCoinMass);
      body.SetGravityScale(kGravityScale);
      coin.AddComponent<CoinMovement>();
      effect.coins.push_back(&coin);
    }
    return burst;
  };
}

}  // namespace officescene
