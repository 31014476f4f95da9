#include "render/UiShader.h"

#include <cstddef>
#include <iterator>

namespace render {
namespace {

// Each shape's name in the shader, in the order of render::Shape.
constexpr const char* kShapeNames[] = {
    "RECT",  "ROUNDED_RECT", "PILL",       "CIRCLE",     "RING",         "SOFT_SHADOW", "GLYPH",     "COIN",
    "LOCK",  "HAND",         "GEAR",       "CLOSE",      "ARROW_UP",     "STAR",        "SPARKLE",   "SPEAKER",
    "MUSIC", "VIBRATE",      "FACE_HAPPY", "FACE_SMILE", "FACE_NEUTRAL", "FACE_TIRED",  "FACE_ANGRY"};
static_assert(std::size(kShapeNames) == static_cast<std::size_t>(Shape::FaceAngry) + 1);

std::string Define(const std::string& name, int value, const char* suffix) {
  return "#define " + name + " " + std::to_string(value) + suffix + "\n";
}

// The shapes' and fills' numbers, and a switch per shape and fill: 1 where
// the program draws it.
std::string ShapeNumbers(UiShaderParts parts) {
  std::string text;
  for (std::size_t shape = 0; shape < std::size(kShapeNames); ++shape) {
    text += Define(kShapeNames[shape], static_cast<int>(shape), "u");
    const UiShaderParts part = PartsOf(static_cast<Shape>(shape), FillMode::None);
    text += Define(std::string("HAS_") + kShapeNames[shape], part == 0 || (parts & part) != 0, "");
  }
  return text + Define("FILL_HORIZONTAL", static_cast<int>(FillMode::Horizontal), "u") +
         Define("FILL_RADIAL", static_cast<int>(FillMode::Radial), "u") +
         Define("HAS_HORIZONTAL_FILL", (parts & kHorizontalFill) != 0, "") +
         Define("HAS_RADIAL_FILL", (parts & kRadialFill) != 0, "") +
         Define("START_RIGHT", static_cast<int>(FillStart::Right), "u") +
         Define("START_BOTTOM", static_cast<int>(FillStart::Bottom), "u") +
         Define("START_LEFT", static_cast<int>(FillStart::Left), "u");
}

// The locations are a contract with UiPass::Create, which points 0 to 5 at position, local,
// params, color, color2 and kind in that order; changing one side alone feeds the wrong data.
// a_kind is split into shape, fill mode, fill start and direction, passed on as flat because GLSL
// ES doesn't interpolate integers. v_local is interpolated, so each fragment learns its place in
// the quad, or in the atlas for glyphs. For a shape 100 units wide it runs from -50 to 50 while
// v_params.x stays at 50. The w of 1.0 lets the matrix translate the position.
constexpr const char* kVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_local;
layout(location = 2) in vec4 a_params;
layout(location = 3) in vec4 a_color;
layout(location = 4) in vec4 a_color2;
layout(location = 5) in uvec4 a_kind;
uniform mat4 u_matrix;
out vec2 v_local;
out vec4 v_params;
out vec4 v_color;
out vec4 v_color2;
flat out uint v_shape;
flat out uint v_fill;
flat out uint v_start;
flat out uint v_counterClockwise;
void main() {
  v_local = a_local;
  v_params = a_params;
  v_color = a_color;
  v_color2 = a_color2;
  v_shape = a_kind.x;
  v_fill = a_kind.y;
  v_start = a_kind.z;
  v_counterClockwise = a_kind.w;
  gl_Position = u_matrix * vec4(a_position, 1.0);
}
)";

// Every shape is a signed distance d (negative inside) in the quad's own
// units; coverage() turns it into an anti-aliased alpha using how fast d
// changes across the pixel, so the edge is one pixel soft at any scale.
// Icons work in q = p / radius, the quad's inscribed square as [-1, 1].
constexpr const char* kFragment = R"(
precision highp float;
precision highp int;
in vec2 v_local;
in vec4 v_params;
in vec4 v_color;
in vec4 v_color2;
flat in uint v_shape;
flat in uint v_fill;
flat in uint v_start;
flat in uint v_counterClockwise;
uniform sampler2D u_atlas;
uniform float u_edge;
out vec4 o_color;

const float TAU = 6.28318531;
const vec3 INK = vec3(0.27, 0.23, 0.31);

float coverage(float d) {
  float w = length(vec2(dFdx(d), dFdy(d)));
  return clamp(0.5 - d / max(w, 1e-6), 0.0, 1.0);
}
vec4 paint(vec4 under, vec3 color, float alpha) { return vec4(color, 1.0) * alpha + under * (1.0 - alpha); }

float sdBox(vec2 p, vec2 b) {
  vec2 q = abs(p) - b;
  return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0);
}
float sdRoundBox(vec2 p, vec2 b, float r) {
  r = min(r, min(b.x, b.y));
  return sdBox(p, b - r) - r;
}
float sdSegment(vec2 p, vec2 a, vec2 b) {
  vec2 pa = p - a, ba = b - a;
  float h = clamp(dot(pa, ba) / dot(ba, ba), 0.0, 1.0);
  return length(pa - ba * h);
}
// A star of n points, its first tip straight up.
float sdStar(vec2 p, float n, float outer, float inner) {
  float sector = TAU / n;
  float a = atan(p.x, p.y + 1e-7);
  a = mod(a + sector * 0.5, sector) - sector * 0.5;
  vec2 q = length(p) * vec2(abs(sin(a)), cos(a));
  vec2 tip = vec2(0.0, outer);
  vec2 e = inner * vec2(sin(sector * 0.5), cos(sector * 0.5)) - tip;
  vec2 w = q - tip;
  float d = length(w - e * clamp(dot(w, e) / dot(e, e), 0.0, 1.0));
  return (e.x * w.y - e.y * w.x) < 0.0 ? -d : d;
}
// The part of the plane swept clockwise from straight up by amount * 360 degrees.
float sdSector(vec2 p, float amount) {
  if (amount >= 1.0) return -1e6;
  if (amount <= 0.0) return 1e6;
  float angle = amount * TAU;
  vec2 d1 = vec2(sin(angle), cos(angle));
  float a = atan(p.x, p.y + 1e-7);
  if (a < 0.0) a += TAU;
  float e0 = p.y > 0.0 ? abs(p.x) : length(p);
  float e1 = dot(p, d1) > 0.0 ? abs(d1.x * p.y - d1.y * p.x) : length(p);
  float e = min(e0, e1);
  return a <= angle ? -e : e;
}

