#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include <glm/vec2.hpp>

#include "engine/ComponentList.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/ObjectTemplate.h"
#include "engine/RoutineScheduler.h"
#include "engine/SceneObject.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/physics/ColliderTapDetector.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/CanvasOrder.h"

namespace engine {

class Camera;
namespace ui {
class EventSystem;
}  // namespace ui

// Owns the scene objects and runs one frame at a time in a fixed order.
class Scene {
 public:
  explicit Scene(Log& log);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  Log& GetLog() const { return *_log; }
  RoutineScheduler& Scheduler() { return _scheduler; }
  // This frame's input; the platform feeds its raw events between frames.
  Input& GetInput() { return _input; }
  const Input& GetInput() const { return _input; }
  // The size of the screen (window or canvas) in pixels; set by the platform.
  glm::vec2 ScreenSize() const { return _screenSize; }
  void SetScreenSize(glm::vec2 pixels) { _screenSize = pixels; }
  // Colliders and rigid bodies; stepped by Tick.
  PhysicsWorld& GetPhysicsWorld() { return _physicsWorld; }
  const PhysicsWorld& GetPhysicsWorld() const { return _physicsWorld; }
  // The cameras and the user-interface canvases, kept by themselves.
  ComponentList<Camera>& Cameras() { return _cameras; }
  const ComponentList<Camera>& Cameras() const { return _cameras; }
  ui::CanvasOrder& Canvases() { return _canvases; }
  const ui::CanvasOrder& Canvases() const { return _canvases; }
  ComponentList<ui::EventSystem>& EventSystems() { return _eventSystems; }
  const ComponentList<ui::EventSystem>& EventSystems() const { return _eventSystems; }
  // Where audio sources play. Silent until the platform gives a backend,
  // which must outlive the scene; nullptr goes back to silence.
  AudioBackend& GetAudioBackend() const { return *_audioBackend; }
  void SetAudioBackend(AudioBackend* backend) { _audioBackend = backend ? backend : &_silentAudio; }

  SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
  SceneObject& Instantiate(const ObjectTemplate& objectTemplate, const glm::vec3& position);
  SceneObject& Instantiate(const ObjectTemplate& objectTemplate, SceneObject& parent);
  // Marks an object and its children for destruction; they are swept after
  // the frame's updates, never in the middle of them.
  void Destroy(SceneObject& object);
  // Destroys every object now, each component taking its last steps, and
  // makes the next frame the scene's first again: a game that starts over
  // builds its objects anew in the same scene, whose input, clock and screen
  // the platform goes on using. Only between frames.
  void Clear();

  // Whether the object is a live one of this scene: a pointer kept from an
  // earlier frame may have outlived its object.
  bool Holds(const SceneObject* object) const;
  SceneObject* Find(const std::string& name) const;
  SceneObject* FindWithTag(const std::string& tag) const;
  std::vector<SceneObject*> Objects() const;
  // Visits the live objects in creation order without building a list (the
  // renderer walks the scene every frame).
  template <typename Visit>
  void ForEachObject(Visit&& visit) const {
    for (const auto& object : _objects)
      if (!object->_destroyed) visit(static_cast<const SceneObject&>(*object));
  }

  // One frame, always in this order:
  //   input (latch, taps released on colliders, then frame-start steps such
  //   as the UI event system) -> Start of new components ->
  //   fixed physics steps that are due -> Update ->
  //   timed routines and delayed calls that are due -> LateUpdate -> destroys.
  // Rendering is the platform's, after Tick returns.
  void Tick(float deltaSeconds);
  // Adds a step that runs right after the input is latched, before Start.
  void AddFrameStartStep(std::function<void()> step) { _frameStartSteps.push_back(std::move(step)); }
  ColliderTapDetector& ColliderTaps() { return _colliderTaps; }

  // The epoch that change stamps take now (SceneObject::ChangedAt). A
  // layout or cache that has just looked at a subtree claims it: it keeps
  // the epoch it is given, and every later change carries a higher one.
  std::uint64_t ChangeEpoch() const { return _changeEpoch; }
  std::uint64_t ClaimChangeEpoch() const { return _changeEpoch++; }
  // The epoch of the latest structure change anywhere in the scene (see
  // SceneObject::StructureChangedAt), for what depends on every root at once.
  std::uint64_t StructureChangedAt() const { return _structureChangedAt; }

  float DeltaTime() const { return _deltaTime; }
  double Time() const { return static_cast<double>(_scheduler.NowMicros()) / 1e6; }
  std::uint64_t FrameCount() const { return _frameCount; }

 private:
  friend class SceneObject;
  friend class Component;
  void MarkStartsPending() { _startsPending = true; }
  void AddUnstarted(Component& component);
  void RunStarts();
  // Components take part in Update and LateUpdate while they are started
  // and in play, in the order of their objects' creation, then in their
  // order on the object: a hidden or disabled component costs a frame
  // nothing. Called whenever a started component comes into or leaves play.
  void PlayChanged(Component& component);
  void LateUpdatingChanged(Component& component);
  using FrameStep = void (Component::*)();
  void RunFrameStep(std::vector<Component*>& components, FrameStep step, bool Component::*takesPart);
  void Join(std::vector<Component*>& components, Component& component);
  void Leave(std::vector<Component*>& components, const Component& component);
  void SweepDestroyed();
  void MarkDestroyed(SceneObject& object);

  Log* _log;
  RoutineScheduler _scheduler;
  Input _input;
  ColliderTapDetector _colliderTaps;
  PhysicsWorld _physicsWorld;
  ComponentList<Camera> _cameras;
  ui::CanvasOrder _canvases{*this};
  ComponentList<ui::EventSystem> _eventSystems;
  SilentAudioBackend _silentAudio;
  AudioBackend* _audioBackend = &_silentAudio;
  glm::vec2 _screenSize{1080.0f, 1920.0f};
  std::vector<std::unique_ptr<SceneObject>> _objects;  // creation order
  std::vector<std::function<void()>> _frameStartSteps;
  bool _hasDestroyed = false;
  // Something may have come into play since the last start-up pass: a
  // component added, enabled or shown. Without it the pass is skipped.
  bool _startsPending = true;
  std::vector<Component*> _unstarted;  // not started yet
  // Started components in play whose Update (LateUpdate) may do something, in frame order.
  std::vector<Component*> _updating;
  std::vector<Component*> _lateUpdating;
  // The list whose step runs, and the place of the next to take its turn: a
  // component that comes into play during the step takes part in it when it
  // comes later in the frame order, as it would had it been there all along.
  const std::vector<Component*>* _stepping = nullptr;
  std::size_t _stepNext = 0;
  std::uint64_t _lastObjectSequence = 0;
  std::uint64_t _lastComponentSequence = 0;
  // Above every "never looked" of 0; mutable, since a look at a const scene
  // (its active canvases, for the renderer) claims one too.
  mutable std::uint64_t _changeEpoch = 1;
  std::uint64_t _structureChangedAt = 1;
  float _deltaTime = 0.0f;
  std::uint64_t _frameCount = 0;
};

}  // namespace engine
