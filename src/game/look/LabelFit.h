#pragma once
#include <string>

#include "engine/Component.h"

namespace engine::ui {
class Text;
}

namespace officescene {

// Shrinks the font of the label on its object so that the text's widest
// line fits the width of the label's box, never growing it past `_largest`.
// The game writes numbers that can grow long (a big coin balance, the prices
// and incomes of an authored balance) and sentences such as the path of a
// file it wrote; they stay inside their panels with every character. Runs
// after the frame's updates, when the frame's texts are written.
class LabelFit : public engine::Component {
 public:
  float _largest = 40.0f;

 protected:
  void LateUpdate() override;

 private:
  // An object keeps its components for its whole life: once found, the
  // label stays this object's label.
  engine::ui::Text* _label = nullptr;
  // Most labels keep their text for many frames: the width of the text last
  // measured, kept until the text or its weight changes.
  std::string _measuredText;
  bool _measuredBold = false;
  bool _measured = false;
  float _measuredEms = 0.0f;
};

}  // namespace officescene
