#pragma once
#include <optional>
#include <vector>

#include "game/MiniModule/DeskManager/DeskManagerController.h"

namespace MiniModule::DeskManager {

// Starts without a list and nothing gives it one: the desks of the office
// are the office progression's business.
class DeskManagerImp : public DeskManagerController {
 public:
  const std::vector<Desk>* Desks() const override { return _desks ? &*_desks : nullptr; }

 private:
  std::optional<std::vector<Desk>> _desks;
};

}  // namespace MiniModule::DeskManager
