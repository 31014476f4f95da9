#pragma once
#include "engine/ui/PointerEventData.h"

namespace engine::ui {

// The pointer events the event system sends. A component takes an event by
// implementing its interface; the event goes to the first object, from the
// widget under the pointer up through its parents, with an active component
// that takes it, and to every such component on that object. The six
// one-call interfaces are kept together as one family.

// The pointer went down over the object.
class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& eventData) = 0;
};

// The pointer that went down over the object was released (anywhere).
class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& eventData) = 0;
};

// The pointer went down and was released over the same object, without a drag.
class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& eventData) = 0;
};

// Begin, each move and end of a drag that started over the object. Begin and
// end go to the object that takes the moves (the one with a DragHandler).
class BeginDragHandler {
 public:
  virtual ~BeginDragHandler() = default;
  virtual void OnBeginDrag(const PointerEventData& eventData) = 0;
};

class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnDrag(const PointerEventData& eventData) = 0;
};

class EndDragHandler {
 public:
  virtual ~EndDragHandler() = default;
  virtual void OnEndDrag(const PointerEventData& eventData) = 0;
};

}  // namespace engine::ui
