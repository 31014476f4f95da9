#pragma once
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/Component.h"
#include "engine/ui/PointerEventData.h"

namespace engine {
class SceneObject;
struct Touch;
}  // namespace engine

namespace engine::ui {

class Canvas;
class Widget;

// Routes the pointer to the widgets: one per scene, on an object of its own.
// At the start of every frame, right after the input is latched, it lays out
// the active canvases and follows one finger (the first to touch down while
// none is followed; the desktop's mouse arrives as a finger too):
//   down   -> PointerDown on the widget under it (first handler up the parents)
//   moves  -> once the finger has moved kDragThreshold reference units from
//             where it went down: BeginDrag and Drag, then Drag on every move
//   up     -> PointerUp on the pressed object; Click when it is released over
//             the object it went down on and no drag began; EndDrag after a drag.
// A cancelled touch ends the same way but clicks nothing. When the pressed or
// dragged object is hidden meanwhile it gets its PointerUp / EndDrag at once;
// a destroyed one gets nothing more.
class EventSystem : public Component {
 public:
  // In reference units; 10 pixels on a 1080-wide phone.
  static constexpr float kDragThreshold = 10.0f;

  ~EventSystem() override;

  // Widgets whose raycast-target graphic lies under a screen point, topmost
  // first: screen canvases before world canvases, higher sort order first,
  // later siblings and children before earlier ones and their parents.
  std::vector<Widget*> RaycastAll(glm::vec2 screenPosition) const;
  // The pointer-over-widget test at the mouse position, which on a touch
  // screen follows the last finger event.
  bool IsPointerOverWidget() const;
  // The same test for the current touch with this finger id (false when no
  // such touch is down this frame).
  bool IsPointerOverWidget(int fingerId) const;
  // Whether the finger followed now went down over a widget: a panel keeps
  // such a finger for as long as it stays down, wherever it moves.
  bool FollowsFingerFromWidget() const { return _tracking && _pressedOverWidget; }
  bool IsDragging() const { return _dragging; }

 protected:
  void Awake() override;

 private:
  void ProcessFrame();
  void Press(const Touch& touch);
  void Follow(const Touch& touch);
  void Finish(const Touch& touch, bool cancelled);
  void DropVanishedObjects();
  SceneObject* HitObject(glm::vec2 screenPosition) const;
  // Hands `visit` the widgets under a screen point in RaycastAll's order,
  // until it returns false; the rest are only synced, as the test would.
  template <typename Visit>
  void VisitWidgetsAt(glm::vec2 screenPosition, Visit visit) const;
  // Whether RaycastAll would find anything, stopping at the first widget:
  // a finger on a card being dragged is over the topmost one.
  bool AnyWidgetAt(glm::vec2 screenPosition) const;
  PointerEventData EventData(glm::vec2 position, glm::vec2 delta) const;

  // The frame-start step cannot be removed from the scene; it checks this
  // flag, which dies with the event system.
  std::shared_ptr<bool> _alive;
  bool _tracking = false;
  bool _dragging = false;
  bool _pressedOverWidget = false;
  int _fingerId = 0;
  glm::vec2 _pressPosition{0.0f};
  glm::vec2 _lastPosition{0.0f};
  SceneObject* _pressed = nullptr;  // takes down, up and click
  SceneObject* _dragged = nullptr;  // takes the drag events
};

}  // namespace engine::ui
