#include "game/presentation/CoinEffectCloner.h"

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/camera/Camera.h"
#include "game/presentation/CoinEffect.h"

CoinEffectCloner* CoinEffectCloner::instance = nullptr;

CoinEffectCloner::~CoinEffectCloner() {
  // A newer cloner may have taken the pointer over, so only the one still registered clears it.
  if (instance == this) instance = nullptr;
}

void CoinEffectCloner::Update() {
  if (!GetScene().GetInput().GetKeyDown("W")) return;
  const engine::Camera* camera = engine::Camera::Main(GetScene());
  if (!camera) return;  // no screen to project the start point on
  CloneEffect(camera->WorldToScreenPoint(start->Position()));
}

void CoinEffectCloner::CloneEffect(const glm::vec3& beginPos) {
  engine::SceneObject& burst = GetScene().Instantiate(effect, beginPos);
  burst.SetParent(parent, true);
  burst.SetLocalScale(glm::vec3(1.0f));
  CoinEffect* coinEffect = burst.GetComponent<CoinEffect>();
  if (!coinEffect) {
    GetLog().Error("The coin burst template \"" + burst.Name() + "\" has no CoinEffect");
    return;
  }
  coinEffect->InitEffect(target);
}
