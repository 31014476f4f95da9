#include "game/scene/CharacterAnimation.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <memory>
#include <utility>

#include "engine/SceneObject.h"
#include "engine/animation/Animator.h"
#include "engine/model/Model.h"

namespace officescene {

namespace {

constexpr float kTwoPi = 6.2831853f;
constexpr float kBlendRate = 8.0f;    // per second
constexpr float kFatigueRate = 1.5f;  // levels per second

// Moves at a constant speed and stops at the target, so a long frame cannot overshoot. At
// kBlendRate a weight needs 1/8 = 0.125 s to go from 0 to 1.
float Approach(float value, float target, float rate, float dt) {
  const float step = rate * dt;
  if (value < target) return std::min(target, value + step);
  return std::max(target, value - step);
}

// std::bit_cast, which the browser build's library lacks.
std::uint32_t Bits(float value) {
  std::uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

}  // namespace

CharacterAnimation::CharacterAnimation(CharacterRig rig, std::function<bool()> rested)
    : _rig(std::move(rig)), _rested(std::move(rested)) {
  for (const CharacterRig::Look& look : _rig.looks) {
    auto poser = std::make_unique<LookPoser>(look);
    _posers.push_back(poser.get());
    look.model->SetPoser(std::move(poser));
  }
}

void CharacterAnimation::Animate(engine::Animator& animator, float deltaSeconds) {
  const float dt = std::max(deltaSeconds, 0.0f);
  CharacterMoment& moment = _moment;
  moment.time += dt;

  if (animator.ConsumeTrigger("tired")) _fatigueTarget = std::max(_fatigueTarget, 1.0f);
  // Each further morale step sinks the employee deeper.
  if (animator.ConsumeTrigger("soTired")) _fatigueTarget = _fatigueTarget < 1.5f ? 1.5f : 2.0f;
  if (animator.ConsumeTrigger("pay")) moment.hop = 0.0f;
  if (_rested && _rested()) _fatigueTarget = 0.0f;
  moment.fatigue = Approach(moment.fatigue, _fatigueTarget, kFatigueRate, dt);

  const bool dancing = animator.GetBool("dance");
  const bool angry = !dancing && animator.GetBool("stop");
  const bool working = !dancing && !angry && animator.GetBool("working");
  moment.dancing = Approach(moment.dancing, dancing ? 1.0f : 0.0f, kBlendRate, dt);
  moment.angry = Approach(moment.angry, angry ? 1.0f : 0.0f, kBlendRate, dt);
  moment.working = Approach(moment.working, working ? 1.0f : 0.0f, kBlendRate, dt);
  moment.hop = std::min(moment.hop + dt, CharacterMoment::HopSeconds);

  // Tired hands type slower.
  moment.typingPhase += dt * kTwoPi * 4.5f * (1.0f - 0.25f * moment.fatigue);

  Apply(moment.Pose(CharacterMoment::Parts::Body));
}

void CharacterAnimation::Apply(const CharacterPose& body) {
  for (std::size_t index = 0; index < _rig.looks.size(); ++index) {
    CharacterRig::Look& look = _rig.looks[index];
    if (!look.object->ActiveSelf()) continue;
    look.object->SetLocalPosition({0.0f, CharacterRig::HipHeight + body.lift, 0.0f});
    look.object->SetLocalRotation(BodyTurn(body));
    _posers[index]->Hold(_moment);
    look.model->PoseLater();
  }
}

const glm::quat& CharacterAnimation::BodyTurn(const CharacterPose& body) {
  // Compared bit for bit: the sign of a zero angle carries into the turn.
  const std::array<std::uint32_t, 3> angles{Bits(body.lean), Bits(body.turn), Bits(body.sway)};
  if (!_turnKnown || angles != _turnAngles) {
    _turn = LookPoser::Euler(body.lean, body.turn, body.sway);
    _turnAngles = angles;
    _turnKnown = true;
  }
  return _turn;
}

}  // namespace officescene
