#pragma once
#include "engine/Component.h"

// A hook left for trying the coin burst by hand: its one operation does
// nothing, so a button bound to it in a test layout is harmless.
class TestClone : public engine::Component {
 public:
  void CloneCoinsEffect() {}
};
