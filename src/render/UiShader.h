#pragma once
#include <cstdint>
#include <string>

#include "render/Shape.h"

namespace render {

// The parts of the UI fragment shader beyond its plain shapes (rectangles,
// rounded ones, pills, circles, rings and blob shadows): a bit for each
// other shape (1 << its Shape value) and one for each fill. A program is
// built for the parts a draw's quads use: llvmpipe, and any GPU that runs a
// block of pixels through every branch its quads might take, would
// otherwise pay for every icon's distance field at every pixel.
using UiShaderParts = std::uint32_t;
inline constexpr UiShaderParts kHorizontalFill = 1u << 30;
inline constexpr UiShaderParts kRadialFill = 1u << 31;
inline constexpr UiShaderParts kAllUiShaderParts = ~0u;
static_assert(static_cast<unsigned>(Shape::FaceAngry) < 30);

// The parts a quad of this shape and fill needs.
UiShaderParts PartsOf(Shape shape, FillMode fill);

// The GLSL ES 3.00 sources of the UI program (widgets, text, particles and
// blob shadows), with the shape numbers of render::Shape written in.
std::string UiVertexShader();
std::string UiFragmentShader(UiShaderParts parts = kAllUiShaderParts);

}  // namespace render
