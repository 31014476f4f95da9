#include "game/scene/CharacterAnimation.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <utility>

#include "engine/SceneObject.h"
#include "engine/animation/Animator.h"
#include "engine/model/Model.h"

namespace officescene {

namespace {

constexpr float kTwoPi = 6.2831853f;
constexpr float kHopSeconds = 0.55f;
constexpr float kBlendRate = 8.0f;    // per second
constexpr float kFatigueRate = 1.5f;  // levels per second

float Approach(float value, float target, float rate, float dt) {
  const float step = rate * dt;
  if (value < target) return std::min(target, value + step);
  return std::max(target, value - step);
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
  _time += dt;

  if (animator.ConsumeTrigger("tired")) _fatigueTarget = std::max(_fatigueTarget, 1.0f);
  // Each further morale step sinks the employee deeper.
  if (animator.ConsumeTrigger("soTired")) _fatigueTarget = _fatigueTarget < 1.5f ? 1.5f : 2.0f;
  if (animator.ConsumeTrigger("pay")) _hop = 0.0f;
  if (_rested && _rested()) _fatigueTarget = 0.0f;
  _fatigue = Approach(_fatigue, _fatigueTarget, kFatigueRate, dt);

  const bool dancing = animator.GetBool("dance");
  const bool angry = !dancing && animator.GetBool("stop");
  const bool working = !dancing && !angry && animator.GetBool("working");
  _dancing = Approach(_dancing, dancing ? 1.0f : 0.0f, kBlendRate, dt);
  _angry = Approach(_angry, angry ? 1.0f : 0.0f, kBlendRate, dt);
  _working = Approach(_working, working ? 1.0f : 0.0f, kBlendRate, dt);
  _hop = std::min(_hop + dt, kHopSeconds);

  // Tired hands type slower.
  _typingPhase += dt * kTwoPi * 4.5f * (1.0f - 0.25f * _fatigue);

  const float idleWeight = std::max(0.0f, 1.0f - _working - _angry - _dancing);
  // A pose that has no weight in the blend adds nothing: most of the time
  // only one is in, and working out the others took a sine each.
  const Pose idle = idleWeight > 0.0f ? Idle() : Pose{};
  const Pose typing = _working > 0.0f ? Typing() : Pose{};
  const Pose anger = _angry > 0.0f ? Angry() : Pose{};
  const Pose dance = _dancing > 0.0f ? Dancing() : Pose{};
  const float total = idleWeight + _working + _angry + _dancing;
  const auto blend = [&](float Pose::*field) {
    return (idle.*field * idleWeight + typing.*field * _working + anger.*field * _angry + dance.*field * _dancing) /
           total;
  };
  Pose pose;
  for (float Pose::*field : {&Pose::lift, &Pose::lean, &Pose::turn, &Pose::sway, &Pose::nod, &Pose::shake,
                             &Pose::armLeft, &Pose::armRight, &Pose::spread})
    pose.*field = blend(field);

  // The slump of a tired employee, lifted while dancing.
  const float slump = _fatigue * (1.0f - _dancing);
  pose.lean += 9.0f * slump;
  pose.lift -= 0.035f * slump;
  pose.nod += 9.0f * slump;
  pose.armLeft -= 6.0f * slump * (1.0f - _angry);
  pose.armRight -= 6.0f * slump * (1.0f - _angry);

  // The pay-out jump: up and down once, arms thrown up.
  if (_hop < kHopSeconds) {
    const float arc = std::sin(3.1415927f * _hop / kHopSeconds);
    pose.lift += 0.32f * arc;
    pose.armLeft += (150.0f - pose.armLeft) * arc;
    pose.armRight += (150.0f - pose.armRight) * arc;
    pose.spread += 20.0f * arc;
  }
  Apply(pose, _angry);
}

CharacterAnimation::Pose CharacterAnimation::Idle() const {
  Pose pose;
  pose.lift = 0.012f * std::sin(_time * 1.7f);        // breathing
  pose.nod = -14.0f + 5.0f * std::sin(_time * 1.1f);  // dozing
  pose.armLeft = 45.0f;
  pose.armRight = 45.0f;
  pose.lean = 4.0f;
  return pose;
}

CharacterAnimation::Pose CharacterAnimation::Typing() const {
  Pose pose;
  pose.nod = -14.0f + 3.0f * std::sin(_typingPhase * 0.5f);
  pose.armLeft = 60.0f + 7.0f * std::sin(_typingPhase);
  pose.armRight = 60.0f + 7.0f * std::sin(_typingPhase + 3.1415927f);
  pose.lean = 8.0f;
  pose.lift = 0.008f * std::sin(_typingPhase * 2.0f);
  return pose;
}

CharacterAnimation::Pose CharacterAnimation::Angry() const {
  Pose pose;
  pose.armLeft = 155.0f + 12.0f * std::sin(_time * 21.0f);
  pose.armRight = 155.0f + 12.0f * std::sin(_time * 21.0f + 1.7f);
  pose.spread = 18.0f;
  pose.sway = 4.0f * std::sin(_time * 17.0f);
  pose.shake = 14.0f * std::sin(_time * 12.0f);
  pose.lean = -4.0f;
  return pose;
}

CharacterAnimation::Pose CharacterAnimation::Dancing() const {
  Pose pose;
  const float beat = _time * 6.0f;
  pose.lift = 0.18f + 0.22f * std::abs(std::sin(beat));
  pose.turn = 35.0f * std::sin(_time * 2.5f);
  pose.sway = 9.0f * std::sin(beat);
  pose.nod = -16.0f + 6.0f * std::sin(beat * 2.0f);
  pose.armLeft = 150.0f + 35.0f * std::sin(beat);
  pose.armRight = 150.0f - 35.0f * std::sin(beat);
  pose.spread = 28.0f;
  return pose;
}

void CharacterAnimation::Apply(const Pose& pose, float anger) {
  for (std::size_t index = 0; index < _rig.looks.size(); ++index) {
    CharacterRig::Look& look = _rig.looks[index];
    if (!look.object->ActiveSelf()) continue;
    look.object->SetLocalPosition({0.0f, CharacterRig::HipHeight + pose.lift, 0.0f});
    look.object->SetLocalRotation(LookPoser::Euler(pose.lean, pose.turn, pose.sway));
    _posers[index]->Hold(pose, anger);
    look.model->PoseLater();
  }
}

}  // namespace officescene
