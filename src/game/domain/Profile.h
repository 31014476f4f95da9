#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/DateTime.h"
#include "game/domain/Employee.h"
#include "game/domain/WrappingAdd.h"

namespace engine {
class GameAnalyticsClient;
}

// The player's progress: the one mutable game state, owned by the profile
// storage and changed in place by every subsystem.
class Profile {
 public:
  static constexpr std::int32_t OfficeItemCount = 28;
  // One employee record per desk of the office.
  static constexpr std::int32_t DeskCount = 9;

  Profile() : _officeUpgradeBought(OfficeItemCount, false) {}

  // Every change of the balance goes through here and is reported to the
  // analytics client once the balance has changed. Sums saturate at the
  // 32-bit limits instead of wrapping round to the other sign.
  void AddCoin(std::int32_t count);
  void AddTotalTask() { _totalTaskDone = WrappingAdd(_totalTaskDone, 1); }
  void SetTime(engine::DateTime date) { _lastTimeInGame = date; }
  void EnableMusic(bool enable) { _music = enable; }
  void EnableSFX(bool enable) { _SFX = enable; }
  void SetEmployees(std::vector<std::shared_ptr<Employee>> employees) { _employees = std::move(employees); }
  void ResetTotlaLastIncome() { _totalIncomeInLastPlay = 0; }
  void UpdateLevel(bool win);
  void UpdateOfficeLevel() { _officeLevel = WrappingAdd(_officeLevel, 1); }
  void UpdateOfficeFloorLevel() { _officeFloor = WrappingAdd(_officeFloor, 1); }
  // Play only ever climbs floors; this brings a damaged stored floor back
  // among the floors the office scene has.
  void SetOfficeFloor(std::int32_t floor) { _officeFloor = floor; }
  // Grows the flag array when the index lies past its end.
  void UpdateBoughtOffice(std::int32_t index, bool Value);
  void FinishTutorial() { _isTutorialDone = true; }

  std::int32_t TotalIncomeInLastPlay() const { return _totalIncomeInLastPlay; }
  std::int32_t TotalTaskDone() const { return _totalTaskDone; }
  bool IsTutorialDone() const { return _isTutorialDone; }
  std::int32_t Coin() const { return _coin; }
  std::int32_t OfficeLevel() const { return _officeLevel; }
  std::int32_t OfficeFloor() const { return _officeFloor; }
  std::vector<bool>& OfficeUpgradeBought() { return _officeUpgradeBought; }
  const std::vector<bool>& OfficeUpgradeBought() const { return _officeUpgradeBought; }
  std::int32_t CurrentLevel() const { return _currentLevel; }
  std::vector<std::shared_ptr<Employee>>& Employees() { return _employees; }
  const std::vector<std::shared_ptr<Employee>>& Employees() const { return _employees; }
  bool SFX() const { return _SFX; }
  bool Music() const { return _music; }
  engine::DateTime LastTimeInGame() const { return _lastTimeInGame; }

  // Where AddCoin reports its resource events; none until the storage sets one.
  void SetAnalytics(engine::GameAnalyticsClient* analytics) { _analytics = analytics; }

  // Public members, persisted.
  std::int32_t currentTileCount = 0;
  bool IsScrolling = false;
  bool IsMovingTask = false;

 private:
  friend struct SaveMemberTable;
  friend class ProfileSanitizer;

  std::int32_t _coin = 0;
  std::int32_t _currentLevel = 0;
  std::int32_t _officeLevel = 0;
  std::int32_t _officeFloor = 0;
  std::int32_t _totalIncomeInLastPlay = 0;
  std::int32_t _totalTaskDone = 0;
  std::vector<bool> _officeUpgradeBought;
  bool _isTutorialDone = false;
  std::vector<std::shared_ptr<Employee>> _employees;
  bool _SFX = true;  // NOLINT(bugprone-reserved-identifier): the save format's member name
  bool _music = true;
  engine::DateTime _lastTimeInGame;
  engine::GameAnalyticsClient* _analytics = nullptr;
};
