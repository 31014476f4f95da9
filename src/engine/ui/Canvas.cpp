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
  OrderChanged();
}

Canvas::~Canvas() {
  if (!_root) return;
  GetScene().Canvases().Remove(*this);
  OrderChanged();
}

void Canvas::OrderChanged() const { GetScene()._canvasOrderChanged = true; }

void Canvas::SetSortOrder(int sortOrder) {
  _sortOrder = sortOrder;
  OrderChanged();
}

void Canvas::SetWorldSpace(glm::vec2 sizeInReferenceUnits, float pixelsPerUnit) {
  if (!(pixelsPerUnit > 0.0f)) {
    GetScene().GetLog().Error("Canvas " + Object().Name() + ": pixels per unit must be positive; using 1");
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
  return _space == CanvasSpace::Screen ? ScaleFactorFor(GetScene().ScreenSize(), _match, _matchValue) : 1.0f;
}

glm::vec2 Canvas::Size() const {
  if (_space == CanvasSpace::World) return _worldSize;
  return UsableScreen(GetScene().ScreenSize()) / ScaleFactor();
}

void Canvas::PlaceOnScreen() const {
  if (_space != CanvasSpace::Screen) return;
  const float scale = ScaleFactor();
  const glm::vec2 centre = UsableScreen(GetScene().ScreenSize()) * 0.5f;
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
  const glm::vec2 screen = GetScene().ScreenSize();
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

const std::vector<Canvas*>& Canvas::ActiveCanvases(const Scene& scene) {
  // Which canvases are active changes only with the structure (an active
  // flag, an enabled one, a destroy): the event system and the renderer ask
  // every frame, and most frames change none of it.
  std::vector<Canvas*>& canvases = scene._activeCanvases;
  if (!scene._canvasOrderChanged && scene.StructureChangedAt() <= scene._activeCanvasesAt) return canvases;
  canvases.clear();
  for (Canvas* canvas : scene.Canvases().All())
    if (!canvas->Object().IsDestroyed() && canvas->IsActiveAndEnabled()) canvases.push_back(canvas);
  auto drawsBefore = [](const Canvas* a, const Canvas* b) {
    const bool aOnScreen = a->_space == CanvasSpace::Screen;
    const bool bOnScreen = b->_space == CanvasSpace::Screen;
    if (aOnScreen != bOnScreen) return bOnScreen;
    return a->_sortOrder < b->_sortOrder;
  };
  // A stable insertion sort: a scene has a handful of canvases, and unlike
  // std::stable_sort it needs no buffer, so drawing a frame allocates nothing.
  for (std::size_t i = 1; i < canvases.size(); ++i)
    for (std::size_t j = i; j > 0 && drawsBefore(canvases[j], canvases[j - 1]); --j)
      std::swap(canvases[j], canvases[j - 1]);
  scene._activeCanvasesAt = scene._changeEpoch++;  // claimed, as ClaimChangeEpoch does
  scene._canvasOrderChanged = false;
  return canvases;
}

}  // namespace engine::ui
