#include "engine/ui/Image.h"

#include <algorithm>

namespace engine::ui {

// NaN fails the comparison and so becomes 0, like negative amounts.
void Image::SetFillAmount(float amount) { _fillAmount = amount > 0.0f ? std::min(amount, 1.0f) : 0.0f; }

}  // namespace engine::ui
