#include "render/UiBatch.h"

#include <algorithm>
#include <cmath>

namespace render {

// Clamps before scaling, so an out-of-range channel saturates instead of wrapping round in its
// byte; 0.5 becomes 128.
std::array<std::uint8_t, 4> PackColor(const glm::vec4& color) {
  auto byte = [](float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
  };
  return {byte(color.x), byte(color.y), byte(color.z), byte(color.w)};
}

void UiBatch::Corners(const QuadFrame& frame, glm::vec2 min, glm::vec2 max, UiVertex* corners) {
  // The corners run counter-clockwise from the lower left in the frame's axes. The uvs in AddGlyph
  // follow the same order and must change with it.
  const glm::vec2 points[4] = {{min.x, min.y}, {max.x, min.y}, {max.x, max.y}, {min.x, max.y}};
  const glm::vec2 center = (min + max) * 0.5f;
  for (int i = 0; i < 4; ++i) {
    corners[i].position = frame.origin + frame.xAxis * points[i].x + frame.yAxis * points[i].y;
    corners[i].local = points[i] - center;
  }
}

void UiBatch::AddShape(const QuadFrame& frame, glm::vec2 min, glm::vec2 max, const ShapeStyle& style) {
  UiVertex corners[4];
  Corners(frame, min, max, corners);
  // A quad from (-0.5, -0.25) to (0.5, 0.25) stores the half extents 0.5 and 0.25, in the same
  // units as local.
  const glm::vec4 params((max.x - min.x) * 0.5f, (max.y - min.y) * 0.5f, style.size,
                         std::clamp(style.amount, 0.0f, 1.0f));
  const auto color = PackColor(style.color);
  for (UiVertex& corner : corners) {
    corner.params = params;
    corner.color = color;
    corner.color2 = {0, 0, 0, 0};
    corner.kind = {static_cast<std::uint8_t>(style.shape), static_cast<std::uint8_t>(style.fill),
                   static_cast<std::uint8_t>(style.start), static_cast<std::uint8_t>(style.counterClockwise)};
    _vertices.push_back(corner);
  }
}

void UiBatch::AddGlyph(const QuadFrame& frame, glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax,
                       const GlyphStyle& style) {
  UiVertex corners[4];
  Corners(frame, min, max, corners);
  // Atlas rows run from the top: the quad's bottom edge samples uvMax.y.
  const glm::vec2 uvs[4] = {{uvMin.x, uvMax.y}, {uvMax.x, uvMax.y}, {uvMax.x, uvMin.y}, {uvMin.x, uvMin.y}};
  const auto color = PackColor(style.color);
  const auto outline = PackColor(style.outlineColor);
  for (int i = 0; i < 4; ++i) {
    UiVertex& corner = corners[i];
    // Replaces the centred position that Corners wrote: a glyph carries its atlas coordinates
    // here.
    corner.local = uvs[i];
    corner.params = glm::vec4(style.outline, style.softness, 0.0f, 0.0f);
    corner.color = color;
    corner.color2 = outline;
    corner.kind = {static_cast<std::uint8_t>(Shape::Glyph), static_cast<std::uint8_t>(FillMode::None), 0, 0};
    _vertices.push_back(corner);
  }
}

UiShaderParts UiBatch::Parts(std::size_t first, std::size_t count) const {
  UiShaderParts parts = 0;
  for (std::size_t quad = first; quad < first + count; ++quad) {
    const std::array<std::uint8_t, 4>& kind = _vertices[quad * 4].kind;
    parts |= PartsOf(static_cast<Shape>(kind[0]), static_cast<FillMode>(kind[1]));
  }
  return parts;
}

}  // namespace render
