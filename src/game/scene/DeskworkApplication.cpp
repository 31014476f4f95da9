#include "game/scene/DeskworkApplication.h"

#include "engine/Log.h"
#include "game/composition/BalanceFile.h"
#include "game/composition/MainInstaller.h"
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
    : _balance(LoadBalance(settings, *services.Log)), _effectsRandom(kEffectsSeed), _scene(*services.Log) {
  _scene.SetAudioBackend(audio);
  _office = officescene::OfficeScene::Build(_scene, _balance, services, _effectsRandom, settings.developerControls,
                                            settings.reducedMotion);
}

void DeskworkApplication::Start() {
  _office.installer->Configure(_container);
  _container.Build();
  _started = true;
}

void DeskworkApplication::Quit() {
  if (_started) _office.hud->OnApplicationQuit();
}

std::string DeskworkApplication::SaveDocument() {
  if (!_started) return "{}";
  return ProfileJsonWriter::Write(_container.Resolve<IProfileStorage>().GetProfile());
}
