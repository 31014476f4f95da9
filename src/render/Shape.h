#pragma once
#include <cstdint>

namespace render {

// What the UI shader draws in a quad. Everything but glyphs is a signed
// distance field evaluated per pixel, so edges stay smooth at every size.
enum class Shape : std::uint8_t {
  Rect,
  RoundedRect,  // corner radius in the quad's units
  Pill,         // fully rounded ends
  Circle,
  Ring,        // thickness as a fraction of the radius
  SoftShadow,  // blurred ellipse: blob shadows
  Glyph,       // a text glyph from the font atlas
  Coin,
  Lock,
  Hand,
  Gear,
  Close,
  ArrowUp,
  Star,
  Sparkle,
  Speaker,
  Music,
  Vibrate,
  FaceHappy,
  FaceSmile,
  FaceNeutral,
  FaceTired,
  FaceAngry,
};

enum class FillMode : std::uint8_t { None, Horizontal, Radial };
// Where a fill starts: the edge a bar grows from, the side a pie starts at.
enum class FillStart : std::uint8_t { Left, Right, Bottom, Top };

}  // namespace render
