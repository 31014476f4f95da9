#include "game/scene/DeskworkApplication.h"

#include "engine/HeldWrites.h"
#include "engine/Log.h"
#include "game/composition/BalanceFile.h"
#include "game/composition/MainInstaller.h"
#include "game/domain/Profile.h"
#include "game/presentation/MotionSetting.h"
#include "game/storage/IProfileStorage.h"
#include "game/storage/ProfileJsonWriter.h"
#include "game/ui/GamePlayUI.h"

namespace {

// Coins fly and particles sparkle the same way in every run.
constexpr std::uint32_t kEffectsSeed = 20240501u;

// Without a balance text the default-constructed data is used and nothing is logged here.
BalanceData LoadBalance(const DeskworkApplication::Settings& settings, engine::Log& log) {
  if (!settings.balanceText) return {};
  return BalanceFile::Read(*settings.balanceText, log);
}

}  // namespace

DeskworkApplication::DeskworkApplication(const PlatformServices& services, engine::AudioBackend* audio,
                                         const Settings& settings)
    : _services(services),
      _developerControls(settings.developerControls),
      _deviceReducedMotion(settings.reducedMotion),
      _balance(LoadBalance(settings, *services.Log)),
      _effectsRandom(kEffectsSeed),
      _scene(*services.Log) {
  _scene.SetAudioBackend(audio);
  Build();
}

void DeskworkApplication::Build() {
  _container = std::make_unique<engine::Container>();
  const bool reducedMotion = MotionSetting::Reduced(*_services.Preferences, _deviceReducedMotion, *_services.Log);
  _office =
      officescene::OfficeScene::Build(_scene, _balance, _services, _effectsRandom, _developerControls, reducedMotion);
}

void DeskworkApplication::Start() {
  _office.installer->Configure(*_container);
  _container->RegisterInstance<Relaunch>(_relaunch);
  _container->Build();
  _started = true;
}

void DeskworkApplication::Frame(float deltaSeconds) {
  // The frame's saves reach the disk as one, at its end.
  const engine::HeldWrites held(_services.Preferences);
  const bool imports = _relaunch.Imports();
  if (_relaunch.TakeRequest()) {
    const bool rebuild = _relaunch.TakeRebuild();
    if (rebuild) {
      // Nothing of the last second is lost, and no time away is counted.
      _office.hud->SaveTime();
      _services.Log->Info("deskwork: starting over with the new motion setting");
    } else {
      _services.Log->Info(imports ? "deskwork: starting over on the imported save"
                                  : "deskwork: starting over on the stored save after a time away");
    }
    // The components go before the services they hold.
    _scene.Clear();
    Build();
    Start();
    // The player changed the setting there and looks for the switch.
    if (rebuild) _office.hud->ShowSettingsPanel();
  }
  _scene.Tick(deltaSeconds);
  _pace.Observe(_scene, _office, deltaSeconds);
}

void DeskworkApplication::Quit() {
  if (_started) _office.hud->OnApplicationQuit();
}

void DeskworkApplication::StartOver() {
  if (_started && _container->Resolve<IProfileStorage>().GetProfile().IsTutorialDone()) _relaunch.RequestStored();
}

std::string DeskworkApplication::SaveDocument() {
  if (!_started) return "{}";
  return ProfileJsonWriter::Write(_container->Resolve<IProfileStorage>().GetProfile());
}
