#include "render/WidgetPainter.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace render {
namespace {

using engine::ui::Sprite;

ShapeStyle ImageStyle(const engine::ui::Image& image) {
  ShapeStyle style;
  style.color = image.DrawColor();
  switch (image.GetSprite()) {
    case Sprite::None: style.shape = Shape::Rect; break;
    case Sprite::Panel:
      style.shape = Shape::RoundedRect;
      style.size = image.CornerRadius();
      break;
    case Sprite::Circle: style.shape = Shape::Circle; break;
    case Sprite::Ring:
      style.shape = Shape::Ring;
      style.size = 0.2f;
      break;
    case Sprite::Bar: style.shape = Shape::Pill; break;
    case Sprite::Coin: style.shape = Shape::Coin; break;
    case Sprite::Lock: style.shape = Shape::Lock; break;
    case Sprite::Hand: style.shape = Shape::Hand; break;
    case Sprite::Gear: style.shape = Shape::Gear; break;
    case Sprite::Close: style.shape = Shape::Close; break;
    case Sprite::Star: style.shape = Shape::Star; break;
    case Sprite::ArrowUp: style.shape = Shape::ArrowUp; break;
    case Sprite::Speaker: style.shape = Shape::Speaker; break;
    case Sprite::Music: style.shape = Shape::Music; break;
    case Sprite::Vibrate: style.shape = Shape::Vibrate; break;
    case Sprite::FaceHappy: style.shape = Shape::FaceHappy; break;
    case Sprite::FaceSmile: style.shape = Shape::FaceSmile; break;
    case Sprite::FaceNeutral: style.shape = Shape::FaceNeutral; break;
    case Sprite::FaceTired: style.shape = Shape::FaceTired; break;
    case Sprite::FaceAngry: style.shape = Shape::FaceAngry; break;
  }
  switch (image.GetFillMethod()) {
    case engine::ui::FillMethod::None: break;
    case engine::ui::FillMethod::Horizontal: style.fill = FillMode::Horizontal; break;
    case engine::ui::FillMethod::Radial360: style.fill = FillMode::Radial; break;
  }
  style.amount = image.FillAmount();
  switch (image.GetFillOrigin()) {
    case engine::ui::FillOrigin::Left: style.start = FillStart::Left; break;
    case engine::ui::FillOrigin::Right: style.start = FillStart::Right; break;
    case engine::ui::FillOrigin::Bottom: style.start = FillStart::Bottom; break;
    case engine::ui::FillOrigin::Top: style.start = FillStart::Top; break;
  }
  style.counterClockwise = !image.FillClockwise();
  return style;
}

TextStyle LabelStyle(const engine::ui::Text& text) {
  TextStyle style;
  style.layout.size = text.FontSize();
  style.layout.bold = text.Bold();
  switch (text.GetHorizontalAlign()) {
    case engine::ui::HorizontalAlign::Left: style.layout.align = TextAlign::Left; break;
    case engine::ui::HorizontalAlign::Center: style.layout.align = TextAlign::Center; break;
    case engine::ui::HorizontalAlign::Right: style.layout.align = TextAlign::Right; break;
  }
  switch (text.GetVerticalAlign()) {
    case engine::ui::VerticalAlign::Top: style.layout.verticalAlign = TextVerticalAlign::Top; break;
    case engine::ui::VerticalAlign::Middle: style.layout.verticalAlign = TextVerticalAlign::Middle; break;
    case engine::ui::VerticalAlign::Bottom: style.layout.verticalAlign = TextVerticalAlign::Bottom; break;
  }
  const glm::vec4 color = text.DrawColor();
  style.color = color;
  // Outline and shadow fade with the text.
  style.outlineColor = text.OutlineColor() * glm::vec4(1.0f, 1.0f, 1.0f, color.w);
  style.outlineWidth = text.OutlineWidth();
  // Only alpha is scaled: a shadow alpha of 0.8 under text at 0.5 becomes 0.4.
  style.shadowColor = text.ShadowColor() * glm::vec4(1.0f, 1.0f, 1.0f, color.w);
  style.shadowOffset = text.ShadowOffset();
  return style;
}

}  // namespace

void WidgetPainter::Paint(const engine::ui::Canvas& canvas, UiBatch& batch) {
  for (const engine::ui::Graphic* graphic : canvas.DrawnGraphics()) {
    const engine::ui::Widget& widget = graphic->GetWidget();
    const glm::vec2 size = widget.Size();
    if (size.x <= 0.0f || size.y <= 0.0f || graphic->DrawColor().w <= 0.0f) continue;
    // Corners: bottom left, top left, top right, bottom right.
    const auto corners = widget.WorldCorners();
    const QuadFrame frame{corners[0], (corners[3] - corners[0]) / size.x, (corners[1] - corners[0]) / size.y};
    if (const auto* image = dynamic_cast<const engine::ui::Image*>(graphic)) {
      batch.AddShape(frame, glm::vec2(0.0f), size, ImageStyle(*image));
    } else if (const auto* text = dynamic_cast<const engine::ui::Text*>(graphic)) {
      _text->Paint(batch, frame, glm::vec2(0.0f), size, text->GetText(), LabelStyle(*text));
    }
  }
}

}  // namespace render
