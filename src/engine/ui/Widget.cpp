#include "engine/ui/Widget.h"

#include <glm/common.hpp>

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

namespace {

float Cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

}  // namespace

void Widget::Awake() {
  // A new widget takes its object's local position as its anchored position.
  _syncedLocal = glm::vec2(Object().LocalPosition());
  // The reference is still 0,0 here, so a first sync with another reference shifts the object by
  // it, unless the transform has moved meanwhile.
  _anchoredPosition = _syncedLocal;
}

glm::vec2 Widget::Pivot() const { return _rootOf ? glm::vec2(0.5f) : _pivot; }

const Widget* Widget::ParentWidget() const {
  const SceneObject* parent = Object().Parent();
  return parent ? parent->GetComponent<Widget>() : nullptr;
}

glm::vec2 Widget::Size() const {
  if (_rootOf) return _rootOf->Size();
  // Labels that fit their text and hit tests ask every frame; the answer
  // only changes with a change on the way up (see SceneObject::ChangedAt)
  // or a new screen size.
  Scene& scene = GetScene();
  if (_sizeAt != 0 && scene.ScreenSize() == _sizeScreen && !ChangedOnTheWayUpSince(_sizeAt)) return _size;
  const Widget* parentWidget = ParentWidget();
  _size = SizeIn(parentWidget ? parentWidget->Size() : glm::vec2(0.0f));
  _sizeScreen = scene.ScreenSize();
  _sizeAt = scene.ClaimChangeEpoch();
  return _size;
}

bool Widget::ChangedOnTheWayUpSince(std::uint64_t epoch) const {
  for (const SceneObject* object = &Object(); object; object = object->Parent())
    if (object->ChangedAt() > epoch) return true;
  return false;
}

// Anchors 0 and 1 in a parent 1080 wide with a size delta of -40 give a width of 1040. A parent
// size of zero leaves just the size delta.
glm::vec2 Widget::SizeIn(glm::vec2 parentSize) const {
  if (_rootOf) return _rootOf->Size();
  return parentSize * (_anchorMax - _anchorMin) + _sizeDelta;
}

Rect Widget::LocalRect() const {
  const glm::vec2 size = Size();
  const glm::vec2 pivot = Pivot();
  return {-pivot * size, (glm::vec2(1.0f) - pivot) * size};
}

glm::vec2 Widget::AnchorReference() const {
  const Widget* parentWidget = ParentWidget();
  return parentWidget ? AnchorReferenceIn(*parentWidget, parentWidget->Size()) : glm::vec2(0.0f);
}

// For a parent 1080 wide with a centred pivot, anchors at 0 give a reference x of -540.
glm::vec2 Widget::AnchorReferenceIn(const Widget& parent, glm::vec2 parentSize) const {
  // The point between the anchors, weighted by the pivot, relative to the
  // parent's pivot: where the pivot sits at anchored position 0,0.
  return parentSize * (glm::mix(_anchorMin, _anchorMax, _pivot) - parent.Pivot());
}

void Widget::Place(glm::vec2 reference) const {
  if (_rootOf) return;
  glm::vec3 local = Object().LocalPosition();
  local.x = reference.x + _anchoredPosition.x;
  local.y = reference.y + _anchoredPosition.y;
  Object().SetLocalPosition(local);
  // Both values are recorded together with the write; otherwise the next sync would mistake this
  // move for one made from outside.
  _reference = reference;
  _syncedLocal = glm::vec2(local);
}

void Widget::Sync() const {
  if (_rootOf) {
    _rootOf->PlaceOnScreen();
    return;
  }
  SyncTo(AnchorReference());
}

glm::vec2 Widget::SyncWithin(const Widget* parent, glm::vec2 parentSize) const {
  if (_rootOf) {
    _rootOf->PlaceOnScreen();
    return _rootOf->Size();
  }
  SyncTo(parent ? AnchorReferenceIn(*parent, parentSize) : glm::vec2(0.0f));
  return SizeIn(parent ? parentSize : glm::vec2(0.0f));
}

void Widget::SyncTo(glm::vec2 reference) const {
  const glm::vec2 local(Object().LocalPosition());
  if (local != _syncedLocal) {
    // Something moved the transform itself (a drag, physics, a reparenting
    // that kept the world position): that position is the new truth.
    _anchoredPosition = local - reference;
    // When the parent was resized as well, the object stays where it was put and the anchored
    // position absorbs the difference. For example, local x -500 against reference -540 becomes
    // anchored x 40.
    _reference = reference;
    _syncedLocal = local;
  } else if (reference != _reference) {
    Place(reference);
  }
}

void Widget::SyncHierarchy() const {
  // Top down: a widget's world position needs its parents' to be current.
  for (const SceneObject* object = Object().Parent(); object; object = object->Parent()) {
    if (const Widget* parent = object->GetComponent<Widget>()) {
      // The nearest ancestor with a widget brings its own ancestors up to date, so the walk ends
      // there; objects without a widget are skipped.
      parent->SyncHierarchy();
      break;
    }
  }
  Sync();
}

