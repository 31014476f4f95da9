#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include <glm/vec2.hpp>

#include "engine/Routine.h"

namespace engine {

class Log;
class Scene;
class SceneObject;

// Behaviour attached to a scene object. The scene calls the steps in the
// fixed frame order (see Scene::Tick): Start once before the first update of
// an active component, then Update and LateUpdate every frame.
//
// OnEnable runs each time the component comes into play: enabled, on an
// object active in the hierarchy, in a scene that runs. Components in play
// when the scene's first frame comes hear it in that frame, all of them
// before any Start (so a scene built before its services are wired meets
// them wired); after that it runs at once, inside the call that shows the
// object, enables the component or adds it. OnDisable runs when a component
// that had its OnEnable leaves play: hidden, disabled or destroyed.
class Component {
 public:
  Component() = default;
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  SceneObject& Object() const { return *_object; }
  Scene& GetScene() const;
  // What most components ask of their scene, here so that they need not
  // include it: the seconds of this frame, the log and the screen's size in
  // pixels.
  float DeltaTime() const;
  Log& GetLog() const;
  glm::vec2 ScreenSize() const;

  // The order of the frame's steps: by the creation of the objects, then by
  // the order of the components on one object.
  static bool InSceneOrder(const Component* a, const Component* b);

  bool Enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  // Enabled and on an object that is active in the hierarchy.
  bool IsActiveAndEnabled() const;

  // Timed routines owned by this component; they end when the component is
  // destroyed or its object is deactivated.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

  // Delayed call of one of this component's operations, by name.
  void Invoke(std::string name, float delaySeconds, std::function<void()> operation);
  void CancelInvoke(const std::string& name);
  bool IsInvoking(const std::string& name) const;

 protected:
  friend class Scene;
  friend class SceneObject;

  virtual void Awake() {}  // when the component is added
  virtual void OnEnable() {}
  virtual void Start() {}
  // The defaults do nothing, and the first call of one tells the scene so:
  // from then on it calls only the components that do something each frame.
  virtual void Update() { _updates = false; }
  virtual void LateUpdate() { _lateUpdates = false; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // A component with nothing to do for a while (an effect with no particles,
  // a player with no clip) leaves the frame's LateUpdate as a hidden one
  // does, and joins it again in its place when it has work once more.
  void SetLateUpdating(bool lateUpdating);

 private:
  SceneObject* _object = nullptr;
  std::uint64_t _sequence = 0;  // creation order in the scene
  bool _enabled = true;
  bool _updates = true;
  bool _lateUpdates = true;
  bool _started = false;
  bool _inPlay = false;  // had its OnEnable, not yet its OnDisable
  // Sends OnEnable or OnDisable when the component's place in play changed.
  void UpdatePlay();
};

}  // namespace engine
