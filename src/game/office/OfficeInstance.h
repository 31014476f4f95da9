#pragma once
#include <cstdint>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/Component.h"
#include "engine/Event.h"

namespace engine {
class ParticleEffect;
class SceneObject;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine
class DeskInstance;
class GamePlayUIController;
class IProfileStorage;
class OfficeInstanceManager;
class SoundManagerController;
class TutorialManagerController;

// One purchase point of the office: a furniture spot that sells its upgrades
// one after the other, each with its own price and model, or a floor upgrade
// that sells the move to the next floor. What is bought lives in the
// profile's bought flags, so the spot rebuilds itself from them whenever its
// manager sets it up. The scene binds the buy button to UpdateButton on a
// furniture spot and to FloorUpdateButton on a floor upgrade.
class OfficeInstance : public engine::Component {
 public:
  // One upgrade on sale.
  struct Info {
    std::int32_t price = 0;
    engine::SceneObject* model = nullptr;        // shown once this upgrade is bought
    engine::SceneObject* removeModel = nullptr;  // what this upgrade replaces; may be absent
    std::int32_t index = 0;                      // its flag in Profile::OfficeUpgradeBought
  };
  struct Furniture {
    Info furnitureInfo;
  };

  // Hands over the collaborators and lays the offer out from the bought flags;
  // may be called again at any time.
  void SetData(SoundManagerController& soundManagerController, TutorialManagerController& tutorialManagerController,
               DeskInstance& deskInstance, IProfileStorage& profileStorage,
               OfficeInstanceManager& officeInstanceManager, GamePlayUIController& gamePlayUI);
  // Buys the furniture upgrade on offer.
  void UpdateButton();
  // Buys the move to the next floor.
  void FloorUpdateButton();
  // For the presentation: a purchase found too few coins (with how many
  // more it needs); a purchase went through.
  engine::Event<std::int64_t> OnRefused;
  engine::Event<> OnPurchased;
  // A furniture spot with an upgrade still on offer.
  bool CheckIfFurnitureHasUpdate() const { return _hasUpdate; }

  // Scene data.
  engine::SceneObject* _empty = nullptr;  // shown while an upgrade is on offer
  engine::ui::Text* _priceText = nullptr;
  engine::ui::Button* _buyButton = nullptr;
  engine::SceneObject* _lockObject = nullptr;  // shown while the offer is out of reach
  engine::SceneObject* _UI = nullptr;          // NOLINT(bugprone-reserved-identifier): the offer's panel
  engine::ui::Image* _border = nullptr;        // tinted by affordability
  glm::vec4 _canBuyColor{1.0f};
  glm::vec4 _cantBuyColor{1.0f};
  engine::ParticleEffect* _updateEffect = nullptr;  // played on a purchase
  // The upgrade on offer; keeps its last value once nothing is on offer.
  Info _currentUpdate;
  // The upgrades in offer order; a floor upgrade sells its first entry only.
  std::vector<Furniture> furnitures;
  bool _isFloor = false;

 protected:
  void Update() override;

 private:
  void FindFirstUpdate();
  void ShowFloorInfo();
  void UpdateUI();
  void ShowOffer();
  bool CanAfford() const;
  // The coins the offer needs beyond the balance; 0 or less when they cover it.
  std::int64_t Missing() const;

  IProfileStorage* _profileStorage = nullptr;
  GamePlayUIController* _gamePlayUI = nullptr;
  OfficeInstanceManager* _officeInstanceManager = nullptr;
  TutorialManagerController* _tutorialManagerController = nullptr;
  SoundManagerController* _soundManagerController = nullptr;
  DeskInstance* _deskInstance = nullptr;
  bool _startUpdate = false;  // set up: the affordability display runs every frame
  bool _hasUpdate = false;    // a furniture spot with an upgrade on offer
};
