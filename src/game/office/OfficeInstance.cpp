#include "game/office/OfficeInstance.h"

#include "engine/NumberFormat.h"
#include "engine/SceneObject.h"
#include "engine/animation/ParticleEffect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/domain/Profile.h"
#include "game/office/DeskInstance.h"
#include "game/office/OfficeInstanceManager.h"
#include "game/services/GamePlayUIController.h"
#include "game/services/SoundManagerController.h"
#include "game/services/TutorialManagerController.h"
#include "game/storage/IProfileStorage.h"

void OfficeInstance::SetData(SoundManagerController& soundManagerController,
                             TutorialManagerController& tutorialManagerController, DeskInstance& deskInstance,
                             IProfileStorage& profileStorage, OfficeInstanceManager& officeInstanceManager,
                             GamePlayUIController& gamePlayUI) {
  _soundManagerController = &soundManagerController;
  _tutorialManagerController = &tutorialManagerController;
  _deskInstance = &deskInstance;
  _profileStorage = &profileStorage;
  _officeInstanceManager = &officeInstanceManager;
  _gamePlayUI = &gamePlayUI;
  _startUpdate = true;
  if (_isFloor)
    ShowFloorInfo();
  else
    FindFirstUpdate();
}

void OfficeInstance::Update() {
  if (_startUpdate) UpdateUI();
}

// The offer is the first upgrade in order whose flag is not set. Models of
// the upgrades up to it are hidden on the way and the one before it shown,
// so with every model hidden in the scene at start the spot shows only its
// latest purchase; the upgrades after the offer are left alone.
void OfficeInstance::FindFirstUpdate() {
  _hasUpdate = false;
  const std::vector<bool>& bought = _profileStorage->GetProfile().OfficeUpgradeBought();
  for (std::size_t i = 0; i < furnitures.size(); ++i) {
    const Info& entry = furnitures[i].furnitureInfo;
    entry.model->SetActive(false);
    if (bought[static_cast<std::size_t>(entry.index)]) continue;

    _currentUpdate = entry;
    if (i > 0) {
      const Info& previous = furnitures[i - 1].furnitureInfo;
      if (previous.removeModel) previous.removeModel->SetActive(false);
      previous.model->SetActive(true);
    }
    _hasUpdate = true;
    ShowOffer();
    return;
  }

  // Everything bought: the last model stays, the offer closes.
  const Info& last = furnitures.back().furnitureInfo;
  last.model->SetActive(true);
  if (last.removeModel) last.removeModel->SetActive(false);
  _empty->SetActive(false);
  _UI->SetActive(false);
  _priceText->Object().SetActive(false);
  _buyButton->Object().SetActive(false);
}

void OfficeInstance::ShowFloorInfo() {
  _currentUpdate = furnitures.front().furnitureInfo;
  ShowOffer();
}

void OfficeInstance::ShowOffer() {
  _empty->SetActive(true);
  _UI->SetActive(true);
  _priceText->Object().SetActive(true);
  _priceText->SetText(engine::FormatInt(_currentUpdate.price));
  _buyButton->Object().SetActive(true);
}

void OfficeInstance::UpdateUI() {
  const bool canAfford = CanAfford();
  _lockObject->SetActive(!canAfford);
  _border->SetColor(canAfford ? _canBuyColor : _cantBuyColor);
}

// Coins exactly equal to the price are enough; the difference is taken in
// 64 bits so that no balance and price can wrap round.
bool OfficeInstance::CanAfford() const { return Missing() <= 0; }

std::int64_t OfficeInstance::Missing() const {
  return _currentUpdate.price - static_cast<std::int64_t>(_profileStorage->GetProfile().Coin());
}

void OfficeInstance::UpdateButton() {
  if (!CanAfford()) {
    _soundManagerController->ErrorSound();
    OnRefused.Raise(Missing());
    return;
  }
  // The tutorial acts on this only during its office-upgrade step.
  _tutorialManagerController->RemoveUpgradeTutorial();

  Profile& profile = _profileStorage->GetProfile();
  profile.AddCoin(-_currentUpdate.price);
  profile.UpdateOfficeLevel();
  profile.UpdateBoughtOffice(_currentUpdate.index, true);
  _profileStorage->SaveProfile();

  FindFirstUpdate();
  _officeInstanceManager->CheckIfFloorUpdateIsFinished();

  _gamePlayUI->RefreshUI();
  _updateEffect->Play();
  _soundManagerController->UpgradeOfficeSound();
  OnPurchased.Raise();
}

void OfficeInstance::FloorUpdateButton() {
  if (!CanAfford()) {
    _soundManagerController->ErrorSound();
    OnRefused.Raise(Missing());
    return;
  }
  _updateEffect->Play();
  Profile& profile = _profileStorage->GetProfile();
  profile.AddCoin(-_currentUpdate.price);
  profile.UpdateOfficeLevel();
  profile.UpdateOfficeFloorLevel();
  profile.UpdateBoughtOffice(_currentUpdate.index, true);
  _profileStorage->SaveProfile();

  _empty->SetActive(false);
  _UI->SetActive(false);
  _gamePlayUI->RefreshUI();
  _priceText->Object().SetActive(false);
  _buyButton->Object().SetActive(false);
  _currentUpdate.model->SetActive(true);
  // The floor upgrade leaves with whatever the scene put around it.
  Object().Parent()->SetActive(false);

  _officeInstanceManager->UpdateOfficeFloorModels();
  _officeInstanceManager->OfficeUnlockFurniture();

  _soundManagerController->UpgradeOfficeSound();
  _deskInstance->UpdateDesks();
  OnPurchased.Raise();
}
