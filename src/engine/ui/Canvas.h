#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/ui/ScreenProjector.h"

namespace engine {
class SceneObject;
}  // namespace engine

namespace engine::ui {

class Graphic;
class Widget;

enum class CanvasSpace { Screen, World };

// How a screen canvas turns the window size into its scale factor.
enum class ScreenMatch {
  // scale = min(width / 1080, height / 1920): the whole reference rectangle
  // always fits, and the spare room of a taller or wider window widens the
  // canvas along that axis. One portrait layout thus holds from a tall phone
  // (9:19.5) to a wide desktop window (16:9).
  Expand,
  // scale = 2^((1 - match) * log2(width / 1080) + match * log2(height / 1920)):
  // match 0 follows the width, 1 the height, values between blend the two.
  WidthOrHeight,
};

// The root of a tree of widgets. The canvas's scene object carries the root
// widget (added with the canvas); widgets are its descendants.
//
// A screen canvas lies over the whole window. It owns its object's local
// transform (keep it a root object): its position is the window centre and
// its scale the scale factor, so that reference units become pixels.
// A world canvas is a rectangle of a given size in reference units at its
// object's transform; the canvas sets its object's local scale to
// 1 / pixelsPerUnit once, when it becomes a world canvas (move, turn or
// scale a parent to place it). Its widgets are hit and measured on screen
// through the projection set with SetWorldCamera.
class Canvas : public Component {
 public:
  static constexpr glm::vec2 kReferenceResolution{1080.0f, 1920.0f};

  CanvasSpace Space() const { return _space; }
  void SetWorldSpace(glm::vec2 sizeInReferenceUnits, float pixelsPerUnit);
  void SetWorldCamera(ScreenProjector projector) { _worldCamera = std::move(projector); }

  // Canvases draw in ascending sort order and are hit in descending order;
  // world canvases always lie under screen canvases. Ties keep creation order.
  int SortOrder() const { return _sortOrder; }
  void SetSortOrder(int sortOrder);

  void SetScreenMatch(ScreenMatch mode, float match = 0.5f);
  // Pixels per reference unit of a screen canvas.
  float ScaleFactor() const;
  static float ScaleFactorFor(glm::vec2 screenPixels, ScreenMatch mode = ScreenMatch::Expand, float match = 0.5f);
  // The canvas rectangle in reference units (its pivot is the centre).
  glm::vec2 Size() const;

  // A world point on the screen in pixels; empty for a world canvas without
  // a camera or for a point behind the camera.
  std::optional<glm::vec2> WorldToScreen(const glm::vec3& world) const;

  ~Canvas() override;

  // Lays out every active widget of the canvas and applies the layout groups.
  // Runs at the start of each frame (event system) and after the frame's
  // updates, so that what the frame changed is in place when it is drawn;
  // a canvas in which nothing changed since (see SceneObject::ChangedAt),
  // on a screen of the same size, is left as it is.
  void UpdateLayout();

  // Active, enabled graphics in draw order: parents before children,
  // siblings in order, the components of one object in order. The list is
  // kept until the structure below the canvas changes; it is valid until then.
  const std::vector<Graphic*>& DrawnGraphics() const;

 protected:
  void Awake() override;
  void LateUpdate() override { UpdateLayout(); }

 private:
  friend class Widget;
  void PlaceOnScreen() const;
  void OrderChanged() const;
  void LayOut(SceneObject& object, const Widget* parent, glm::vec2 parentSize);
  void CollectGraphics(const SceneObject& object, std::vector<Graphic*>& graphics) const;

  CanvasSpace _space = CanvasSpace::Screen;
  ScreenMatch _match = ScreenMatch::Expand;
  float _matchValue = 0.5f;
  glm::vec2 _worldSize{0.0f};
  ScreenProjector _worldCamera;
  int _sortOrder = 0;
  Widget* _root = nullptr;
  // The change epochs claimed by the latest layout and list of graphics.
  std::uint64_t _laidOutAt = 0;
  glm::vec2 _laidOutScreen{0.0f};
  mutable std::uint64_t _graphicsAt = 0;
  mutable std::vector<Graphic*> _graphics;
};

}  // namespace engine::ui
