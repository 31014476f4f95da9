#include "scenario/LabelContrast.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasOrder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "platform/common/ScreenBounds.h"

namespace scenario {

namespace {

using engine::ui::Graphic;
using engine::ui::Image;
using engine::ui::Sprite;

float Linear(float channel) {
  return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

// Where an image covers a screen point: surely, or only at some of its fill
// amounts (a bar or ring that fills as the game goes on).
enum class Cover { No, Maybe, Yes };

// The point in the image's own units (its bottom left corner at 0,0), from
// its corners on the screen; nothing when it cannot be seen.
std::optional<glm::vec2> LocalPoint(const engine::ui::Widget& widget, glm::vec2 point) {
  const auto corners = widget.ScreenCorners();
  if (!corners) return std::nullopt;
  const glm::vec2 origin = (*corners)[0];
  const glm::vec2 across = (*corners)[3] - origin;
  const glm::vec2 up = (*corners)[1] - origin;
  const float det = across.x * up.y - across.y * up.x;
  if (std::abs(det) < 1e-6f) return std::nullopt;
  const glm::vec2 d = point - origin;
  const glm::vec2 unit{(d.x * up.y - d.y * up.x) / det, (across.x * d.y - across.y * d.x) / det};
  return unit * widget.Size();
}

bool InRoundedBox(glm::vec2 p, glm::vec2 size, float radius) {
  if (p.x < 0.0f || p.y < 0.0f || p.x > size.x || p.y > size.y) return false;
  radius = std::min({radius, size.x * 0.5f, size.y * 0.5f});
  const glm::vec2 inner = glm::clamp(p, glm::vec2(radius), size - glm::vec2(radius));
  return glm::distance(p, inner) <= radius;
}

// The flat shapes a label can sit on; an icon (a coin, a gear, a face) or a
// ring's hole is no backdrop.
Cover Covers(const Image& image, glm::vec2 point) {
  const auto local = LocalPoint(image.GetWidget(), point);
  if (!local) return Cover::No;
  const glm::vec2 size = image.GetWidget().Size();
  bool inside = false;
  switch (image.GetSprite()) {
    case Sprite::None: inside = InRoundedBox(*local, size, 0.0f); break;
    case Sprite::Panel: inside = InRoundedBox(*local, size, image.CornerRadius()); break;
    case Sprite::Bar: inside = InRoundedBox(*local, size, std::min(size.x, size.y) * 0.5f); break;
    case Sprite::Circle: inside = glm::distance(*local, size * 0.5f) <= std::min(size.x, size.y) * 0.5f; break;
    default: return Cover::No;
  }
  if (!inside) return Cover::No;
  const bool partly = image.GetFillMethod() != engine::ui::FillMethod::None && image.FillAmount() < 1.0f;
  return partly ? Cover::Maybe : Cover::Yes;
}

bool Drawn(const Graphic& graphic) {
  const glm::vec2 size = graphic.GetWidget().Size();
  return size.x > 0.0f && size.y > 0.0f && graphic.DrawColor().w > 0.0f;
}

glm::vec3 Over(const glm::vec4& top, glm::vec3 under) { return glm::mix(under, glm::vec3(top), top.w); }

// The room behind the panels is a picture of many colours: it counts as
// the worst there can be, black for light text and white for dark.
constexpr std::array<glm::vec3, 2> kRoom{{glm::vec3(0.0f), glm::vec3(1.0f)}};

// Everything drawn, in the renderer's order: the world's canvases under the screen's.
std::vector<const Graphic*> DrawOrder(const engine::Scene& scene) {
  std::vector<const Graphic*> order;
  for (const engine::ui::Canvas* canvas : scene.Canvases().Active())
    for (const Graphic* graphic : canvas->DrawnGraphics())
      if (Drawn(*graphic)) order.push_back(graphic);
  return order;
}

// The colours that can lie behind `point` when the graphics before `end` are drawn.
std::vector<glm::vec3> BackdropsAt(glm::vec2 point, const std::vector<const Graphic*>& order, std::size_t end) {
  std::vector<glm::vec3> colors(kRoom.begin(), kRoom.end());
  for (std::size_t i = 0; i < end; ++i) {
    const auto* image = dynamic_cast<const Image*>(order[i]);
    if (!image) continue;
    const Cover cover = Covers(*image, point);
    if (cover == Cover::No) continue;
    const glm::vec4 top = image->DrawColor();
    std::vector<glm::vec3> next;
    if (cover == Cover::Maybe) next = colors;
    for (const glm::vec3 under : colors) {
      const glm::vec3 color = Over(top, under);
      if (std::find(next.begin(), next.end(), color) == next.end()) next.push_back(color);
    }
    colors = std::move(next);
  }
  return colors;
}

bool HiddenAt(glm::vec2 point, const std::vector<const Graphic*>& order, std::size_t after) {
  for (std::size_t i = after + 1; i < order.size(); ++i)
    if (const auto* image = dynamic_cast<const Image*>(order[i]); image && Covers(*image, point) == Cover::Yes)
      return true;
  return false;
}

// The label's own name, or its owner's and its text for a label without one.
std::string NameOf(const engine::ui::Text& label) {
  for (const engine::SceneObject* at = &label.Object(); at; at = at->Parent())
    if (!at->Name().empty()) return at == &label.Object() ? at->Name() : at->Name() + "'s \"" + label.GetText() + "\"";
  return "\"" + label.GetText() + "\"";
}

}  // namespace

float RelativeLuminance(glm::vec3 color) {
  return 0.2126f * Linear(color.x) + 0.7152f * Linear(color.y) + 0.0722f * Linear(color.z);
}

float ContrastRatio(glm::vec3 a, glm::vec3 b) {
  const float la = RelativeLuminance(a), lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

std::vector<LabelContrast> MeasureContrast(const engine::Scene& scene, float referenceScale) {
  const platform::ScreenBounds bounds(scene);
  const glm::vec2 screen = scene.ScreenSize();
  const std::vector<const Graphic*> order = DrawOrder(scene);
  std::vector<LabelContrast> report;
  for (std::size_t index = 0; index < order.size(); ++index) {
    const auto* text = dynamic_cast<const engine::ui::Text*>(order[index]);
    if (!text || text->GetText().empty()) continue;
    const auto box = bounds.Of(text->Object());
    if (!box || !box->fontPixels) continue;
    const float px = *box->fontPixels / referenceScale;
    LabelContrast measured{
        .label = NameOf(*text), .ratio = 99.0f, .large = px >= 24.0f || (text->Bold() && px >= 18.66f)};
    bool seen = false;
    // Points across the text's box, the worst of which counts.
    for (const float u : {0.1f, 0.3f, 0.5f, 0.7f, 0.9f})
      for (const float v : {0.25f, 0.5f, 0.75f}) {
        const glm::vec2 point = glm::mix(box->rect.min, box->rect.max, glm::vec2(u, v));
        if (point.x < 0.0f || point.y < 0.0f || point.x > screen.x || point.y > screen.y) continue;
        if (HiddenAt(point, order, index)) continue;
        seen = true;
        for (const glm::vec3 backdrop : BackdropsAt(point, order, index)) {
          // An outlined label is read against its outline, which rings every glyph.
          const glm::vec3 under = text->OutlineWidth() > 0.0f ? Over(text->OutlineColor(), backdrop) : backdrop;
          // A label that fades in or out counts at its full colour, as it stands between fades.
          const glm::vec3 color = glm::vec3(text->DrawColor());
          const float ratio = ContrastRatio(color, under);
          if (ratio < measured.ratio) {
            measured.ratio = ratio;
            measured.text = color;
            measured.backdrop = under;
          }
        }
      }
    if (seen) report.push_back(measured);
  }
  return report;
}

}  // namespace scenario
