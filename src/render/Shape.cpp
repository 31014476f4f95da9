/*
 * Looks up the shape to draw for a sprite name. ShapeForSprite compares the name with a fixed
 * table from the top and returns nothing when no entry matches, which leaves the fallback to the
 * caller. Matching is exact, including case.
 */
#include "render/Shape.h"

#include <array>
#include <utility>

namespace render {

std::optional<Shape> ShapeForSprite(std::string_view name) {
  // The length is written out by hand: a new row needs it raised, or the table does not compile.
  static constexpr std::array<std::pair<std::string_view, Shape>, 25> kSprites{{
      {"rect", Shape::Rect},
      {"panel", Shape::RoundedRect},
      {"pill", Shape::Pill},
      {"circle", Shape::Circle},
      {"ring", Shape::Ring},
      {"shadow", Shape::SoftShadow},
      {"coin", Shape::Coin},
      {"lock", Shape::Lock},
      {"hand", Shape::Hand},
      {"gear", Shape::Gear},
      {"close", Shape::Close},
      {"check", Shape::Check},
      {"plus", Shape::Plus},
      {"arrow-up", Shape::ArrowUp},
      {"star", Shape::Star},
      {"sparkle", Shape::Sparkle},
      {"person", Shape::Person},
      {"clock", Shape::Clock},
      {"face-happy", Shape::FaceHappy},
      {"face-smile", Shape::FaceSmile},
      {"face-neutral", Shape::FaceNeutral},
      {"face-tired", Shape::FaceTired},
      {"face-angry", Shape::FaceAngry},
      {"", Shape::Rect},
      {"white", Shape::Rect},
  }};
  for (const auto& [spriteName, shape] : kSprites)
    if (spriteName == name) return shape;
  return std::nullopt;
}

}  // namespace render
