#pragma once
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "render/TextPainter.h"
#include "render/UiBatch.h"

namespace render {

// Draws the images and labels of one canvas, in the canvas's draw order,
// into a UiBatch. Each widget is drawn in its own plane, laid out in
// reference units, so rotated, scaled and world-space widgets come out the
// same way as flat screen ones.
class WidgetPainter {
 public:
  explicit WidgetPainter(TextPainter& text) : _text(&text) {}
  void Paint(const engine::ui::Canvas& canvas, UiBatch& batch);

 private:
  TextPainter* _text;
};

}  // namespace render
