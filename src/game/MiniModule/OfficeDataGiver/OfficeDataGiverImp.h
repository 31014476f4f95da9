/*
 * Declares the office upgrade cost lookup, which answers from the data set that Inject resolves.
 */
#pragma once
#include <cstdint>

#include "game/MiniModule/OfficeDataGiver/OfficeDataGiverController.h"
#include "game/MiniModule/OfficeDataGiver/OfficeDataSO.h"

namespace engine {
class Container;
}

namespace MiniModule::OfficeDataGiver {

class OfficeDataGiverImp : public OfficeDataGiverController {
 public:
  void Inject(engine::Container& container);

  // Indexed directly: callers keep within the table.
  std::int32_t GetUpgradeCost(std::int32_t officeLevel) override;

 private:
  // Not owned, and null until Inject, so no cost can be asked for before that.
  const OfficeDataSO* _dataSO = nullptr;
};

}  // namespace MiniModule::OfficeDataGiver
