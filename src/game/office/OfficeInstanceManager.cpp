#include "game/office/OfficeInstanceManager.h"

#include <cstddef>
#include <cstdint>

#include "engine/Container.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "game/domain/Profile.h"
#include "game/office/OfficeFloorRange.h"
#include "game/office/OfficeInstance.h"
#include "game/services/GamePlayUIController.h"
#include "game/services/SoundManagerController.h"
#include "game/services/TutorialManagerController.h"
#include "game/storage/IProfileStorage.h"

void OfficeInstanceManager::Inject(engine::Container& container) {
  _profileStorage = &container.Resolve<IProfileStorage>();
  _gamePlayUIController = &container.Resolve<GamePlayUIController>();
  _tourManagerController = &container.Resolve<TutorialManagerController>();
  _soundManagerController = &container.Resolve<SoundManagerController>();
}

// The spots of the current floor are set up twice here, once through the
// floor models and once directly; setting up is idempotent.
void OfficeInstanceManager::Start() {
  OfficeFloorRange::BringIntoRange(_profileStorage->GetProfile(), _officeFloors.size(), GetLog());
  UpdateOfficeFloorModels();
  OfficeUnlockFurniture();
}

void OfficeInstanceManager::CheckIfFloorUpdateIsFinished() {
  // With three floors the indices are 0 to 2, so floor 2 returns below. The signed cast makes an
  // empty list give -1 there instead of wrapping round.
  const std::int32_t floor = _profileStorage->GetProfile().OfficeFloor();
  // The top floor offers no floor upgrade.
  if (floor >= static_cast<std::int32_t>(_officeFloors.size()) - 1) return;

  const Floor& current = _officeFloors[static_cast<std::size_t>(floor)];
  // One spot with an offer left holds the floor upgrade back; a floor without furniture passes at
  // once.
  for (const OfficeInstance* spot : current.furniture)
    if (spot->CheckIfFurnitureHasUpdate()) return;

  if (current.floorUpdate) {
    SetUp(*current.floorUpdate);
    current.floorUpdate->Object().SetActive(true);
  }
}

void OfficeInstanceManager::UpdateOfficeFloorModels() {
  // Hiding every floor first means the one shown before need not be remembered.
  for (const Floor& floor : _officeFloors) floor.models->SetActive(false);
  const Floor& current = _officeFloors[static_cast<std::size_t>(_profileStorage->GetProfile().OfficeFloor())];
  current.models->SetActive(true);
  _leftCamera->SetPosition(current.leftCamera);
  _rightCamera->SetPosition(current.rightCamera);
  OfficeUnlockFurniture();
}

void OfficeInstanceManager::OfficeUnlockFurniture() {
  const Floor& current = _officeFloors[static_cast<std::size_t>(_profileStorage->GetProfile().OfficeFloor())];
  for (OfficeInstance* spot : current.furniture) SetUp(*spot);
  // Runs last, since it reads the on-offer state that the set-up above refreshes.
  CheckIfFloorUpdateIsFinished();
}

void OfficeInstanceManager::SetUp(OfficeInstance& purchasePoint) {
  purchasePoint.SetData(*_soundManagerController, *_tourManagerController, *_deskInstance, *_profileStorage, *this,
                        *_gamePlayUIController);
}
