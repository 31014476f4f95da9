#include "game/tutorial/TutorialManager.h"

#include <algorithm>
#include <cmath>

#include "engine/Container.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/camera/Camera.h"
#include "engine/ui/Widget.h"
#include "game/domain/Profile.h"
#include "game/storage/IProfileStorage.h"

namespace {

// How long after each moment the next step comes up.
constexpr float kUpgradeDelaySeconds = 1.0f;
constexpr float kPayAllDelaySeconds = 33.0f;  // long enough to watch morale fall
constexpr float kInfoDelaySeconds = 3.0f;
constexpr float kEnableAllDelaySeconds = 1.0f;

// The hands, in screen pixels and seconds. The task hand sets out from the
// board; every other hand rises from a little below its target.
constexpr float kTaskHandPause = 0.5f;
constexpr float kTaskHandRestartRadius = TutorialManager::TaskHandRestartRadius;
constexpr float kHandPause = 0.1f;
constexpr float kHandRestartRadius = TutorialManager::HandRestartRadius;
constexpr float kDeskHandRise = 100.0f;   // hire, upgrade and information hands
constexpr float kButtonHandRise = 70.0f;  // pay-all and work-faster hands

glm::vec3 Below(const glm::vec3& point, float pixels) { return {point.x, point.y - pixels, point.z}; }

// Written out so that the frame-by-frame path is the same on every build.
glm::vec3 Lerp(const glm::vec3& from, const glm::vec3& to, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, from.z + (to.z - from.z) * t};
}

float Distance(const glm::vec3& a, const glm::vec3& b) {
  const float x = a.x - b.x;
  const float y = a.y - b.y;
  const float z = a.z - b.z;
  return std::sqrt(x * x + y * y + z * z);
}

glm::vec3 PositionOf(const engine::ui::Widget& widget) { return widget.Object().Position(); }

}  // namespace

void TutorialManager::Inject(engine::Container& container) { _profileStorage = &container.Resolve<IProfileStorage>(); }

void TutorialManager::Start() {
  if (_profileStorage->GetProfile().IsTutorialDone()) {
    _camera->SetActive(true);
    return;
  }
  _welcomeOfficePanel->SetActive(true);
  SetActive(_taskTutorialDisables, false);
  _camera->SetActive(false);
}

void TutorialManager::WelcomeOfficePanel_LetsGoButton() {
  _welcomeOfficePanel->SetActive(false);
  _getTaskPanel->SetActive(true);
  _firstDeskRect = ScreenPointOf(*_firstDesk);
  _animateHand = true;
}

void TutorialManager::RemoveTaskTutorial() {
  _getTaskPanel->SetActive(false);
  _animateHand = false;
}

void TutorialManager::HireEmployee() {
  if (_hireDone) return;
  SetActive(_hireTutorialEnables, true);
  _secondDeskPlaceRect = ScreenPointOf(*_secondDesk);
  _animateHandForHire = true;
  _timer = 0.0f;
  _hireEmployeePanel->SetActive(true);
}

void TutorialManager::RemoveHireTutorial() {
  // Also sent for the employee restored at start-up, long before this step.
  if (!_hireEmployeePanel->ActiveSelf()) return;
  _hireDone = true;
  _hireEmployeePanel->SetActive(false);
  _animateHandForHire = false;
  _workuntil100CoinsPanel->SetActive(true);
}

void TutorialManager::StartUpgrade() {
  // Sent on every refresh with coins enough; before the hire it is too early.
  if (!_hireDone) return;
  SetActive(_upgradeTutorialEnables, true);
  _workuntil100CoinsPanel->SetActive(false);
  Invoke("Upgrade", kUpgradeDelaySeconds, [this] { Upgrade(); });
}

void TutorialManager::Upgrade() {
  if (_isUpgradeOfficeDone) return;
  _upgradePlaceRect = ScreenPointOf(*_upgrade);
  _animateHandForUpgrade = true;
  _timer = 0.0f;
  _upgradePanel->SetActive(true);
}

void TutorialManager::RemoveUpgradeTutorial() {
  // A purchase before the prompt appears does not count for the step.
  if (!_upgradePanel->ActiveSelf()) return;
  _upgradePanel->SetActive(false);
  _animateHandForUpgrade = false;
  _payAllTime = true;
  Invoke("PayAll", kPayAllDelaySeconds, [this] { PayAll(); });
  _isUpgradeOfficeDone = true;
}

void TutorialManager::PayAll() {
  _payAllPlaceRect = PositionOf(*_payAllButtonRect);
  _animateHandForPayAll = true;
  _timer = 0.0f;
  SetActive(_payAllTutorialEnables, true);
  _payAllTime = false;
  _payAllPanel->SetActive(true);
}

