#pragma once

namespace engine {

// Registered objects that implement this get Initialize() called once, in
// registration order, after the container has built the object graph.
class IInitializable {
 public:
  virtual ~IInitializable() = default;
  virtual void Initialize() = 0;
};

}  // namespace engine
