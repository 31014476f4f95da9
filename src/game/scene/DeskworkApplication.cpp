#include "game/scene/DeskworkApplication.h"

#include "engine/HeldWrites.h"
#include "engine/Log.h"
#include "game/composition/BalanceFile.h"
#include "game/composition/MainInstaller.h"
#include "game/domain/Profile.h"
#include "game/storage/IProfileStorage.h"
#include "game/storage/ProfileJsonWriter.h"
#include "game/ui/GamePlayUI.h"

namespace {

// Coins fly and particles sparkle the same way in every run.
constexpr std::uint32_t kEffectsSeed = 20240501u;

BalanceData LoadBalance(const DeskworkApplication::Settings& settings, engine::Log& log) {
  if (!settings.balanceText) return {};
  return BalanceFile::Read(*settings.balanceText, log);
}

}  // namespace

DeskworkApplication::DeskworkApplication(const PlatformServices& services, engine::AudioBackend* audio,
                                         const Settings& settings)
    : _services(services),
      _developerControls(settings.developerControls),
      _reducedMotion(settings.reducedMotion),
      _balance(LoadBalance(settings, *services.Log)),
      _effectsRandom(kEffectsSeed),
      _scene(*services.Log) {
  _scene.SetAudioBackend(audio);
  Build();
}

void DeskworkApplication::Build() {
  _container = std::make_unique<engine::Container>();
  _office = officescene::OfficeScene::Build(_scene, _balance, _services, _effectsRandom, _developerControls,
                                            _reducedMotion);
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
    _services.Log->Info(imports ? "deskwork: starting over on the imported save"
                                : "deskwork: starting over on the stored save after a time away");
    // The components go before the services they hold.
    _scene.Clear();
    Build();
    Start();
  }
  _scene.Tick(deltaSeconds);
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
