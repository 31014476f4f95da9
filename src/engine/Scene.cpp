#include "engine/Scene.h"

#include <algorithm>

namespace engine {

Scene::Scene(Log& log) : _log(&log), _scheduler(&log) {}

Scene::~Scene() {
  // Children before parents does not matter here: the objects go together.
  _objects.clear();
}

SceneObject& Scene::CreateObject(std::string name, SceneObject* parent) {
  _objects.push_back(std::make_unique<SceneObject>(*this, std::move(name)));
  SceneObject& object = *_objects.back();
  if (parent) object.SetParent(parent, false);
  return object;
}

SceneObject& Scene::Instantiate(const ObjectTemplate& objectTemplate, const glm::vec3& position) {
  SceneObject& root = objectTemplate(*this);
  root.SetPosition(position);
  return root;
}

SceneObject& Scene::Instantiate(const ObjectTemplate& objectTemplate, SceneObject& parent) {
  SceneObject& root = objectTemplate(*this);
  root.SetParent(&parent, false);
  return root;
}

void Scene::Destroy(SceneObject& object) {
  MarkDestroyed(object);
  _hasDestroyed = true;
}

void Scene::MarkDestroyed(SceneObject& object) {
  if (object._destroyed) return;
  object._destroyed = true;
  for (SceneObject* child : object._children) MarkDestroyed(*child);
}

SceneObject* Scene::Find(const std::string& name) const {
  for (const auto& object : _objects)
    if (!object->_destroyed && object->Name() == name) return object.get();
  return nullptr;
}

SceneObject* Scene::FindWithTag(const std::string& tag) const {
  for (const auto& object : _objects)
    if (!object->_destroyed && object->Tag() == tag) return object.get();
  return nullptr;
}

std::vector<SceneObject*> Scene::Objects() const {
  std::vector<SceneObject*> objects;
  objects.reserve(_objects.size());
  for (const auto& object : _objects)
    if (!object->_destroyed) objects.push_back(object.get());
  return objects;
}

void Scene::Tick(float deltaSeconds) {
  _deltaTime = deltaSeconds;
  ++_frameCount;
  _scheduler.AdvanceTo(_scheduler.NowMicros() + RoutineScheduler::ToMicros(deltaSeconds));

  _input.BeginFrame();
  _colliderTaps.Process(*this);
  for (const auto& step : _frameStartSteps) step();
  RunStarts();
  _physicsWorld.Simulate(deltaSeconds);
  // Index loops: objects and components created during a step are appended
  // and picked up in the next frame (their Start has not run yet).
  for (std::size_t i = 0; i < _objects.size(); ++i) {
    SceneObject& object = *_objects[i];
    if (object._destroyed || !object.ActiveInHierarchy()) continue;
    for (std::size_t c = 0; c < object._components.size(); ++c) {
      Component& component = *object._components[c];
      if (component._started && component._enabled && object.ActiveInHierarchy()) component.Update();
    }
  }
  _scheduler.RunDue();
  for (std::size_t i = 0; i < _objects.size(); ++i) {
    SceneObject& object = *_objects[i];
    if (object._destroyed || !object.ActiveInHierarchy()) continue;
    for (std::size_t c = 0; c < object._components.size(); ++c) {
      Component& component = *object._components[c];
      if (component._started && component._enabled && object.ActiveInHierarchy()) component.LateUpdate();
    }
  }
  SweepDestroyed();
}

void Scene::RunStarts() {
  // Most components of a scene wait on hidden objects (spare looks, pooled
  // effects) for frames on end: walk them only when one may have come into play.
  if (!_startsPending) return;
  _startsPending = false;
  // Every component coming into play here hears OnEnable before any of them
  // starts, so a start-up step finds the others shown and subscribed.
  for (std::size_t i = 0; i < _objects.size(); ++i) {
    SceneObject& object = *_objects[i];
    if (object._destroyed) continue;
    for (std::size_t c = 0; c < object._components.size(); ++c) {
      Component& component = *object._components[c];
      if (!component._started && component.IsActiveAndEnabled()) component.UpdatePlay();
    }
  }
  for (std::size_t i = 0; i < _objects.size(); ++i) {
    SceneObject& object = *_objects[i];
    if (object._destroyed) continue;
    for (std::size_t c = 0; c < object._components.size(); ++c) {
      Component& component = *object._components[c];
      if (!component._started && component.IsActiveAndEnabled()) {
        component._started = true;
        component.Start();
      }
    }
  }
}

void Scene::SweepDestroyed() {
  if (!_hasDestroyed) return;
  _hasDestroyed = false;
  // Index loop: an OnDestroy step may create objects.
  for (std::size_t i = 0; i < _objects.size(); ++i)
    if (_objects[i]->_destroyed)
      for (std::size_t c = 0; c < _objects[i]->_components.size(); ++c) {
        Component& component = *_objects[i]->_components[c];
        component.UpdatePlay();  // OnDisable first
        component.OnDestroy();
      }
  for (const auto& object : _objects) {
    if (!object->_destroyed) continue;
    if (object->_parent && !object->_parent->_destroyed) std::erase(object->_parent->_children, object.get());
  }
  std::erase_if(_objects, [](const std::unique_ptr<SceneObject>& object) { return object->_destroyed; });
}

}  // namespace engine
