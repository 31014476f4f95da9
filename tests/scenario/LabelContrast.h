#pragma once
// How well every label on the screen stands out from what it sits on, as
// WCAG 2.2 measures it: the ratio (L1 + 0.05) / (L2 + 0.05) of the relative
// luminances of the label's colour and of the colour behind its text.
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

namespace engine {
class Scene;
}

namespace scenario {

// The relative luminance of an sRGB colour, its channels from 0 to 1.
float RelativeLuminance(glm::vec3 color);
// From 1 (the same luminance) to 21 (black on white), either way round.
float ContrastRatio(glm::vec3 a, glm::vec3 b);

struct LabelContrast {
  std::string label;
  glm::vec3 text{0.0f};
  // The worst colour behind the text: the panels, buttons, cards and plates
  // drawn under it, blended as drawn, over the room's worst. A partly filled
  // bar counts both ways.
  glm::vec3 backdrop{0.0f};
  float ratio = 0.0f;
  // At least 24 px, or 18.66 px bold, at the 360 x 800 scale: 3:1 will do.
  bool large = false;
  float Required() const { return large ? 3.0f : 4.5f; }
};

// Every label drawn now and not hidden under something drawn after it,
// each at the worst point of its text. `referenceScale` is the screen's
// canvas scale over the 360 x 800 screen's.
std::vector<LabelContrast> MeasureContrast(const engine::Scene& scene, float referenceScale);

}  // namespace scenario
