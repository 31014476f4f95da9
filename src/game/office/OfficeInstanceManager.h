#pragma once
#include <vector>

#include "engine/Component.h"
#include "game/office/Floor.h"

namespace engine {
class Container;
class SceneObject;
}  // namespace engine
class DeskInstance;
class GamePlayUIController;
class IProfileStorage;
class SoundManagerController;
class TutorialManagerController;

// The office's floors, shown one at a time. At start-up it shows the
// profile's current floor and sets up that floor's purchase points from the
// bought flags; once every furniture spot of a floor below the top is
// complete it offers the floor upgrade.
class OfficeInstanceManager : public engine::Component {
 public:
  void Inject(engine::Container& container);

  // Offers the current floor's floor upgrade once none of its furniture spots has an offer left.
  void CheckIfFloorUpdateIsFinished();
  // Shows the current floor alone, moves the camera objects to it and sets its spots up.
  void UpdateOfficeFloorModels();
  // Sets up every furniture spot of the current floor, then checks the floor upgrade.
  void OfficeUnlockFurniture();

  // Scene data.
  std::vector<Floor> _officeFloors;  // in the order they are reached; index = Profile::OfficeFloor
  DeskInstance* _deskInstance = nullptr;
  engine::SceneObject* _leftCamera = nullptr;
  engine::SceneObject* _rightCamera = nullptr;

 protected:
  void Start() override;

 private:
  void SetUp(OfficeInstance& purchasePoint);

  IProfileStorage* _profileStorage = nullptr;
  GamePlayUIController* _gamePlayUIController = nullptr;
  TutorialManagerController* _tourManagerController = nullptr;
  SoundManagerController* _soundManagerController = nullptr;
};
