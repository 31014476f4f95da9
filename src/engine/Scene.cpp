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
  object._sequence = ++_lastObjectSequence;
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
  if (!object._destroyed) object.MarkStructureChanged();
  MarkDestroyed(object);
  _hasDestroyed = true;
}

void Scene::Clear() {
  for (const auto& object : _objects) MarkDestroyed(*object);
  _hasDestroyed = true;
  SweepDestroyed();
  // Objects built before the next frame come into play with it, as in a new scene.
  _frameCount = 0;
  _startsPending = true;
}

void Scene::MarkDestroyed(SceneObject& object) {
  if (object._destroyed) return;
  object._destroyed = true;
  for (SceneObject* child : object._children) MarkDestroyed(*child);
}

bool Scene::Holds(const SceneObject* object) const {
  for (const auto& held : _objects)
    if (held.get() == object) return !held->_destroyed;
  return false;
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
  RunFrameStep(_updating, &Component::Update, &Component::_updates);
  _scheduler.RunDue();
  RunFrameStep(_lateUpdating, &Component::LateUpdate, &Component::_lateUpdates);
  SweepDestroyed();
}

void Scene::RunFrameStep(std::vector<Component*>& components, FrameStep step, bool Component::*takesPart) {
  // Objects and components created during a step are not started: nothing
  // joins the list while it runs but what comes back into play. Whether an
  // object is destroyed is asked once, when its first component comes up: a
  // component that destroys its own object still lets the others on it have
  // this frame. With nothing destroyed in the scene since the last sweep
  // the answer is known without reading the object.
  const SceneObject* object = nullptr;
  bool destroyed = false;
  bool dropped = false;
  _stepping = &components;
  for (_stepNext = 0; _stepNext < components.size();) {
    Component* component = components[_stepNext++];
    if (component->_object != object) {
      object = component->_object;
      destroyed = _hasDestroyed && object->_destroyed;
    }
    if (destroyed) continue;
    (component->*step)();
    dropped = dropped || !(component->*takesPart);
  }
  _stepping = nullptr;
  if (dropped) std::erase_if(components, [takesPart](const Component* c) { return !(c->*takesPart); });
}

void Scene::Join(std::vector<Component*>& components, Component& component) {
  const auto at = std::upper_bound(components.begin(), components.end(), &component, Component::InSceneOrder);
  // Still there: it said it had nothing more to do in the step that runs, and has again.
  if (at != components.begin() && *(at - 1) == &component) return;
  // Coming in before the running step's place: its turn this frame has passed.
  if (&components == _stepping && static_cast<std::size_t>(at - components.begin()) < _stepNext) ++_stepNext;
  components.insert(at, &component);
}

void Scene::Leave(std::vector<Component*>& components, const Component& component) {
  const auto at = std::lower_bound(components.begin(), components.end(), &component, Component::InSceneOrder);
  if (at == components.end() || *at != &component) return;  // it no longer updates
  if (&components == _stepping && static_cast<std::size_t>(at - components.begin()) < _stepNext) --_stepNext;
  components.erase(at);
}

void Scene::PlayChanged(Component& component) {
  if (!component._started) return;  // the start-up pass lets it join
  if (component._inPlay) {
    if (component._updates) Join(_updating, component);
    if (component._lateUpdates) Join(_lateUpdating, component);
  } else {
    Leave(_updating, component);
    Leave(_lateUpdating, component);
  }
}

void Scene::LateUpdatingChanged(Component& component) {
  if (!component._started || !component._inPlay) return;
  if (component._lateUpdates)
    Join(_lateUpdating, component);
  else
    Leave(_lateUpdating, component);
}

void Scene::AddUnstarted(Component& component) {
  // Start-up follows the order in which the objects were created, then the
  // order of the components on each object: keep the list in that order.
  auto position = _unstarted.end();
  while (position != _unstarted.begin() && (*(position - 1))->_object->_sequence > component._object->_sequence)
    --position;
  _unstarted.insert(position, &component);
  _startsPending = true;
}

void Scene::RunStarts() {
  if (!_startsPending) return;
  _startsPending = false;  // a Start that adds or shows components sets it again
  // Every component coming into play here hears OnEnable before any of them
  // starts, so a start-up step finds the others shown and subscribed. Index
  // loops: a step may add components, which join the list at its end.
  for (std::size_t i = 0; i < _unstarted.size(); ++i) {
    Component& component = *_unstarted[i];
    if (!component._started && !component._object->_destroyed && component.IsActiveAndEnabled()) component.UpdatePlay();
  }
  for (std::size_t i = 0; i < _unstarted.size(); ++i) {
    Component& component = *_unstarted[i];
    if (!component._started && !component._object->_destroyed && component.IsActiveAndEnabled()) {
      component._started = true;
      PlayChanged(component);
      component.Start();
    }
  }
  std::erase_if(_unstarted, [](const Component* component) { return component->_started; });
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
  const auto gone = [](const Component* component) { return component->_object->_destroyed; };
  std::erase_if(_unstarted, gone);
  std::erase_if(_updating, gone);
  std::erase_if(_lateUpdating, gone);
  std::erase_if(_objects, [](const std::unique_ptr<SceneObject>& object) { return object->_destroyed; });
}

}  // namespace engine
