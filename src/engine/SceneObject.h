#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/Component.h"

namespace engine {

class Scene;

// A node of the scene: a name, a tag, an active flag, a transform relative
// to its parent, children and components. Objects are owned by their Scene.
class SceneObject {
 public:
  SceneObject(Scene& scene, std::string name);
  ~SceneObject();
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  Scene& GetScene() const { return *_scene; }
  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  const std::string& Tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }

  // Showing and hiding. Deactivating stops the timed routines of every
  // component that stops being active in the hierarchy.
  bool ActiveSelf() const { return _active; }
  // Kept up to date by SetActive and SetParent: the frame asks it of every
  // updating component, the layout and the renderer of every object.
  bool ActiveInHierarchy() const { return _activeInHierarchy; }
  // Inline for the frames that set an object as it already is: the game
  // keeps its looks shown or hidden by setting them every frame.
  void SetActive(bool active) {
    if (_active != active) ChangeActive(active);
  }
  bool IsDestroyed() const { return _destroyed; }

  SceneObject* Parent() const { return _parent; }
  const std::vector<SceneObject*>& Children() const { return _children; }
  // Attaches to a new parent (or detaches with nullptr); keeps the world
  // position, rotation and scale when keepWorld is true.
  void SetParent(SceneObject* parent, bool keepWorld = true);

  // Transform. Local values are relative to the parent.
  const glm::vec3& LocalPosition() const { return _localPosition; }
  void SetLocalPosition(const glm::vec3& position) {
    const bool moved = position != _localPosition;
    _localPosition = position;
    if (moved && _parent) _parent->MarkChanged();
  }
  const glm::quat& LocalRotation() const { return _localRotation; }
  void SetLocalRotation(const glm::quat& rotation) { _localRotation = rotation; }
  const glm::vec3& LocalScale() const { return _localScale; }
  void SetLocalScale(const glm::vec3& scale) { _localScale = scale; }

  glm::vec3 Position() const;
  void SetPosition(const glm::vec3& world);
  glm::quat Rotation() const;
  void SetRotation(const glm::quat& world);
  glm::vec3 LossyScale() const;
  glm::vec3 TransformPoint(const glm::vec3& local) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
  // Local space to world space: position, rotation and scale of the whole chain.
  glm::mat4 LocalToWorldMatrix() const;
  glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
  glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }
  glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }
  // Turns the object so that its forward axis points at `target`.
  void LookAt(const glm::vec3& target, const glm::vec3& up = glm::vec3(0, 1, 0));

  // Change stamps, for layouts and caches over a subtree that would rather
  // not walk it when nothing in it changed: the scene's change epoch (see
  // Scene::ClaimChangeEpoch) of the latest change in the subtree.
  // Structure: an active flag, the children, a component added or enabled
  // or disabled, a destroy, at or below this object. Any change: one of
  // structure, a child or deeper descendant moved (its local position: a
  // layout of this subtree places the children; where the object itself
  // sits is its parent's business), or one that a component reports with
  // MarkChanged (a widget's anchors or size). Turning and scaling do not
  // count: no layout reads them. A stamp is never below its children's.
  std::uint64_t ChangedAt() const { return _changedAt; }
  std::uint64_t StructureChangedAt() const { return _structureChangedAt; }
  void MarkChanged();
  void MarkStructureChanged();
  // The order in which the scene created its objects.
  std::uint64_t CreationOrder() const { return _sequence; }

  template <typename T, typename... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Attach(std::move(component));
    return ref;
  }

  // The first component of type T (or derived from it). Lookups are cached
  // per type, since layout and input ask the same objects every frame.
  template <typename T>
  T* GetComponent() const {
    // Keyed by the address of the type's info, compared as a pointer: a
    // type_info comparison may compare names character by character. Should
    // one type ever have two addresses, it simply gets two entries.
    const std::type_info* type = &typeid(T);
    for (const auto& [cachedType, found] : _componentLookups)
      if (cachedType == type) return static_cast<T*>(found);
    T* found = nullptr;
    for (const auto& component : _components)
      if ((found = dynamic_cast<T*>(component.get()))) break;
    _componentLookups.emplace_back(type, found);
    return found;
  }

  template <typename T>
  T* GetComponentInChildren() const {
    if (T* own = GetComponent<T>()) return own;
    for (SceneObject* child : _children)
      if (T* found = child->GetComponentInChildren<T>()) return found;
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

 private:
  friend class Scene;
  void Attach(std::unique_ptr<Component> component);
  void ChangeActive(bool active);
  void StopRoutinesInHierarchy();
  // Showing an object only needs a start-up pass when something below it has not started.
  bool HasUnstartedInHierarchy() const;
  void UpdatePlayInHierarchy();
  // Brings the cached flag of this object and of its descendants in line with
  // the active flags up the parents; gives whether this object's flag changed.
  bool RefreshActiveInHierarchy();
  void Stamp(std::uint64_t SceneObject::*stamp);

  Scene* _scene;
  std::uint64_t _sequence = 0;  // creation order in the scene
  std::string _name;
  std::uint64_t _changedAt = 0;
  std::uint64_t _structureChangedAt = 0;
  std::string _tag;
  bool _active = true;
  bool _activeInHierarchy = true;
  bool _destroyed = false;
  SceneObject* _parent = nullptr;
  std::vector<SceneObject*> _children;
  std::vector<std::unique_ptr<Component>> _components;
  mutable std::vector<std::pair<const std::type_info*, void*>> _componentLookups;
  glm::vec3 _localPosition{0.0f};
  glm::quat _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 _localScale{1.0f};
};

}  // namespace engine
