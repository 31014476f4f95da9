#include "game/ui/OfflineIncome.h"

#include <cstdint>
#include <limits>

#include "engine/Container.h"
#include "engine/DateTime.h"
#include "engine/LocalClock.h"
#include "engine/NumberFormat.h"
#include "engine/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/domain/Profile.h"
#include "game/services/SoundManagerController.h"
#include "game/storage/IProfileStorage.h"
#include "game/ui/GamePlayUI.h"
#include "game/ui/TimeAwayText.h"

namespace {

constexpr std::int64_t kTicksPerMinute = 60 * engine::TimeSpan::TicksPerSecond;
constexpr std::int32_t kMaxCoins = std::numeric_limits<std::int32_t>::max();

}  // namespace

void OfflineIncome::Inject(engine::Container& container) {
  _profileStorage = &container.Resolve<IProfileStorage>();
  _soundManager = &container.Resolve<SoundManagerController>();
  _gamePlayUI = &container.Resolve<GamePlayUI>();
  _clock = &container.Resolve<engine::LocalClock>();
}

// Runs before the HUD's first periodic save, so it measures from the time
// the previous run stored.
void OfflineIncome::Start() {
  if (_profileStorage->GetProfile().IsTutorialDone()) CalculateOfflineIncome();
}

void OfflineIncome::CalculateOfflineIncome() {
  Profile& profile = _profileStorage->GetProfile();
  // A clock set back gives a negative span and so no award. Even the widest
  // span of the calendar is well inside 32 bits of hours.
  const engine::TimeSpan away = _clock->Now() - profile.LastTimeInGame();
  const auto hours = static_cast<std::int32_t>(away.TotalHours());
  const auto minutes = static_cast<std::int32_t>(away.ticks / kTicksPerMinute % 60);
  const std::int32_t total = profile.TotalIncomeInLastPlay();
  const double amount = (hours * 0.1) * total + ((minutes / 60.0) * 0.1) * total;

  // Less than one coin: the counter keeps growing with this run's earnings.
  if (!(amount >= 1.0)) return;
  // A huge counter or an absurd time away is paid the most coins there can be.
  const std::int32_t award = amount >= kMaxCoins ? kMaxCoins : static_cast<std::int32_t>(amount);

  _panel->SetActive(true);
  _incomeText->SetText(engine::FormatInt(award));
  _awayText->SetText("Away for " + TimeAwayText::Format(hours, minutes));
  profile.AddCoin(award);
  // Crediting the award raised the counter too; it starts again from nothing.
  profile.ResetTotlaLastIncome();
  _profileStorage->SaveProfile();
  _gamePlayUI->RefreshUI();
}

void OfflineIncome::CloseButton() {
  _soundManager->CoinSound();
  _panel->SetActive(false);
}
