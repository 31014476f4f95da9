#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace render {

// What the UI shader draws in a quad. Everything but glyphs is a signed
// distance field evaluated per pixel, so edges stay smooth at every size.
enum class Shape : std::uint8_t {
  Rect,
  RoundedRect,  // corner radius in the quad's units
  Pill,         // fully rounded ends
  Circle,
  Ring,         // thickness as a fraction of the radius
  SoftShadow,   // blurred ellipse: blob shadows and drop shadows
  Glyph,        // a text glyph from the font atlas
  Coin,
  Lock,
  Hand,
  Gear,
  Close,
  Check,
  Plus,
  ArrowUp,
  Star,
  Sparkle,
  Person,
  Clock,
  FaceHappy,
  FaceSmile,
  FaceNeutral,
  FaceTired,
  FaceAngry,
};

enum class FillMode : std::uint8_t { None, Horizontal, Radial };

// The procedural sprites by the names widgets use ("panel", "ring", "coin",
// ...). See render/README.md for the list.
std::optional<Shape> ShapeForSprite(std::string_view name);

}  // namespace render
