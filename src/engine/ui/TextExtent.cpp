#include "engine/ui/TextExtent.h"

#include <algorithm>
#include <array>

#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

namespace {

constexpr char kFirst = ' ';
constexpr char kLast = '~';
constexpr std::size_t kCount = kLast - kFirst + 1;

// The advances of ' ' to '~' in ems, regular then bold, read from
// DejaVuSans.ttf and DejaVuSans-Bold.ttf (stbtt_GetCodepointHMetrics over
// the em size).
struct Advances {
  float regular;
  float bold;
};
constexpr std::array<Advances, kCount> kAdvances{{
    {0.3179f, 0.3481f}, {0.4009f, 0.4561f}, {0.4600f, 0.5210f}, {0.8379f, 0.8379f}, {0.6362f, 0.6958f},
    {0.9502f, 1.0020f}, {0.7798f, 0.8721f}, {0.2749f, 0.3062f}, {0.3901f, 0.4570f}, {0.3901f, 0.4570f},
    {0.5000f, 0.5229f}, {0.8379f, 0.8379f}, {0.3179f, 0.3799f}, {0.3608f, 0.4150f}, {0.3179f, 0.3799f},
    {0.3369f, 0.3652f}, {0.6362f, 0.6958f}, {0.6362f, 0.6958f}, {0.6362f, 0.6958f}, {0.6362f, 0.6958f},
    {0.6362f, 0.6958f}, {0.6362f, 0.6958f}, {0.6362f, 0.6958f}, {0.6362f, 0.6958f}, {0.6362f, 0.6958f},
    {0.6362f, 0.6958f}, {0.3369f, 0.3999f}, {0.3369f, 0.3999f}, {0.8379f, 0.8379f}, {0.8379f, 0.8379f},
    {0.8379f, 0.8379f}, {0.5308f, 0.5801f}, {1.0000f, 1.0000f}, {0.6841f, 0.7739f}, {0.6860f, 0.7622f},
    {0.6982f, 0.7339f}, {0.7700f, 0.8301f}, {0.6318f, 0.6831f}, {0.5752f, 0.6831f}, {0.7749f, 0.8208f},
    {0.7520f, 0.8369f}, {0.2949f, 0.3721f}, {0.2949f, 0.3721f}, {0.6558f, 0.7749f}, {0.5571f, 0.6372f},
    {0.8628f, 0.9951f}, {0.7480f, 0.8369f}, {0.7871f, 0.8501f}, {0.6030f, 0.7329f}, {0.7871f, 0.8501f},
    {0.6948f, 0.7700f}, {0.6348f, 0.7202f}, {0.6108f, 0.6821f}, {0.7319f, 0.8120f}, {0.6841f, 0.7739f},
    {0.9888f, 1.1030f}, {0.6851f, 0.7710f}, {0.6108f, 0.7241f}, {0.6851f, 0.7251f}, {0.3901f, 0.4570f},
    {0.3369f, 0.3652f}, {0.3901f, 0.4570f}, {0.8379f, 0.8379f}, {0.5000f, 0.5000f}, {0.5000f, 0.5000f},
    {0.6128f, 0.6748f}, {0.6348f, 0.7158f}, {0.5498f, 0.5928f}, {0.6348f, 0.7158f}, {0.6152f, 0.6782f},
    {0.3521f, 0.4351f}, {0.6348f, 0.7158f}, {0.6338f, 0.7119f}, {0.2778f, 0.3428f}, {0.2778f, 0.3428f},
    {0.5791f, 0.6650f}, {0.2778f, 0.3428f}, {0.9741f, 1.0420f}, {0.6338f, 0.7119f}, {0.6118f, 0.6870f},
    {0.6348f, 0.7158f}, {0.6348f, 0.7158f}, {0.4111f, 0.4932f}, {0.5210f, 0.5952f}, {0.3921f, 0.4780f},
    {0.6338f, 0.7119f}, {0.5918f, 0.6519f}, {0.8179f, 0.9238f}, {0.5918f, 0.6450f}, {0.5918f, 0.6519f},
    {0.5249f, 0.5820f}, {0.6362f, 0.7119f}, {0.3369f, 0.3652f}, {0.6362f, 0.7119f}, {0.8379f, 0.8379f},
}};

float Advance(char c, bool bold) {
  const char shown = c >= kFirst && c <= kLast ? c : '?';
  const Advances& advances = kAdvances[static_cast<std::size_t>(shown - kFirst)];
  return bold ? advances.bold : advances.regular;
}

// A UTF-8 continuation byte: part of the character before it.
bool Continues(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

float TextExtent::WidthEms(std::string_view text, bool bold) {
  float widest = 0.0f;
  float line = 0.0f;
  for (const char c : text) {
    if (c == '\n') {
      widest = std::max(widest, line);
      line = 0.0f;
    } else if (c != '\r' && !Continues(c)) {
      line += Advance(c, bold);
    }
  }
  return std::max(widest, line);
}

int TextExtent::Lines(std::string_view text) {
  return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

Rect TextExtent::Bounds(const Text& label) {
  const std::string& text = label.GetText();
  if (text.empty()) return {};
  const glm::vec2 box = label.GetWidget().Size();
  const float size = label.FontSize();
  const float width = WidthEms(text, label.Bold()) * size;
  // DejaVu has no line gap: lines follow each other at the line's height.
  const float height = (Ascent - Descent) * size * static_cast<float>(Lines(text));
  Rect bounds;
  switch (label.GetHorizontalAlign()) {
    case HorizontalAlign::Left: bounds.min.x = 0.0f; break;
    case HorizontalAlign::Center: bounds.min.x = (box.x - width) * 0.5f; break;
    case HorizontalAlign::Right: bounds.min.x = box.x - width; break;
  }
  switch (label.GetVerticalAlign()) {
    case VerticalAlign::Top: bounds.min.y = box.y - height; break;
    case VerticalAlign::Middle: bounds.min.y = (box.y - height) * 0.5f; break;
    case VerticalAlign::Bottom: bounds.min.y = 0.0f; break;
  }
  bounds.max = bounds.min + glm::vec2(width, height);
  return bounds;
}

}  // namespace engine::ui
