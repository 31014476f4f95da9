#include "game/cues/FloorArrival.h"

#include <algorithm>
#include <string>

#include "engine/NumberFormat.h"
#include "engine/SceneObject.h"
#include "engine/animation/ParticleEffect.h"
#include "engine/model/Model.h"
#include "engine/ui/Text.h"

namespace officescene {

namespace {

// How far the old floor sinks, and how high above its place the new one starts.
constexpr float kSink = 9.0f;
constexpr float kDrop = 7.0f;
// While the old floor sinks, the new one waits far below it, out of sight.
constexpr float kWaitBelow = -40.0f;

}  // namespace

void FloorArrival::Arrive(std::size_t from) {
  const std::size_t to = from + 1;
  if (to >= _floors.size()) return;
  // An arrival that was still under way lands at once.
  if (_left) {
    Place(*_left, 0.0f);
    _left->SetActive(false);
    _left = nullptr;
  }
  if (_arrived) Lift(0.0f);
  _arrived = _floors[to];
  _time = 0.0f;
  _landed = _reducedMotion;
  _bannerLabel->SetText("Floor " + engine::FormatInt(static_cast<std::int64_t>(to) + 1));
  if (_reducedMotion) {
    _confetti->Play();
    return;
  }
  _left = _floors[from];
  _left->SetActive(true);
  Lift(kWaitBelow);
}

void FloorArrival::LateUpdate() {
  if (_time >= BannerSeconds) return;
  _time += DeltaTime();
  ShowBanner(_time);
  if (_landed) return;
  if (_time < LeaveSeconds) {
    // The old floor sinks faster and faster, as the lift rises.
    const float t = _time / LeaveSeconds;
    Place(*_left, -kSink * t * t);
    Lift(kWaitBelow);
    return;
  }
  if (_left) {
    Place(*_left, 0.0f);
    _left->SetActive(false);
    _left = nullptr;
  }
  const float t = std::min((_time - LeaveSeconds) / ArriveSeconds, 1.0f);
  // The new floor comes down and settles, slowing as it lands.
  const float left = 1.0f - t;
  Lift(kDrop * left * left * left);
  if (t < 1.0f) return;
  _landed = true;
  _confetti->Play();
}

// Lifts the arrived floor and every desk by `height` for this frame.
void FloorArrival::Lift(float height) {
  Place(*_arrived, height);
  for (engine::SceneObject* spot : _deskSpots) {
    glm::vec3 at = spot->LocalPosition();
    at.y = height;
    spot->SetLocalPosition(at);
    Ground(*spot, height);
  }
}

void FloorArrival::Place(engine::SceneObject& floor, float height) {
  floor.SetLocalPosition({0.0f, height, 0.0f});
  Ground(floor, height);
}

// A shadow lies on the office's floor (at height 0) whatever its object does
// above it, so that a jump keeps it down; while a whole floor moves, the
// floor itself is the ground, and the shadows of its furniture and desks go
// with it instead of staying behind where they stood.
void FloorArrival::Ground(engine::SceneObject& root, float height) {
  if (auto* model = root.GetComponent<engine::Model>()) model->Shadow().groundHeight = height;
  for (engine::SceneObject* child : root.Children()) Ground(*child, height);
}

// The banner pops in once the old floor has gone, stays, and shrinks away at the end.
void FloorArrival::ShowBanner(float time) {
  const float from = _reducedMotion ? 0.0f : LeaveSeconds;
  const bool shown = time >= from && time < BannerSeconds;
  _banner->SetActive(shown);
  if (!shown || _reducedMotion) return;
  const float pop = std::min((time - from) / 0.3f, 1.0f);
  const float away = std::clamp((BannerSeconds - time) / 0.25f, 0.0f, 1.0f);
  // Overshoots a little as it pops in.
  const float scale = (0.5f + 0.5f * pop + 0.5f * pop * (1.0f - pop)) * away;
  _banner->SetLocalScale(glm::vec3(scale, scale, 1.0f));
}

}  // namespace officescene