vec4 coin(vec2 q) {
  float r = length(q);
  vec4 c = paint(vec4(0.0), vec3(0.88, 0.58, 0.16), coverage(r - 1.0));
  c = paint(c, vec3(1.0, 0.81, 0.32), coverage(r - 0.80));
  c = paint(c, vec3(1.0, 0.90, 0.55), coverage(abs(r - 0.68) - 0.035) * step(0.25, q.y - q.x * 0.6));
  return paint(c, vec3(0.93, 0.63, 0.19), coverage(sdStar(q, 5.0, 0.5, 0.24)));
}
float lockShape(vec2 q) {
  float body = sdRoundBox(q - vec2(0.0, -0.3), vec2(0.66, 0.5), 0.16);
  vec2 s = q - vec2(0.0, 0.24);
  float arc = max(abs(length(s) - 0.38) - 0.11, -s.y);
  float legs = min(sdSegment(q, vec2(-0.38, 0.24), vec2(-0.38, 0.0)), sdSegment(q, vec2(0.38, 0.24), vec2(0.38, 0.0))) - 0.11;
  float hole = min(length(q - vec2(0.0, -0.22)) - 0.13, sdSegment(q, vec2(0.0, -0.22), vec2(0.0, -0.5)) - 0.065);
  return max(min(body, min(arc, legs)), -hole);
}
// A hand pointing up and a little to the left, its fingertip near the
// top-left corner of the quad (the point a tutorial hand shows): the index
// finger up, the other fingers folded as knuckles over the palm, the thumb.
float handShape(vec2 q) {
  q = mat2(0.966, -0.259, 0.259, 0.966) * (q - vec2(-0.225, 0.121)) / 0.9;
  float finger = sdSegment(q, vec2(-0.2, 0.0), vec2(-0.2, 0.75)) - 0.2;
  float palm = sdRoundBox(q - vec2(0.1, -0.45), vec2(0.45, 0.42), 0.25);
  float knuckles = min(length(q - vec2(0.12, 0.0)) - 0.17, min(length(q - vec2(0.34, -0.04)) - 0.16, length(q - vec2(0.52, -0.12)) - 0.14));
  float thumb = sdSegment(q, vec2(-0.32, -0.4), vec2(-0.62, -0.1)) - 0.15;
  return min(min(finger, palm), min(knuckles, thumb));
}
float gearShape(vec2 q) {
  float r = length(q);
  float a = atan(q.x, q.y + 1e-7);
  float teeth = clamp(cos(a * 8.0) * 2.5 + 0.3, -1.0, 1.0);
  return max(r - (0.78 + 0.16 * teeth), -(r - 0.3));
}
float speakerShape(vec2 q) {
  float box = sdBox(q - vec2(-0.56, 0.0), vec2(0.16, 0.22));
  float cone = max(max(-0.45 - q.x, q.x - 0.02), abs(q.y) - (0.22 + (q.x + 0.45) * 0.8));
  vec2 s = q - vec2(0.02, 0.0);
  float wedge = abs(s.y) - s.x * 1.1;
  float waves = max(min(abs(length(s) - 0.38) - 0.07, abs(length(s) - 0.66) - 0.07), wedge);
  return min(min(box, cone), waves);
}
float musicShape(vec2 q) {
  float heads = min(length((q - vec2(-0.46, -0.52)) * vec2(1.0, 1.3)) - 0.22, length((q - vec2(0.4, -0.38)) * vec2(1.0, 1.3)) - 0.22);
  float stems = min(sdSegment(q, vec2(-0.27, -0.5), vec2(-0.27, 0.52)), sdSegment(q, vec2(0.59, -0.36), vec2(0.59, 0.66))) - 0.06;
  float beam = sdSegment(q, vec2(-0.27, 0.52), vec2(0.59, 0.66)) - 0.12;
  return min(heads, min(stems, beam));
}
// A phone's outline with its home button, and a pair of buzz lines either side.
float vibrateShape(vec2 q) {
  float body = abs(sdRoundBox(q, vec2(0.3, 0.56), 0.12)) - 0.07;
  float button = length(q - vec2(0.0, -0.38)) - 0.07;
  vec2 s = vec2(abs(q.x), q.y);
  float nearLine = sdSegment(s, vec2(0.52, -0.24), vec2(0.52, 0.24)) - 0.06;
  float farLine = sdSegment(s, vec2(0.72, -0.14), vec2(0.72, 0.14)) - 0.06;
  return min(min(body, button), min(nearLine, farLine));
}
vec4 face(vec2 q, uint mood) {
  vec4 c = paint(vec4(0.0), vec3(1.0), coverage(length(q) - 1.0));
  float eyes = min(length(q - vec2(-0.34, 0.2)) - 0.12, length(q - vec2(0.34, 0.2)) - 0.12);
  // Each mood only where the program draws it: one face's features are
  // all a plain office's labels need.
  float mouth = 1e6;
#if HAS_FACE_HAPPY
  if (mood == FACE_HAPPY) mouth = max(length(q - vec2(0.0, -0.12)) - 0.5, q.y + 0.12);
#endif
#if HAS_FACE_SMILE
  if (mood == FACE_SMILE) mouth = max(abs(length(q - vec2(0.0, 0.08)) - 0.5) - 0.08, q.y + 0.2);
#endif
#if HAS_FACE_NEUTRAL
  if (mood == FACE_NEUTRAL) mouth = sdSegment(q, vec2(-0.3, -0.4), vec2(0.3, -0.4)) - 0.08;
#endif
#if HAS_FACE_TIRED
  if (mood == FACE_TIRED) {
    eyes = min(sdSegment(q, vec2(-0.48, 0.16), vec2(-0.2, 0.16)), sdSegment(q, vec2(0.2, 0.16), vec2(0.48, 0.16))) - 0.07;
    mouth = sdSegment(q, vec2(-0.2, -0.42), vec2(0.2, -0.42)) - 0.08;
  }
#endif
#if HAS_FACE_ANGRY
  if (mood == FACE_ANGRY) {
    float brows = min(sdSegment(q, vec2(-0.56, 0.48), vec2(-0.18, 0.36)), sdSegment(q, vec2(0.56, 0.48), vec2(0.18, 0.36))) - 0.07;
    eyes = min(eyes, brows);
    mouth = max(abs(length(q - vec2(0.0, -0.8)) - 0.42) - 0.08, -(q.y + 0.5));
  }
#endif
  return paint(c, INK, coverage(min(eyes, mouth)));
}
// White fill with a dark rim, so that the shape reads on any background.
vec4 outlined(float d) { return paint(paint(vec4(0.0), INK, coverage(d)), vec3(1.0), coverage(d + 0.09)); }
vec4 solid(float d) { return vec4(coverage(d)); }

