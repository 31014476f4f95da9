#pragma once
#include <vector>

#include "game/domain/Desk.h"

// The desk list service.
class DeskManagerController {
 public:
  virtual ~DeskManagerController() = default;
  // The desk records, or null while there is no list.
  virtual const std::vector<Desk>* Desks() const = 0;
};
