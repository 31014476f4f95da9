#pragma once
#include <cstdint>
#include <string>

#include "render/Shape.h"

namespace render {

// The parts of the UI fragment shader beyond its plain shapes (rectangles,
// rounded ones, pills, circles, rings and blob shadows), one bit each. A
// program is built for the parts a draw's quads use: llvmpipe, and any GPU
// that runs a block of pixels through every branch its quads might take,
// would otherwise pay for every icon's distance field at every pixel.
using UiShaderParts = std::uint32_t;
inline constexpr UiShaderParts kGlyph = 1u << 0;
inline constexpr UiShaderParts kHorizontalFill = 1u << 1;
inline constexpr UiShaderParts kRadialFill = 1u << 2;
inline constexpr UiShaderParts kCoin = 1u << 3;
inline constexpr UiShaderParts kLock = 1u << 4;
inline constexpr UiShaderParts kHand = 1u << 5;
inline constexpr UiShaderParts kGear = 1u << 6;
inline constexpr UiShaderParts kLines = 1u << 7;  // close and arrow
inline constexpr UiShaderParts kStars = 1u << 8;  // star and sparkle
inline constexpr UiShaderParts kSound = 1u << 9;  // speaker, music, vibrate
inline constexpr UiShaderParts kFaces = 1u << 10;
inline constexpr UiShaderParts kAllUiShaderParts = (1u << 11) - 1;

// The parts a quad of this shape and fill needs.
UiShaderParts PartsOf(Shape shape, FillMode fill);

// The GLSL ES 3.00 sources of the UI program (widgets, text, particles and
// blob shadows), with the shape numbers of render::Shape written in.
std::string UiVertexShader();
std::string UiFragmentShader(UiShaderParts parts = kAllUiShaderParts);

}  // namespace render
