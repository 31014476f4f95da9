#pragma once
#include <functional>

namespace engine {

class Scene;
class SceneObject;

// A template builds an object tree and returns its root.
using ObjectTemplate = std::function<SceneObject&(Scene&)>;

}  // namespace engine
