#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

namespace {

// A minimised window may report no size at all; a pixel is the least a
// canvas works with, so that no division comes out infinite.
glm::vec2 UsableScreen(glm::vec2 screenPixels) { return glm::max(screenPixels, glm::vec2(1.0f)); }

}  // namespace

void Canvas::Awake() {
  _root = Object().GetComponent<Widget>();
  if (!_root) _root = &Object().AddComponent<Widget>();
  _root->_rootOf = this;
  GetScene().Canvases().Add(*this);
}

Canvas::~Canvas() {
  if (!_root) return;
  GetScene().Canvases().Remove(*this);
}

void Canvas::OrderChanged() const { GetScene().Canvases().PlaceChanged(); }

void Canvas::SetSortOrder(int sortOrder) {
  _sortOrder = sortOrder;
  OrderChanged();
}

void Canvas::SetWorldSpace(glm::vec2 sizeInReferenceUnits, float pixelsPerUnit) {
  if (!(pixelsPerUnit > 0.0f)) {
    GetLog().Error("Canvas " + Object().Name() + ": pixels per unit must be positive; using 1");
    pixelsPerUnit = 1.0f;
  }
  _space = CanvasSpace::World;
  OrderChanged();
  _worldSize = sizeInReferenceUnits;
  Object().MarkChanged();
  Object().SetLocalScale(glm::vec3(1.0f / pixelsPerUnit));
}

void Canvas::SetScreenMatch(ScreenMatch mode, float match) {
  _match = mode;
  _matchValue = std::clamp(match, 0.0f, 1.0f);
  Object().MarkChanged();
}

float Canvas::ScaleFactorFor(glm::vec2 screenPixels, ScreenMatch mode, float match) {
  const glm::vec2 ratio = UsableScreen(screenPixels) / kReferenceResolution;
  if (mode == ScreenMatch::Expand) return std::min(ratio.x, ratio.y);
  const float m = std::clamp(match, 0.0f, 1.0f);
  return std::exp2((1.0f - m) * std::log2(ratio.x) + m * std::log2(ratio.y));
}

float Canvas::ScaleFactor() const {
  return _space == CanvasSpace::Screen ? ScaleFactorFor(ScreenSize(), _match, _matchValue) : 1.0f;
}

glm::vec2 Canvas::Size() const {
  if (_space == CanvasSpace::World) return _worldSize;
  return UsableScreen(ScreenSize()) / ScaleFactor();
}

void Canvas::PlaceOnScreen() const {
  if (_space != CanvasSpace::Screen) return;
  const float scale = ScaleFactor();
  const glm::vec2 centre = UsableScreen(ScreenSize()) * 0.5f;
  SceneObject& object = Object();
  object.SetLocalPosition({centre.x, centre.y, 0.0f});
  object.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  object.SetLocalScale({scale, scale, 1.0f});
}

std::optional<glm::vec2> Canvas::WorldToScreen(const glm::vec3& world) const {
  if (_space == CanvasSpace::Screen) return glm::vec2(world);
  if (!_worldCamera) return std::nullopt;
  const glm::vec3 projected = _worldCamera(world);
  if (!(projected.z > 0.0f)) return std::nullopt;
  return glm::vec2(projected);
}

void Canvas::UpdateLayout() {
  const glm::vec2 screen = ScreenSize();
  if (Object().ChangedAt() <= _laidOutAt && screen == _laidOutScreen) {
    PlaceOnScreen();  // the canvas's own transform is not stamped: keep it the canvas's
    return;
  }
  LayOut(Object(), nullptr, glm::vec2(0.0f));
  // What the layout itself moved is in place: it counts as seen.
  _laidOutAt = GetScene().ClaimChangeEpoch();
  _laidOutScreen = screen;
}

// Top down, handing each object its parent's widget and size.
void Canvas::LayOut(SceneObject& object, const Widget* parent, glm::vec2 parentSize) {
  if (object.IsDestroyed() || !object.ActiveSelf()) return;
  const Widget* widget = object.GetComponent<Widget>();
  // A canvas's first widget is its root: an object holding one is a nested
  // canvas, which lays itself out. Asking the widget spares a second search
  // of every object's components, twice a frame.
  if (&object != &Object() && widget && widget->_rootOf) return;
  const glm::vec2 size = widget ? widget->SyncWithin(parent, parentSize) : glm::vec2(0.0f);
  if (LayoutGroup* group = object.GetComponent<LayoutGroup>(); group && group->Enabled()) group->Arrange();
  for (SceneObject* child : object.Children()) LayOut(*child, widget, size);
}

const std::vector<Graphic*>& Canvas::DrawnGraphics() const {
  if (Object().StructureChangedAt() > _graphicsAt) {
    _graphics.clear();
    CollectGraphics(Object(), _graphics);
    _graphicsAt = GetScene().ClaimChangeEpoch();
  }
  return _graphics;
}

void Canvas::CollectGraphics(const SceneObject& object, std::vector<Graphic*>& graphics) const {
  if (object.IsDestroyed() || !object.ActiveSelf()) return;
  // Every graphic sits on its object's widget; a canvas's root widget below
  // this one marks a canvas drawn on its own.
  if (const Widget* widget = object.GetComponent<Widget>()) {
    if (&object != &Object() && widget->_rootOf) return;
    for (Graphic* graphic : widget->_graphics)
      if (graphic->Enabled()) graphics.push_back(graphic);
  }
  for (const SceneObject* child : object.Children()) CollectGraphics(*child, graphics);
}

}  // namespace engine::ui
