#include "engine/Component.h"

#include "engine/Scene.h"
#include "engine/SceneObject.h"

namespace engine {

Component::~Component() {
  // The scheduler knows its owner by pointer, so its entries must go before the pointer dangles.
  // The scene must still be alive here.
  if (_object) {
    RoutineScheduler& scheduler = _object->GetScene().Scheduler();
    scheduler.StopAll(this);
    scheduler.CancelAllInvokes(this);
  }
}

bool Component::InSceneOrder(const Component* a, const Component* b) {
  const std::uint64_t objectA = a->_object->CreationOrder();
  const std::uint64_t objectB = b->_object->CreationOrder();
  return objectA != objectB ? objectA < objectB : a->_sequence < b->_sequence;
}

Scene& Component::GetScene() const { return _object->GetScene(); }

float Component::DeltaTime() const { return _object->GetScene().DeltaTime(); }

Log& Component::GetLog() const { return _object->GetScene().GetLog(); }

glm::vec2 Component::ScreenSize() const { return _object->GetScene().ScreenSize(); }

bool Component::IsActiveAndEnabled() const { return _enabled && _object && _object->ActiveInHierarchy(); }

void Component::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  _object->MarkStructureChanged();
  if (enabled && !_started) _object->GetScene().MarkStartsPending();
  UpdatePlay();
}

void Component::SetLateUpdating(bool lateUpdating) {
  if (_lateUpdates == lateUpdating) return;
  _lateUpdates = lateUpdating;
  _object->GetScene().LateUpdatingChanged(*this);
}

void Component::UpdatePlay() {
  // Before the first frame nothing is in play: the first Start pass sends the first OnEnable.
  const bool inPlay = IsActiveAndEnabled() && !_object->IsDestroyed() && _object->GetScene().FrameCount() > 0;
  if (inPlay == _inPlay) return;
  _inPlay = inPlay;
  _object->GetScene().PlayChanged(*this);
  if (inPlay && !_started) _object->GetScene().MarkStartsPending();
  if (inPlay)
    OnEnable();
  else
    OnDisable();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  // As in most engines, an inactive component cannot start a routine.
  if (!_object->ActiveInHierarchy()) return {};
  return GetScene().Scheduler().Start(std::move(routine), this);
}

void Component::StopRoutine(RoutineHandle handle) { GetScene().Scheduler().Stop(handle); }

void Component::StopAllRoutines() { GetScene().Scheduler().StopAll(this); }

void Component::Invoke(std::string name, float delaySeconds, std::function<void()> operation) {
  GetScene().Scheduler().Invoke(this, std::move(name), delaySeconds, std::move(operation));
}

void Component::CancelInvoke(const std::string& name) { GetScene().Scheduler().CancelInvoke(this, name); }

bool Component::IsInvoking(const std::string& name) const { return GetScene().Scheduler().IsInvoking(this, name); }

}  // namespace engine
