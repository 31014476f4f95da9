#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "render/Shape.h"
#include "render/UiShader.h"

namespace render {

// The plane a quad lies in: an origin and the vectors of one unit along its
// x and y. Screen widgets use pixels (origin bottom left); world widgets
// and particles use their object's or the camera's axes.
struct QuadFrame {
  glm::vec3 origin{0.0f};
  glm::vec3 xAxis{1.0f, 0.0f, 0.0f};
  glm::vec3 yAxis{0.0f, 1.0f, 0.0f};
};

struct ShapeStyle {
  Shape shape = Shape::Rect;
  glm::vec4 color{1.0f};
  // Corner radius (RoundedRect, in frame units) or ring thickness (Ring, a
  // fraction of the radius).
  float size = 0.0f;
  FillMode fill = FillMode::None;
  float amount = 1.0f;  // filled fraction, 0..1
  FillStart start = FillStart::Left;
  bool counterClockwise = false;  // radial fills
};

struct GlyphStyle {
  glm::vec4 color{1.0f};
  glm::vec4 outlineColor{0.0f};
  // Outline width and edge blur in the field's units (see FontAtlas).
  float outline = 0.0f;
  float softness = 0.0f;
};

// One UI vertex: 48 bytes, four per quad.
struct UiVertex {
  glm::vec3 position;
  glm::vec2 local;   // frame units from the quad centre; atlas coordinates for glyphs
  glm::vec4 params;  // half width, half height, style size, fill amount (glyphs: outline, softness)
  std::array<std::uint8_t, 4> color;
  std::array<std::uint8_t, 4> color2;
  std::array<std::uint8_t, 4> kind;  // shape, fill mode, fill start, counter-clockwise
};
static_assert(sizeof(UiVertex) == 48);

// Quads for the UI shader, built on the CPU each frame into vectors that
// keep their capacity, then drawn in one call per range.
class UiBatch {
 public:
  void Clear() { _vertices.clear(); }
  // A shape covering [min, max] in the frame's units.
  void AddShape(const QuadFrame& frame, glm::vec2 min, glm::vec2 max, const ShapeStyle& style);
  void AddGlyph(const QuadFrame& frame, glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax,
                const GlyphStyle& style);

  std::size_t QuadCount() const { return _vertices.size() / 4; }
  const std::vector<UiVertex>& Vertices() const { return _vertices; }
  // The shader parts that quads [first, first + count) need.
  UiShaderParts Parts(std::size_t first, std::size_t count) const;

 private:
  void Corners(const QuadFrame& frame, glm::vec2 min, glm::vec2 max, UiVertex* corners);
  std::vector<UiVertex> _vertices;
};

// RGBA bytes, as the vertex format reads them.
std::array<std::uint8_t, 4> PackColor(const glm::vec4& color);

}  // namespace render
