#pragma once
#include "engine/Component.h"

namespace officescene {

// Shrinks the font of the label on its object so that the text fits the
// width of the label's box, never growing it past `_largest`. The game
// writes numbers that can grow long (a big coin balance, the prices and
// incomes of an authored balance); they stay inside their panels. Runs
// after the frame's updates, when the frame's texts are written.
class LabelFit : public engine::Component {
 public:
  // The width of one character, as a share of the font size (bold digits).
  static constexpr float CharacterWidth = 0.7f;

  float _largest = 40.0f;
  // Measures the widest line with the typeface's own advances instead:
  // for sentences, whose letters differ too much in width for the digits'
  // rule, such as the path of a file the game wrote.
  bool _typeset = false;

 protected:
  void LateUpdate() override;
};

}  // namespace officescene