void TutorialManager::RemovePayAllTutorial() {
  if (!_payAllPanel->ActiveSelf()) return;
  _payAllPanel->SetActive(false);
  _animateHandForPayAll = false;
  _workFasterEnable = true;
}

void TutorialManager::WorkFaster() {
  _workFasterPlaceRect = PositionOf(*_workFasterButtonRect);
  _animateHandForworkFaster = true;
  _timer = 0.0f;
  SetActive(_workFasterTutorialEnables, true);
  _workFasterPanel->SetActive(true);
}

void TutorialManager::RemoveWorkFasterTutorial() {
  if (!_workFasterPanel->ActiveSelf()) return;
  _workFasterPanel->SetActive(false);
  _animateHandForworkFaster = false;
  Invoke("Info", kInfoDelaySeconds, [this] { Info(); });
}

void TutorialManager::Info() {
  // Each end of the work-faster step sends a prompt, and a later one can
  // arrive after the tutorial has ended: nothing would ever hide it again.
  if (_profileStorage->GetProfile().IsTutorialDone()) return;
  _canOpenInfo = true;
  _secondDeskPlaceRect = ScreenPointOf(*_secondDesk);
  _animateHandForInfo = true;
  _timer = 0.0f;
  _infoPanel->SetActive(true);
}

void TutorialManager::RemoveInfoTutorial() {
  if (!_infoPanel->ActiveSelf()) return;
  _infoPanel->SetActive(false);
  _animateHandForInfo = false;
  // A task started during this step brings the tap-to-work prompt back, and
  // once the tutorial is over tap-to-work no longer ends it: it goes now.
  _workFasterPanel->SetActive(false);
  _animateHandForworkFaster = false;
  // The first save of the run that the storage writes.
  _profileStorage->GetProfile().FinishTutorial();
  _profileStorage->SaveProfile();
  _camera->SetActive(true);
  _upgradeEmployeePanel->SetActive(true);
}

void TutorialManager::RemoveUpgradeEmployee() { _upgradeEmployeePanel->SetActive(false); }

void TutorialManager::ShowEverything() {
  Invoke("EnableAll", kEnableAllDelaySeconds, [this] { EnableAll(); });
}

void TutorialManager::EnableAll() { SetActive(_allEnables, true); }

void TutorialManager::Update() {
  if (_animateHand)
    AnimateHand(*_handTask, PositionOf(*_handPlace), _firstDeskRect, kTaskHandPause, kTaskHandRestartRadius);
  if (_animateHandForHire)
    AnimateHand(*_animatedHandForHire, Below(_secondDeskPlaceRect, kDeskHandRise), _secondDeskPlaceRect, kHandPause,
                kHandRestartRadius);
  if (_animateHandForUpgrade)
    AnimateHand(*_animatedHandForUpgrade, Below(_upgradePlaceRect, kDeskHandRise), _upgradePlaceRect, kHandPause,
                kHandRestartRadius);
  if (_animateHandForPayAll)
    AnimateHand(*_animatedHandForPayAll, Below(_payAllPlaceRect, kButtonHandRise), _payAllPlaceRect, kHandPause,
                kHandRestartRadius);
  if (_animateHandForworkFaster)
    AnimateHand(*_animatedHandForworkFaster, Below(_workFasterPlaceRect, kButtonHandRise), _workFasterPlaceRect,
                kHandPause, kHandRestartRadius);
  if (_animateHandForInfo)
    AnimateHand(*_animatedHandForInfo, Below(_secondDeskPlaceRect, kDeskHandRise), _secondDeskPlaceRect, kHandPause,
                kHandRestartRadius);
}

// The hands share one clock, so two hands on at once run it twice as fast.
void TutorialManager::AnimateHand(engine::ui::Widget& hand, const glm::vec3& start, const glm::vec3& target,
                                  float pause, float restartRadius) {
  engine::SceneObject& object = hand.Object();
  const float deltaTime = DeltaTime();
  if (_timer <= pause)
    object.SetPosition(start);
  else
    object.SetPosition(Lerp(object.Position(), target, deltaTime));
  _timer += deltaTime;
  if (Distance(object.Position(), target) <= restartRadius) _timer = 0.0f;
}

glm::vec3 TutorialManager::ScreenPointOf(const engine::SceneObject& object) const {
  const engine::Camera* camera = engine::Camera::Main(GetScene());
  if (!camera) {
    // A scene without a camera has no screen point: say so and aim at the corner.
    GetLog().Error("The tutorial found no main camera to aim its hand at " + object.Name());
    return glm::vec3(0.0f);
  }
  return camera->WorldToScreenPoint(object.Position());
}

void TutorialManager::SetActive(const std::vector<engine::SceneObject*>& objects, bool active) {
  for (engine::SceneObject* object : objects) object->SetActive(active);
}