glm::vec2 Widget::AnchoredPosition() const {
  Sync();
  return _anchoredPosition;
}

void Widget::SetAnchoredPosition(glm::vec2 position) {
  // Refreshes _reference, which the Place below relies on.
  Sync();
  _anchoredPosition = position;
  Place(_reference);
}

void Widget::SetAnchors(glm::vec2 anchorMin, glm::vec2 anchorMax) {
  Sync();
  if (anchorMin != _anchorMin || anchorMax != _anchorMax) Object().MarkChanged();  // the size may change
  _anchorMin = anchorMin;
  _anchorMax = anchorMax;
  Place(AnchorReference());
}

void Widget::SetPivot(glm::vec2 pivot) {
  Sync();
  if (pivot != _pivot) Object().MarkChanged();  // the children's reference moves
  _pivot = pivot;
  Place(AnchorReference());
}

void Widget::SetSizeDelta(glm::vec2 sizeDelta) {
  if (sizeDelta != _sizeDelta) Object().MarkChanged();
  _sizeDelta = sizeDelta;
}

Canvas* Widget::GetCanvas() const {
  for (const SceneObject* object = &Object(); object; object = object->Parent())
    if (Canvas* canvas = object->GetComponent<Canvas>()) return canvas;
  return nullptr;
}

std::array<glm::vec3, 4> Widget::WorldCorners() const {
  SyncHierarchy();
  const Rect rect = LocalRect();
  const SceneObject& object = Object();
  return {object.TransformPoint({rect.min.x, rect.min.y, 0.0f}), object.TransformPoint({rect.min.x, rect.max.y, 0.0f}),
          object.TransformPoint({rect.max.x, rect.max.y, 0.0f}), object.TransformPoint({rect.max.x, rect.min.y, 0.0f})};
}

std::optional<std::array<glm::vec2, 4>> Widget::ScreenCorners() const {
  const Canvas* canvas = GetCanvas();
  if (!canvas) return std::nullopt;
  const std::array<glm::vec3, 4> world = WorldCorners();
  std::array<glm::vec2, 4> screen;
  for (std::size_t i = 0; i < world.size(); ++i) {
    const std::optional<glm::vec2> point = canvas->WorldToScreen(world[i]);
    // A single corner that cannot be projected voids the whole result.
    if (!point) return std::nullopt;
    screen[i] = *point;
  }
  return screen;
}

Rect Widget::ScreenRect() const {
  const std::optional<std::array<glm::vec2, 4>> corners = ScreenCorners();
  if (!corners) return {};
  // Starting from a real corner keeps the origin from being drawn into the box.
  Rect rect{(*corners)[0], (*corners)[0]};
  for (const glm::vec2& corner : *corners) {
    rect.min = glm::min(rect.min, corner);
    rect.max = glm::max(rect.max, corner);
  }
  return rect;
}

Rect Widget::CanvasRect() const {
  const Canvas* canvas = GetCanvas();
  if (!canvas) return {};
  const SceneObject& canvasObject = canvas->Object();
  // Shifts from the canvas object's local origin at its centre to the bottom-left corner: on a
  // 1080 x 1920 canvas, local 0,0 becomes 540,960.
  const glm::vec2 origin = canvas->Size() * 0.5f;
  const std::array<glm::vec3, 4> world = WorldCorners();
  const glm::vec2 first = glm::vec2(canvasObject.InverseTransformPoint(world[0])) + origin;
  Rect rect{first, first};
  for (const glm::vec3& corner : world) {
    const glm::vec2 point = glm::vec2(canvasObject.InverseTransformPoint(corner)) + origin;
    rect.min = glm::min(rect.min, point);
    rect.max = glm::max(rect.max, point);
  }
  return rect;
}

bool Widget::ContainsScreenPoint(glm::vec2 point) const {
  const std::optional<std::array<glm::vec2, 4>> corners = ScreenCorners();
  if (!corners) return false;
  const std::array<glm::vec2, 4>& c = *corners;
  // The corners of a projected rectangle form a convex quadrilateral: the
  // point is inside (edges included) when it lies on the inner side of every
  // edge, whichever way round the corners run.
  const float area = Cross(c[2] - c[0], c[3] - c[1]);
  // With a zero area no product below could be negative, so a widget seen edge-on or scaled to
  // nothing would contain every point.
  if (area == 0.0f) return false;
  for (std::size_t i = 0; i < c.size(); ++i) {
    const glm::vec2 a = c[i];
    const glm::vec2 b = c[(i + 1) % c.size()];
    // For a unit square in corner order the area is -2; the point 2,0.5 gives a cross product of 1
    // on the right edge, hence -2, and is outside.
    if (Cross(b - a, point - a) * area < 0.0f) return false;
  }
  return true;
}

}  // namespace engine::ui
