#pragma once
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/Component.h"
#include "engine/model/BlobShadow.h"
#include "engine/model/ModelPart.h"
#include "engine/model/PartPoser.h"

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
  // Every read of the parts has the latest pose made first.
  const std::vector<ModelPart>& Parts() const {
    Pose();
    return _parts;
  }
  // For animation and colour changes at run time.
  ModelPart& Part(std::size_t index) {
    Pose();
    return _parts.at(index);
  }
  // The model keeps the poser; PoseLater says that a new pose is due.
  void SetPoser(std::unique_ptr<PartPoser> poser) { _poser = std::move(poser); }
  void PoseLater() { _posePending = _poser != nullptr; }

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
  void Pose() const {
    if (!_posePending) return;
    _posePending = false;
    _poser->PoseParts(_parts);
  }

  // Posed on reading: the parts are as good as read-only until then.
  mutable std::vector<ModelPart> _parts;
  std::unique_ptr<PartPoser> _poser;
  mutable bool _posePending = false;
  glm::vec4 _tint{1.0f};
  BlobShadow _shadow;
};

}  // namespace engine
