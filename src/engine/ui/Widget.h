#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

class Canvas;
class Graphic;

// The rectangle of a user-interface object, laid out against its parent's
// rectangle in reference units (1080 x 1920 for a screen canvas). Child
// widgets are the children of this widget's scene object; later siblings
// draw on top of earlier ones.
//
// The widget keeps its object's local position in step with its layout, so
// every transform operation works on widgets too: on a screen canvas a
// widget's world position is its pivot in screen pixels, and
// `Object().SetPosition({x, y, 0})` puts the pivot under a finger. Moving
// the transform directly changes the anchored position; a change of the
// parent's size (a resized window) moves the widget with its anchors and
// keeps the anchored position.
class Widget : public Component {
 public:
  glm::vec2 Pivot() const;
  glm::vec2 SizeDelta() const { return _sizeDelta; }
  // The pivot's offset from the anchor point, in reference units.
  glm::vec2 AnchoredPosition() const;

  // Anchors are fractions of the parent's rectangle (0,0 bottom left, 1,1 top
  // right); equal anchors pin the widget to a point, apart ones stretch it.
  void SetAnchors(glm::vec2 anchorMin, glm::vec2 anchorMax);
  void SetAnchors(glm::vec2 anchor) { SetAnchors(anchor, anchor); }
  // The point of the widget's own rectangle (as fractions) that sits at the
  // anchored position; scaling and rotation happen about it.
  void SetPivot(glm::vec2 pivot);
  void SetAnchoredPosition(glm::vec2 position);
  // The size beyond the span of the anchors: the whole size for pinned anchors.
  void SetSizeDelta(glm::vec2 sizeDelta);

  // Size in reference units, and the rectangle in the widget's own local
  // coordinates (the pivot at the origin).
  glm::vec2 Size() const;
  Rect LocalRect() const;

  // The nearest canvas above (or on) this object; null when there is none.
  Canvas* GetCanvas() const;

  // Corners in world space, in the order bottom left, top left, top right,
  // bottom right. On a screen canvas world space is screen pixels (z = 0).
  std::array<glm::vec3, 4> WorldCorners() const;
  // Corners on the screen in pixels, through the canvas's projection; empty
  // when the widget has no canvas or a corner lies behind the camera.
  std::optional<std::array<glm::vec2, 4>> ScreenCorners() const;
  // Bounding box of the screen corners; an empty rectangle at the origin
  // when the widget cannot be seen (see ScreenCorners).
  Rect ScreenRect() const;
  // Bounding box in canvas units, the canvas's bottom-left corner at 0,0.
  Rect CanvasRect() const;
  bool ContainsScreenPoint(glm::vec2 point) const;
  // What ContainsScreenPoint does to the layout besides the test: brings
  // the widget's place, and its parents', up to date. A search that stops
  // at its first hit does this to the widgets it leaves untested, so that
  // the layout comes out as if it had tested them all.
  void SyncAsContainsScreenPointWould() const {
    if (GetCanvas()) SyncHierarchy();
  }

 protected:
  void Awake() override;

 private:
  friend class Canvas;
  friend class Graphic;
  // Brings the local position up to date with the parent's current size;
  // the canvas does this for all its widgets every frame, and every query
  // above does it first along its own path from the top.
  void Sync() const;
  // The same for a canvas laying out top down, which knows the parent's
  // widget (null when the parent object has none) and its size, and so
  // spares every widget the walk up to the root; gives this widget's size.
  glm::vec2 SyncWithin(const Widget* parent, glm::vec2 parentSize) const;
  void SyncTo(glm::vec2 reference) const;
  void SyncHierarchy() const;
  const Widget* ParentWidget() const;
  glm::vec2 SizeIn(glm::vec2 parentSize) const;
  glm::vec2 AnchorReference() const;
  glm::vec2 AnchorReferenceIn(const Widget& parent, glm::vec2 parentSize) const;
  void Place(glm::vec2 reference) const;
  bool ChangedOnTheWayUpSince(std::uint64_t epoch) const;

  glm::vec2 _anchorMin{0.5f};
  glm::vec2 _anchorMax{0.5f};
  glm::vec2 _pivot{0.5f};
  glm::vec2 _sizeDelta{100.0f};
  // The root widget of a canvas takes its size and transform from the canvas
  // and ignores its own layout values.
  Canvas* _rootOf = nullptr;
  // The graphics on this widget's object, in their order there.
  std::vector<Graphic*> _graphics;
  // Layout state kept in step with the transform (see Sync).
  mutable glm::vec2 _anchoredPosition{0.0f};
  mutable glm::vec2 _reference{0.0f};
  mutable glm::vec2 _syncedLocal{0.0f};
  // The size as last worked out, the change epoch claimed then (0: never)
  // and the screen it was worked out for.
  mutable glm::vec2 _size{0.0f};
  mutable std::uint64_t _sizeAt = 0;
  mutable glm::vec2 _sizeScreen{0.0f};
};

}  // namespace engine::ui
