#pragma once
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine::ui {

enum class FillMethod {
  None,        // the whole sprite
  Horizontal,  // the part from the origin edge (Left or Right) up to FillAmount of the width
  Radial360,   // a pie slice of FillAmount of a turn, starting at the origin side (Bottom, Right, Top, Left)
};

enum class FillOrigin { Left, Right, Bottom, Top };

// A sprite in the widget's rectangle, tinted by its colour, optionally
// filled only partly (progress bars and rings). A raycast target by default.
class Image : public Graphic {
 public:
  Image() : Graphic(true) {}

  Sprite GetSprite() const { return _sprite; }
  void SetSprite(Sprite sprite) { _sprite = sprite; }

  FillMethod GetFillMethod() const { return _fillMethod; }
  void SetFillMethod(FillMethod method) { _fillMethod = method; }
  FillOrigin GetFillOrigin() const { return _fillOrigin; }
  void SetFillOrigin(FillOrigin origin) { _fillOrigin = origin; }
  // Radial fills run clockwise unless told otherwise.
  bool FillClockwise() const { return _fillClockwise; }
  void SetFillClockwise(bool clockwise) { _fillClockwise = clockwise; }
  // 0 to 1; values outside are clamped, and a value that is not a number
  // (0/0 from an empty task, say) shows as empty.
  float FillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount);

  // The rounding of a Panel's corners, in reference units.
  float CornerRadius() const { return _cornerRadius; }
  void SetCornerRadius(float radius) { _cornerRadius = radius; }

 private:
  Sprite _sprite = Sprite::None;
  FillMethod _fillMethod = FillMethod::None;
  FillOrigin _fillOrigin = FillOrigin::Left;
  bool _fillClockwise = true;
  float _fillAmount = 1.0f;
  float _cornerRadius = 24.0f;
};

}  // namespace engine::ui
