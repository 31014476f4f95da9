#pragma once
#include <vector>

namespace engine {
class Camera;
class Random;
class Scene;
}  // namespace engine
class EmployeeInfoUI;
class EmployeeInstance;
class EmployeeInstanceManager;
class GamePlayUI;
class MainInstaller;
class StuckOfficeRescue;
class TaskManagerUI;
struct BalanceData;
struct PlatformServices;

namespace officescene {

// Builds the game scene: the composition root with its references, the
// camera, the services' scene components, the office with its nine desk
// slots, the HUD, the task board and the panels. Objects are created in the
// order their start-up steps must run: the roster before the board, so that
// the board sees the stored levels.
struct OfficeScene {
  MainInstaller* installer = nullptr;
  engine::Camera* camera = nullptr;
  EmployeeInstanceManager* roster = nullptr;
  StuckOfficeRescue* rescue = nullptr;
  std::vector<EmployeeInstance*> desks;
  TaskManagerUI* board = nullptr;
  GamePlayUI* hud = nullptr;
  EmployeeInfoUI* infoPanel = nullptr;

  // `balance` and `effectsRandom` must outlive the scene. The effects draw
  // from their own random source, so that a coin's flight never changes
  // the game's draws. With `reducedMotion` the cues keep still: no shakes,
  // sways or pulses, fewer particles, counters that jump.
  static OfficeScene Build(engine::Scene& scene, BalanceData& balance, const PlatformServices& platform,
                           engine::Random& effectsRandom, bool developerControls, bool reducedMotion = false);

  // The steps of Build that an office of a few parts (a test's) takes too,
  // so that each reference is set in one place.
  static MainInstaller& BuildInstaller(engine::Scene& scene, const PlatformServices& platform);
  // The main camera on the rig that the touch camera moves, framed for the
  // scene's screen size.
  static engine::Camera& BuildCamera(engine::Scene& scene);
  // The rule services' scene objects (the work timer, the employees' data)
  // and the balance's data sets, handed to the composition root.
  static void WireRules(MainInstaller& installer, BalanceData& balance, engine::Scene& scene);
  static EmployeeInstanceManager& BuildRoster(engine::Scene& scene, const std::vector<EmployeeInstance*>& desks);
  // Hands the roster, the rescue, the board and the HUD, those that were
  // built, to the composition root.
  void HandOver() const;
};

}  // namespace officescene
