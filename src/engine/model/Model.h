#pragma once
#include <cstddef>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/Component.h"
#include "engine/model/BlobShadow.h"
#include "engine/model/ModelPart.h"

namespace engine {

// The centre and half extents of a model's footprint on the ground, in the
// object's x/z plane.
struct Footprint {
  glm::vec2 center{0.0f};
  glm::vec2 halfSize{0.0f};
};

// A low-poly model: the parts the renderer draws at the object's transform.
// One per object; a composite is several parts, or models on child objects.
class Model : public Component {
 public:
  Model() = default;
  explicit Model(std::vector<ModelPart> parts) : _parts(std::move(parts)) {}

  // Returns the index of the new part, stable for the model's life.
  std::size_t AddPart(const ModelPart& part);
  const std::vector<ModelPart>& Parts() const { return _parts; }
  // For animation and colour changes at run time.
  ModelPart& Part(std::size_t index) { return _parts.at(index); }

  // Multiplies the colour of every part (a greyed-out or highlighted look).
  const glm::vec4& Tint() const { return _tint; }
  void SetTint(const glm::vec4& tint) { _tint = tint; }

  BlobShadow& Shadow() { return _shadow; }
  const BlobShadow& Shadow() const { return _shadow; }
  // Turns the blob shadow on, fitted to the footprint or of a given size.
  void EnableShadow(glm::vec2 halfSize = glm::vec2(0.0f), float opacity = 0.35f);

  // The ground footprint of the visible parts that cast a shadow (their
  // rotated boxes, as bounds); empty when there are none.
  Footprint ShadowFootprint() const;

 private:
  std::vector<ModelPart> _parts;
  glm::vec4 _tint{1.0f};
  BlobShadow _shadow;
};

}  // namespace engine
