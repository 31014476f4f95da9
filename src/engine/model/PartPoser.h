#pragma once
#include <vector>

#include "engine/model/ModelPart.h"

namespace engine {

// Works out the moving parts of one model, given to the model to keep (see
// Model::SetPoser). An animation that moves parts every frame only tells
// the model a new pose is due; the poser makes it at the next read of the
// parts, the renderer's once a frame, so that a frame nobody draws (a
// headless run) poses nothing, and a pose is the same whenever it is made.
class PartPoser {
 public:
  virtual ~PartPoser() = default;
  virtual void PoseParts(std::vector<ModelPart>& parts) = 0;
};

}  // namespace engine
