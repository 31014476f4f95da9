#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "game/services/TutorialManagerController.h"

namespace engine {
class Container;
class SceneObject;
}  // namespace engine
namespace engine::ui {
class Widget;
}
class IProfileStorage;

// The guided first launch: welcome, get a task, hire, work for coins, upgrade
// the office, pay everybody, tap to work, open an employee's information.
// The game's components send the moments that end one step or start the next;
// each step shows its panel, points at its target with an animated hand and
// reveals more of the interface. The end marks the tutorial done and saves,
// which is the first time anything of the run is stored.
//
// A hand's flag only makes it move: each hand is shown and hidden with its
// panel, so in the scene it lives under that panel.
class TutorialManager : public engine::Component, public TutorialManagerController {
 public:
  // How near its target, in screen pixels, a hand comes before it sets out
  // again: the task hand, and every other hand.
  static constexpr float TaskHandRestartRadius = 100.0f;
  static constexpr float HandRestartRadius = 50.0f;

  void Inject(engine::Container& container);

  void RemoveTaskTutorial() override;
  void HireEmployee() override;
  void RemoveHireTutorial() override;
  void RemoveUpgradeTutorial() override;
  void RemovePayAllTutorial() override;
  void RemoveInfoTutorial() override;
  void RemoveWorkFasterTutorial() override;
  bool CanOpenInfo() const override { return _canOpenInfo; }
  void SetCanOpenInfo(bool value) override { _canOpenInfo = value; }
  void StartUpgrade() override;
  bool _hireIsDone() const override { return _hireDone; }
  void Set_hireIsDone(bool value) override { _hireDone = value; }
  bool PayAllTime() const override { return _payAllTime; }
  void SetPayAllTime(bool value) override { _payAllTime = value; }
  bool WorkFasterEnable() const override { return _workFasterEnable; }
  void SetWorkFasterEnable(bool value) override { _workFasterEnable = value; }
  void PayAll() override;
  void RemoveUpgradeEmployee() override;
  void WorkFaster() override;
  void ShowEverything() override;

  // Bound in the scene to the welcome panel's button.
  void WelcomeOfficePanel_LetsGoButton();
  // The starts of the upgrade and information steps, and the final reveal;
  // all three also arrive as delayed calls.
  void Upgrade();
  void Info();
  void EnableAll();

  // Scene data.
  engine::SceneObject* _camera = nullptr;  // held still (inactive) while the tutorial runs
  engine::SceneObject* _welcomeOfficePanel = nullptr;
  engine::SceneObject* _getTaskPanel = nullptr;
  engine::SceneObject* _firstDesk = nullptr;
  engine::ui::Widget* _handTask = nullptr;
  engine::ui::Widget* _handPlace = nullptr;  // where the task hand sets out from
  engine::SceneObject* _hireEmployeePanel = nullptr;
  engine::ui::Widget* _animatedHandForHire = nullptr;
  engine::SceneObject* _secondDesk = nullptr;
  engine::SceneObject* _upgradePanel = nullptr;
  engine::ui::Widget* _animatedHandForUpgrade = nullptr;
  engine::SceneObject* _upgrade = nullptr;  // what the upgrade hand points at
  engine::SceneObject* _payAllPanel = nullptr;
  engine::ui::Widget* _animatedHandForPayAll = nullptr;
  engine::ui::Widget* _payAllButtonRect = nullptr;
  engine::SceneObject* _workFasterPanel = nullptr;
  engine::ui::Widget* _animatedHandForworkFaster = nullptr;
  engine::ui::Widget* _workFasterButtonRect = nullptr;
  engine::SceneObject* _infoPanel = nullptr;
  engine::ui::Widget* _animatedHandForInfo = nullptr;
  engine::SceneObject* _workuntil100CoinsPanel = nullptr;
  std::vector<engine::SceneObject*> _taskTutorialDisables;  // hidden when the tutorial starts
  std::vector<engine::SceneObject*> _hireTutorialEnables;
  std::vector<engine::SceneObject*> _upgradeTutorialEnables;
  std::vector<engine::SceneObject*> _payAllTutorialEnables;
  std::vector<engine::SceneObject*> _workFasterTutorialEnables;
  std::vector<engine::SceneObject*> _allEnables;         // everything, once the information panel closes
  engine::SceneObject* _upgradeEmployeePanel = nullptr;  // the closing hint

 protected:
  void Start() override;
  void Update() override;

 private:
  // One frame of one hand: wait at the start for `pause` seconds of the shared
  // clock, then glide toward the target; close enough, and it starts over.
  void AnimateHand(engine::ui::Widget& hand, const glm::vec3& start, const glm::vec3& target, float pause,
                   float restartRadius);
  // Where a world object appears on the screen, in pixels.
  glm::vec3 ScreenPointOf(const engine::SceneObject& object) const;
  static void SetActive(const std::vector<engine::SceneObject*>& objects, bool active);

  bool _canOpenInfo = false;
  bool _hireDone = false;
  IProfileStorage* _profileStorage = nullptr;
  glm::vec3 _firstDeskRect{0.0f};
  bool _animateHand = false;
  glm::vec3 _secondDeskPlaceRect{0.0f};
  bool _animateHandForHire = false;
  glm::vec3 _upgradePlaceRect{0.0f};
  bool _animateHandForUpgrade = false;
  glm::vec3 _payAllPlaceRect{0.0f};
  bool _animateHandForPayAll = false;
  glm::vec3 _workFasterPlaceRect{0.0f};
  bool _animateHandForworkFaster = false;
  bool _animateHandForInfo = false;
  bool _payAllTime = false;
  bool _workFasterEnable = false;
  bool _isUpgradeOfficeDone = false;
  float _timer = 0.0f;
};