vec4 shapeColor(vec2 p, vec2 h) {
  float radius = min(h.x, h.y);
  vec2 q = p / radius;
  float size = v_params.z;
  if (v_shape == RECT) return solid(sdBox(p, h));
  if (v_shape == ROUNDED_RECT || v_shape == PILL) {
    float r = v_shape == PILL ? radius : size;
#if HAS_HORIZONTAL_FILL
    if (v_fill == FILL_HORIZONTAL) {
      // A bar fills by growing from the left with its rounded end.
      float w = h.x * v_params.w;
      return v_params.w <= 0.0 ? vec4(0.0) : solid(sdRoundBox(p - vec2(w - h.x, 0.0), vec2(w, h.y), r));
    }
#endif
    return solid(sdRoundBox(p, h, r));
  }
  if (v_shape == CIRCLE) return solid(length(p) - radius);
  if (v_shape == RING) {
    float t = radius * (size > 0.0 ? size : 0.2);
    return solid(abs(length(p) - (radius - t * 0.5)) - t * 0.5);
  }
  if (v_shape == SOFT_SHADOW) {
    // Dense in the middle, fading out softly towards the rim.
    float r = length(p / h);
    return vec4(1.0 - smoothstep(0.3, 1.0, r));
  }
#if HAS_COIN
  if (v_shape == COIN) return coin(q);
#endif
#if HAS_LOCK
  if (v_shape == LOCK) return solid(lockShape(q));
#endif
#if HAS_HAND
  if (v_shape == HAND) return outlined(handShape(q));
#endif
#if HAS_GEAR
  if (v_shape == GEAR) return solid(gearShape(q));
#endif
#if HAS_CLOSE
  if (v_shape == CLOSE) return solid(min(sdSegment(q, vec2(-0.55), vec2(0.55)), sdSegment(q, vec2(-0.55, 0.55), vec2(0.55, -0.55))) - 0.16);
#endif
#if HAS_ARROW_UP
  if (v_shape == ARROW_UP) {
    float head = min(sdSegment(q, vec2(-0.5, 0.12), vec2(0.0, 0.64)), sdSegment(q, vec2(0.5, 0.12), vec2(0.0, 0.64)));
    return solid(min(head, sdSegment(q, vec2(0.0, -0.66), vec2(0.0, 0.6))) - 0.16);
  }
#endif
#if HAS_STAR
  if (v_shape == STAR) return solid(sdStar(q, 5.0, 1.0, 0.48));
#endif
#if HAS_SPARKLE
  if (v_shape == SPARKLE) return solid(sdStar(q, 4.0, 1.0, 0.3));
#endif
#if HAS_SPEAKER
  if (v_shape == SPEAKER) return solid(speakerShape(q));
#endif
#if HAS_MUSIC
  if (v_shape == MUSIC) return solid(musicShape(q));
#endif
#if HAS_VIBRATE
  if (v_shape == VIBRATE) return solid(vibrateShape(q));
#endif
#if HAS_FACE_HAPPY || HAS_FACE_SMILE || HAS_FACE_NEUTRAL || HAS_FACE_TIRED || HAS_FACE_ANGRY
  return face(q, v_shape);
#else
  return vec4(0.0);
#endif
}

