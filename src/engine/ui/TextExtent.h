#pragma once
#include <string_view>

#include "engine/ui/Rect.h"

namespace engine::ui {

class Text;

// How much room a text takes when drawn in DejaVu Sans, the renderer's
// typeface, without drawing it: so that labels can be fitted to their
// panels and measured headless. Widths are the font's own advances
// (printable ASCII; any other character counts as a '?', which is how the
// renderer shows what its atlas lacks), without kerning, which moves a
// digit string by a small fraction of a pixel.
class TextExtent {
 public:
  // Above and below the baseline, in ems: a line is Ascent - Descent tall.
  static constexpr float Ascent = 0.9282f;
  static constexpr float Descent = -0.2358f;

  // The widest line of the text, in ems.
  static float WidthEms(std::string_view text, bool bold);
  // The number of lines ('\n' breaks them).
  static int Lines(std::string_view text);
  // The box the label's text fills in its widget, placed by its alignment
  // the way the renderer places it: in the widget's units from its bottom
  // left corner (y up). Empty at the origin for an empty text.
  static Rect Bounds(const Text& label);
};

}  // namespace engine::ui
