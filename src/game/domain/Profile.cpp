#include "game/domain/Profile.h"

#include <cstdlib>
#include <limits>

#include "engine/GameAnalyticsClient.h"

namespace {

std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b) {
  // The 64-bit sum cannot overflow, so the limits can be tested afterwards: 2147483647 + 1 gives
  // 2147483648 and returns 2147483647.
  const std::int64_t sum = static_cast<std::int64_t>(a) + b;
  if (sum > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  if (sum < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(sum);
}

}  // namespace

void Profile::AddCoin(std::int32_t count) {
  if (count >= 1) {
    _totalIncomeInLastPlay = SaturatingAdd(_totalIncomeInLastPlay, count);
    _coin = SaturatingAdd(_coin, count);
    if (_analytics)
      _analytics->NewResourceEvent(engine::ResourceFlowType::Source, "Coin", static_cast<float>(count), "Coin", "Coin");
  } else {
    _coin = SaturatingAdd(_coin, count);
    // |INT_MIN| does not fit 32 bits: take the magnitude in 64.
    const auto amount = static_cast<float>(std::llabs(static_cast<long long>(count)));
    if (_analytics) _analytics->NewResourceEvent(engine::ResourceFlowType::Sink, "Coin", amount, "Coin", "Coin");
  }
}

void Profile::UpdateLevel(bool /*win*/) { _currentLevel = WrappingAdd(_currentLevel, 1); }

void Profile::UpdateBoughtOffice(std::int32_t index, bool Value) {
  if (index < 0) return;
  const auto position = static_cast<std::size_t>(index);
  // Index 30 on 28 flags grows the array to 31, with 28 and 29 false.
  if (position >= _officeUpgradeBought.size()) _officeUpgradeBought.resize(position + 1, false);
  _officeUpgradeBought[position] = Value;
}
