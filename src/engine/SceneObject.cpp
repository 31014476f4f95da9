#include "engine/SceneObject.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/Scene.h"

namespace engine {

SceneObject::SceneObject(Scene& scene, std::string name)
    : _scene(&scene),
      _name(std::move(name)),
      _changedAt(scene.ChangeEpoch()),
      _structureChangedAt(scene.ChangeEpoch()) {}

SceneObject::~SceneObject() = default;

bool SceneObject::RefreshActiveInHierarchy() {
  const bool active = _active && (!_parent || _parent->_activeInHierarchy);
  if (active == _activeInHierarchy) return false;  // nothing below changes either
  _activeInHierarchy = active;
  for (SceneObject* child : _children) child->RefreshActiveInHierarchy();
  return true;
}

void SceneObject::Stamp(std::uint64_t SceneObject::*stamp) {
  const std::uint64_t epoch = _scene->ChangeEpoch();
  this->*stamp = epoch;
  // Stamps never fall going up: the climb ends where an earlier one of this
  // epoch passed. It starts above this object, whose link to a new parent
  // may be the one place where that does not hold yet.
  for (SceneObject* object = _parent; object && object->*stamp != epoch; object = object->_parent)
    object->*stamp = epoch;
}

void SceneObject::MarkChanged() { Stamp(&SceneObject::_changedAt); }

void SceneObject::MarkStructureChanged() {
  Stamp(&SceneObject::_structureChangedAt);
  _scene->_structureChangedAt = _structureChangedAt;
  MarkChanged();
}

void SceneObject::ChangeActive(bool active) {
  const bool wasActive = ActiveInHierarchy();
  _active = active;
  MarkStructureChanged();
  // The whole subtree is current before any OnEnable or OnDisable runs.
  const bool changed = RefreshActiveInHierarchy();
  if (wasActive && !active) StopRoutinesInHierarchy();
  if (active && HasUnstartedInHierarchy()) _scene->MarkStartsPending();
  if (changed) UpdatePlayInHierarchy();
}

bool SceneObject::HasUnstartedInHierarchy() const {
  for (const auto& component : _components)
    if (!component->_started) return true;
  for (const SceneObject* child : _children)
    if (child->HasUnstartedInHierarchy()) return true;
  return false;
}

void SceneObject::UpdatePlayInHierarchy() {
  // Index loops: an OnEnable or OnDisable step may add components or children.
  for (std::size_t i = 0; i < _components.size(); ++i) _components[i]->UpdatePlay();
  for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->UpdatePlayInHierarchy();
}

void SceneObject::StopRoutinesInHierarchy() {
  for (const auto& component : _components) _scene->Scheduler().StopAll(component.get());
  // A child whose own flag is off was already inactive in the hierarchy, so its whole branch is
  // skipped.
  for (SceneObject* child : _children)
    if (child->_active) child->StopRoutinesInHierarchy();
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorld) {
  if (parent == _parent) return;
  for (SceneObject* p = parent; p; p = p->_parent)
    if (p == this) return;                                     // would make a cycle
  if (HasUnstartedInHierarchy()) _scene->MarkStartsPending();  // moving under another parent may show it
  const glm::vec3 worldPosition = Position();
  const glm::quat worldRotation = Rotation();
  const glm::vec3 worldScale = LossyScale();
  if (_parent) {
    _parent->MarkStructureChanged();
    std::erase(_parent->_children, this);
  }
  _parent = parent;
  if (_parent) _parent->_children.push_back(this);
  MarkStructureChanged();
  const bool changed = RefreshActiveInHierarchy();
  if (keepWorld) {
    SetPosition(worldPosition);
    SetRotation(worldRotation);
    const glm::vec3 parentScale = _parent ? _parent->LossyScale() : glm::vec3(1.0f);
    _localScale = worldScale / glm::max(parentScale, glm::vec3(1e-6f));
  }
  if (changed) UpdatePlayInHierarchy();
}

glm::vec3 SceneObject::Position() const { return _parent ? _parent->TransformPoint(_localPosition) : _localPosition; }

void SceneObject::SetPosition(const glm::vec3& world) {
  SetLocalPosition(_parent ? _parent->InverseTransformPoint(world) : world);
}

glm::quat SceneObject::Rotation() const { return _parent ? _parent->Rotation() * _localRotation : _localRotation; }

void SceneObject::SetRotation(const glm::quat& world) {
  _localRotation = _parent ? glm::inverse(_parent->Rotation()) * world : world;
}

// Multiplies per axis and ignores rotation, so the skew of a rotated child under an unevenly
// scaled parent shows only in LocalToWorldMatrix.
glm::vec3 SceneObject::LossyScale() const { return _parent ? _parent->LossyScale() * _localScale : _localScale; }

glm::vec3 SceneObject::TransformPoint(const glm::vec3& local) const {
  const glm::vec3 inParent = _localPosition + _localRotation * (_localScale * local);
  return _parent ? _parent->TransformPoint(inParent) : inParent;
}

glm::vec3 SceneObject::InverseTransformPoint(const glm::vec3& world) const {
  const glm::vec3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
  // Undoes TransformPoint in reverse order: with position 1, scale 2 and no rotation, local 3 maps
  // to 7, and (7 - 1) / 2 gives 3 again.
  return (glm::inverse(_localRotation) * (inParent - _localPosition)) / _localScale;
}

glm::mat4 SceneObject::LocalToWorldMatrix() const {
  const glm::mat4 local = glm::translate(glm::mat4(1.0f), _localPosition) * glm::mat4_cast(_localRotation) *
                          glm::scale(glm::mat4(1.0f), _localScale);
  return _parent ? _parent->LocalToWorldMatrix() * local : local;
}

void SceneObject::LookAt(const glm::vec3& target, const glm::vec3& up) {
  const glm::vec3 direction = target - Position();
  // A target at the object's own position gives no direction to normalise, so the rotation stays
  // as it is.
  if (glm::length(direction) < 1e-6f) return;
  // quatLookAtLH: the forward axis (+z) points along the direction.
  SetRotation(glm::quatLookAtLH(glm::normalize(direction), up));
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
  component->_object = this;
  component->_sequence = ++_scene->_lastComponentSequence;
  Component& added = *component;
  _components.push_back(std::move(component));
  _componentLookups.clear();  // a cached miss may now be a hit
  MarkStructureChanged();
  _scene->AddUnstarted(added);
  added.Awake();
  added.UpdatePlay();
}

}  // namespace engine
