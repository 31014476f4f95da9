#pragma once
#include <cstdint>
#include <utility>
#include <vector>

namespace MiniModule::TaskDataGiver {

// Income of each task level; the special level draws from its own list.
class TaskDataSO {
 public:
  TaskDataSO() = default;
  TaskDataSO(std::vector<std::int32_t> incomes, std::int32_t specialTaskLevel,
             std::vector<std::int32_t> incomesForLevel5)
      : _incomes(std::move(incomes)),
        _specialTaskLevel(specialTaskLevel),
        _incomesForLevel5(std::move(incomesForLevel5)) {}

  const std::vector<std::int32_t>& Incomes() const { return _incomes; }
  std::int32_t SpecialTaskLevel() const { return _specialTaskLevel; }
  const std::vector<std::int32_t>& IncomesForLevel5() const { return _incomesForLevel5; }

 private:
  // The -1 sits at the special level, whose income never comes from this list.
  std::vector<std::int32_t> _incomes{20, 50, 80, 120, 200, -1, 1000};
  std::int32_t _specialTaskLevel = 5;
  std::vector<std::int32_t> _incomesForLevel5{50, 100, 150, 200};
};

}  // namespace MiniModule::TaskDataGiver
