#include "engine/ui/EventSystem.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

namespace {

template <typename Handler>
bool Takes(const SceneObject& object) {
  // Disabled components do not count, so the search moves on to the parent when the only handler
  // on an object is switched off.
  return std::any_of(object.Components().begin(), object.Components().end(), [](const auto& component) {
    return component->Enabled() && dynamic_cast<Handler*>(component.get()) != nullptr;
  });
}

template <typename Handler>
SceneObject* FindTaker(SceneObject* from) {
  for (SceneObject* object = from; object; object = object->Parent())
    if (Takes<Handler>(*object)) return object;
  return nullptr;
}

// The object that takes a press: the first one up from the hit object that
// handles either the press or the click.
SceneObject* FindPressTaker(SceneObject* from) {
  for (SceneObject* object = from; object; object = object->Parent())
    if (Takes<PointerDownHandler>(*object) || Takes<PointerClickHandler>(*object)) return object;
  return nullptr;
}

// A null object receives nothing. Enabled is read just before each call, so a handler can still
// silence a later component of the same object.
template <typename Handler, typename Call>
void Send(SceneObject* object, Call call) {
  if (!object) return;
  // Index loop: a handler may add components to its object.
  for (std::size_t i = 0; i < object->Components().size(); ++i) {
    Component* component = object->Components()[i].get();
    if (!component->Enabled()) continue;
    if (auto* handler = dynamic_cast<Handler*>(component)) call(*handler);
  }
}

}  // namespace

void EventSystem::Awake() {
  GetScene().EventSystems().Add(*this);
  _alive = std::make_shared<bool>(true);
  GetScene().AddFrameStartStep([this, alive = std::weak_ptr<bool>(_alive)] {
    if (!alive.expired()) ProcessFrame();
  });
  // A finger that lands on a widget is the widget's, not the office's below it.
  GetScene().ColliderTaps().SetBlocker(
      [this, alive = std::weak_ptr<bool>(_alive)](glm::vec2 point) { return !alive.expired() && AnyWidgetAt(point); });
}

EventSystem::~EventSystem() {
  if (_alive) GetScene().EventSystems().Remove(*this);
}

template <typename Visit>
void EventSystem::VisitWidgetsAt(glm::vec2 screenPosition, Visit visit) const {
  const std::vector<Canvas*>& canvases = GetScene().Canvases().Active();
  const Widget* last = nullptr;
  bool visiting = true;
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
    const std::vector<Graphic*>& graphics = (*canvas)->DrawnGraphics();
    for (auto graphic = graphics.rbegin(); graphic != graphics.rend(); ++graphic) {
      if (!(*graphic)->RaycastTarget()) continue;
      Widget& widget = (*graphic)->GetWidget();
      // Two graphics of one object come one after the other: visit it once.
      if (&widget == last) continue;
      if (!visiting) {
        widget.SyncAsContainsScreenPointWould();
        continue;
      }
      if (!widget.ContainsScreenPoint(screenPosition)) continue;
      last = &widget;
      visiting = visit(widget);
    }
  }
}

std::vector<Widget*> EventSystem::RaycastAll(glm::vec2 screenPosition) const {
  std::vector<Widget*> hits;
  VisitWidgetsAt(screenPosition, [&hits](Widget& widget) {
    hits.push_back(&widget);
    return true;
  });
  return hits;
}

bool EventSystem::AnyWidgetAt(glm::vec2 screenPosition) const {
  bool any = false;
  VisitWidgetsAt(screenPosition, [&any](Widget&) {
    any = true;
    return false;
  });
  return any;
}

bool EventSystem::IsPointerOverWidget() const { return AnyWidgetAt(GetScene().GetInput().MousePosition()); }

bool EventSystem::IsPointerOverWidget(int fingerId) const {
  for (const Touch& touch : GetScene().GetInput().Touches())
    if (touch.fingerId == fingerId) return AnyWidgetAt(touch.position);
  return false;
}

// Only the topmost widget counts. A raycast target without handlers therefore shields what lies
// behind it, since the later search climbs through parents and not through the other hits.
SceneObject* EventSystem::HitObject(glm::vec2 screenPosition) const {
  const std::vector<Widget*> hits = RaycastAll(screenPosition);
  return hits.empty() ? nullptr : &hits.front()->Object();
}

PointerEventData EventSystem::EventData(glm::vec2 position, glm::vec2 delta) const {
  return {position, delta, _pressPosition, _fingerId};
}

