#pragma once
#include <cstddef>
#include <vector>

#include "engine/Component.h"

namespace engine {
class ParticleEffect;
class SceneObject;
namespace ui {
class Text;
}
}  // namespace engine

namespace officescene {

// The arrival on a new floor, as if the lift rose to it: the floor left
// behind sinks away, the new floor with its desks comes down into place from
// above, and a banner names the floor while confetti falls. The office's own
// state has moved on already: the old floor is shown again only for the
// moment it sinks, and everything is back in place within half a second,
// before the player's next tap. With reduced motion the floors change at
// once, and only the banner and the confetti mark it.
class FloorArrival : public engine::Component {
 public:
  // The rooms by floor, and each desk's spot (moved to its place on the
  // floor by its slot every frame: the arrival only lifts it for the frame).
  std::vector<engine::SceneObject*> _floors;
  std::vector<engine::SceneObject*> _deskSpots;
  engine::ParticleEffect* _confetti = nullptr;
  // "Floor n" on the screen, over the wall.
  engine::SceneObject* _banner = nullptr;
  engine::ui::Text* _bannerLabel = nullptr;
  bool _reducedMotion = false;

  // Seconds the old floor sinks, then the new one takes to come down.
  static constexpr float LeaveSeconds = 0.2f;
  static constexpr float ArriveSeconds = 0.25f;
  static constexpr float BannerSeconds = 1.8f;

  // The office has just moved from floor `from` to floor `from` + 1.
  void Arrive(std::size_t from);

 protected:
  void LateUpdate() override;

 private:
  void Lift(float height);
  // Puts `floor` `height` above or below its place, with its shadows.
  static void Place(engine::SceneObject& floor, float height);
  // The ground under every shadow of `root` and its children, at `height`.
  static void Ground(engine::SceneObject& root, float height);
  void ShowBanner(float time);

  engine::SceneObject* _left = nullptr;  // the floor sinking away, while it does
  engine::SceneObject* _arrived = nullptr;
  float _time = BannerSeconds;
  bool _landed = true;
};

}  // namespace officescene
