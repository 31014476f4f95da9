#pragma once
#include <optional>
#include <string>

#include "engine/Application.h"
#include "engine/Container.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "game/composition/BalanceData.h"
#include "game/composition/PlatformServices.h"
#include "game/scene/OfficeScene.h"

namespace engine {
class AudioBackend;
}

// The game as every platform runs it: the office scene, built when the
// application is made (the platform sizes the screen before Start), and the
// composition root's container, built by Start before the first frame so
// that every component has its services before its own start-up runs.
class DeskworkApplication : public engine::Application {
 public:
  struct Settings {
    // Shows the developer's coin button.
    bool developerControls = false;
    // An authored balance file's text; none plays the built-in balance.
    std::optional<std::string> balanceText;
    // The player asked their device for less motion.
    bool reducedMotion = false;
  };

  // Every service must outlive the application; `audio` may be null (silence).
  DeskworkApplication(const PlatformServices& services, engine::AudioBackend* audio, const Settings& settings);

  void Start() override;
  engine::Scene& GetScene() override { return _scene; }
  // The HUD's quit path: the time of quitting is stamped and saved.
  void Quit() override;
  // The live profile by the save format's writing rules.
  std::string SaveDocument() override;

  const officescene::OfficeScene& Office() const { return _office; }
  engine::Container& GetContainer() { return _container; }

 private:
  BalanceData _balance;
  // The effects' own draws, apart from the game's.
  engine::Random _effectsRandom;
  // Declared before the scene, so that the scene and its components go
  // first: they hold the container's services, never the other way round.
  engine::Container _container;
  engine::Scene _scene;
  officescene::OfficeScene _office;
  bool _started = false;
};