void EventSystem::ProcessFrame() {
  if (!IsActiveAndEnabled()) return;
  for (Canvas* canvas : GetScene().Canvases().Active()) canvas->UpdateLayout();
  const Input& input = GetScene().GetInput();
  if (!_tracking) {
    for (const Touch& touch : input.Touches()) {
      if (touch.phase != TouchPhase::Began) continue;
      Press(touch);
      return;
    }
    return;
  }
  DropVanishedObjects();
  const auto& touches = input.Touches();
  const auto touch =
      std::find_if(touches.begin(), touches.end(), [this](const Touch& t) { return t.fingerId == _fingerId; });
  if (touch == touches.end()) {
    // The finger went away unseen (frames were skipped while disabled).
    Finish({_fingerId, TouchPhase::Cancelled, _lastPosition, glm::vec2(0.0f)}, true);
  } else if (touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Cancelled) {
    Finish(*touch, touch->phase == TouchPhase::Cancelled);
  } else if (touch->phase == TouchPhase::Moved) {
    Follow(*touch);
  }
}

void EventSystem::Press(const Touch& touch) {
  _tracking = true;
  _dragging = false;
  _fingerId = touch.fingerId;
  _pressPosition = touch.position;
  _lastPosition = touch.position;
  SceneObject* hit = HitObject(touch.position);
  _pressedOverWidget = hit != nullptr;
  _pressed = FindPressTaker(hit);
  _dragged = FindTaker<DragHandler>(hit);
  const PointerEventData data = EventData(touch.position, touch.deltaPosition);
  Send<PointerDownHandler>(_pressed, [&](PointerDownHandler& h) { h.OnPointerDown(data); });
}

void EventSystem::Follow(const Touch& touch) {
  _lastPosition = touch.position;
  if (!_dragged) return;
  const PointerEventData data = EventData(touch.position, touch.deltaPosition);
  if (!_dragging) {
    const float threshold = kDragThreshold * Canvas::ScaleFactorFor(ScreenSize());
    if (glm::distance(touch.position, _pressPosition) < threshold) return;
    _dragging = true;
    // A press on some other object (a button on a card) lets go: a drag is
    // not a click.
    if (_pressed != _dragged) {
      Send<PointerUpHandler>(_pressed, [&](PointerUpHandler& h) { h.OnPointerUp(data); });
      _pressed = nullptr;
    }
    Send<BeginDragHandler>(_dragged, [&](BeginDragHandler& h) { h.OnBeginDrag(data); });
  }
  Send<DragHandler>(_dragged, [&](DragHandler& h) { h.OnDrag(data); });
}

void EventSystem::Finish(const Touch& touch, bool cancelled) {
  // The state is copied and cleared before any handler runs, so handlers find the gesture already
  // over.
  SceneObject* pressed = _pressed;
  SceneObject* dragged = _dragged;
  const bool dragging = _dragging;
  const PointerEventData data = EventData(touch.position, touch.deltaPosition);
  _tracking = false;
  _dragging = false;
  _pressed = nullptr;
  _dragged = nullptr;
  Send<PointerUpHandler>(pressed, [&](PointerUpHandler& h) { h.OnPointerUp(data); });
  // The release is hit-tested anew and must lead to the same press taker, so letting go over
  // another child of the button still clicks. A cancelled touch or a drag does not.
  if (pressed && !cancelled && !dragging && FindPressTaker(HitObject(touch.position)) == pressed)
    Send<PointerClickHandler>(pressed, [&](PointerClickHandler& h) { h.OnPointerClick(data); });
  if (dragging) Send<EndDragHandler>(dragged, [&](EndDragHandler& h) { h.OnEndDrag(data); });
}

void EventSystem::DropVanishedObjects() {
  if (!_pressed && !_dragged) return;
  if (_pressed && !GetScene().Holds(_pressed)) _pressed = nullptr;
  if (_dragged && !GetScene().Holds(_dragged)) _dragged = nullptr;
  const PointerEventData data = EventData(_lastPosition, glm::vec2(0.0f));
  if (_pressed && !_pressed->ActiveInHierarchy()) {
    Send<PointerUpHandler>(_pressed, [&](PointerUpHandler& h) { h.OnPointerUp(data); });
    _pressed = nullptr;
  }
  if (_dragged && !_dragged->ActiveInHierarchy()) {
    if (_dragging) Send<EndDragHandler>(_dragged, [&](EndDragHandler& h) { h.OnEndDrag(data); });
    _dragged = nullptr;
  }
}

}  // namespace engine::ui
