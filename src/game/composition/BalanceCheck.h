#pragma once
#include <optional>
#include <string>

#include "game/composition/BalanceData.h"

// What the rules need of a balance before play may use it: every table they
// index holds an entry for every index play can reach, and every value lies
// where the rules can work with it (no negative price, no task time an
// employee can be given below zero, a work tick that moves time on, an
// income that fits the 32-bit coins). The built-in balance passes.
class BalanceCheck {
 public:
  // The first fault, as "Table: what is wrong", or nothing.
  static std::optional<std::string> FirstFault(const BalanceData& balance);
};
