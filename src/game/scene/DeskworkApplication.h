#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/Application.h"
#include "engine/Container.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "game/composition/BalanceData.h"
#include "game/composition/PlatformServices.h"
#include "game/scene/DrawPace.h"
#include "game/scene/OfficeScene.h"
#include "game/storage/Relaunch.h"

namespace engine {
class AudioBackend;
}

// The game as every platform runs it: the office scene, built when the
// application is made (the platform sizes the screen before Start), and the
// composition root's container, built by Start before the first frame so
// that every component has its services before its own start-up runs. When
// the player imports a save, the game starts over on it between two frames:
// the scene's objects and the container are built anew in the same scene.
// A platform whose game stops while out of sight starts it over the same
// way on the stored save when it comes back after a long absence.
class DeskworkApplication : public engine::Application {
 public:
  struct Settings {
    // Shows the developer's coin button.
    bool developerControls = false;
    // An authored balance file's text; none plays the built-in balance.
    std::optional<std::string> balanceText;
    // The player asked their device for less motion; the "Reduce motion"
    // setting, once set, decides instead.
    bool reducedMotion = false;
  };

  // Every service must outlive the application; `audio` may be null (silence).
  DeskworkApplication(const PlatformServices& services, engine::AudioBackend* audio, const Settings& settings);

  void Start() override;
  engine::Scene& GetScene() override { return _scene; }
  // Starts over first when an import asked for it.
  void Frame(float deltaSeconds) override;
  // While something moves fast, and for a few seconds after (DrawPace).
  bool WantsFullFrameRate() const override { return _pace.WantsFullRate(); }
  // The HUD's quit path: the time of quitting is stamped and saved.
  void Quit() override;
  // Starts over on the stored save at the next frame, as a launch: the time
  // away is paid. Not during the tutorial, which is never stored: a start
  // over would lose it, so it plays on where it was.
  void StartOver() override;
  // The live profile by the save format's writing rules.
  std::string SaveDocument() override;
  // The scene's parts as built last, for the benchmarks that play the office.
  const officescene::OfficeScene& Office() const { return _office; }

 private:
  void Build();

  PlatformServices _services;
  // What the scene is built with, again when the game starts over.
  bool _developerControls;
  bool _deviceReducedMotion;
  BalanceData _balance;
  // The effects' own draws, apart from the game's.
  engine::Random _effectsRandom;
  // Declared before the scene, so that the scene and its components go
  // first: they hold the container's services, never the other way round.
  std::unique_ptr<engine::Container> _container;
  engine::Scene _scene;
  officescene::OfficeScene _office;
  Relaunch _relaunch;
  officescene::DrawPace _pace;
  bool _started = false;
};
