#pragma once
#include <algorithm>
#include <vector>

#include "engine/Component.h"

namespace engine {

// The components of one kind in a scene, in the scene's order (the objects'
// creation, then the order on one object): a component joins when it is
// added and leaves when it goes, so that finding one, like the main camera
// or the active canvases, takes no search of the scene. Add and Remove are
// used where T is complete.
template <typename T>
class ComponentList {
 public:
  void Add(T& component) {
    const auto inSceneOrder = [](const T* a, const T* b) { return Component::InSceneOrder(a, b); };
    _components.insert(std::upper_bound(_components.begin(), _components.end(), &component, inSceneOrder), &component);
  }
  void Remove(const T& component) { std::erase(_components, &component); }
  const std::vector<T*>& All() const { return _components; }

 private:
  std::vector<T*> _components;
};

}  // namespace engine