void main() {
  vec4 color;
#if HAS_GLYPH
  if (v_shape == GLYPH) {
    float d = u_edge - texture(u_atlas, v_local).r;
    float w = max(length(vec2(dFdx(d), dFdy(d))), 1e-5);
    float inner = clamp(0.5 - d / w, 0.0, 1.0);
    float outer = clamp(0.5 - (d - v_params.x) / max(w, v_params.y), 0.0, 1.0);
    vec4 fill = vec4(v_color.rgb, 1.0) * v_color.a;
    vec4 rim = vec4(v_color2.rgb, 1.0) * v_color2.a;
    color = (v_params.x > 0.0 || v_params.y > 0.0) ? fill * inner + rim * (outer - inner) : fill * inner;
  } else
#endif
  {
    vec2 h = v_params.xy;
    // A bar that fills from the right is the mirror image of one from the left.
    vec2 p = v_local;
#if HAS_HORIZONTAL_FILL
    if (v_fill == FILL_HORIZONTAL && v_start == START_RIGHT) p.x = -p.x;
#endif
    color = shapeColor(p, h);
    color.rgb *= v_color.rgb;
    color *= v_color.a;
#if HAS_HORIZONTAL_FILL
    if (v_fill == FILL_HORIZONTAL && v_shape != ROUNDED_RECT && v_shape != PILL)
      color *= coverage(p.x - (2.0 * v_params.w - 1.0) * h.x);
#endif
#if HAS_RADIAL_FILL
    if (v_fill == FILL_RADIAL) {
      // Turn the starting side to the top, where the sector begins.
      vec2 r = v_local;
      if (v_start == START_RIGHT) r = vec2(-r.y, r.x);
      else if (v_start == START_BOTTOM) r = -r;
      else if (v_start == START_LEFT) r = vec2(r.y, -r.x);
      if (v_counterClockwise != 0u) r.x = -r.x;
      color *= coverage(sdSector(r, v_params.w));
    }
#endif
  }
  if (color.a <= 0.0) discard;
  o_color = color;
}
)";

}  // namespace

// GLSL ES 3.00 accepts the #version directive only on the very first line. The raw strings begin
// with a line break, so the directive is put in front here instead of being written inside them.
// No precision line is needed in this stage, since floats in a vertex shader default to highp; the
// fragment stage has no default for floats and declares its own.
std::string UiVertexShader() { return std::string("#version 300 es\n") + kVertex; }

std::string UiFragmentShader(UiShaderParts parts) {
  return std::string("#version 300 es\n") + ShapeNumbers(parts) + kFragment;
}

UiShaderParts PartsOf(Shape shape, FillMode fill) {
  UiShaderParts parts = 0;
  if (fill == FillMode::Horizontal) parts |= kHorizontalFill;
  if (fill == FillMode::Radial) parts |= kRadialFill;
  // The plain shapes are cheap enough for every program to draw them.
  if (shape > Shape::SoftShadow) parts |= 1u << static_cast<unsigned>(shape);
  return parts;
}

}  // namespace render
