#include "engine/animation/AnimationPlayer.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace engine {

void AnimationPlayer::AddClip(const std::string& name, AnimationClip clip) {
  // Replacing the playing clip would leave _playing dangling.
  if (IsPlaying(name)) Stop();
  _clips[name] = std::move(clip);
}

void AnimationPlayer::Play(const std::string& name) {
  const auto clip = _clips.find(name);
  if (clip == _clips.end()) {
    GetLog().Error("\"" + Object().Name() + "\" has no animation clip \"" + name + "\"");
    return;
  }
  // A restart keeps the scale from before the first start, not a mid-clip one.
  if (!_playing) _restScale = Object().LocalScale();
  _playing = &clip->second;
  _playingName = name;
  _time = 0.0f;
  SetLateUpdating(true);
}

void AnimationPlayer::Stop() {
  if (!_playing) return;
  _playing = nullptr;
  _playingName.clear();
  Apply(ClipPose{});
}

void AnimationPlayer::LateUpdate() {
  if (!_playing) {
    SetLateUpdating(false);  // until the next Play
    return;
  }
  _time += DeltaTime();
  if (_time >= _playing->duration || !_playing->sample) {
    Stop();
    return;
  }
  Apply(_playing->sample(std::clamp(_time / _playing->duration, 0.0f, 1.0f)));
}

void AnimationPlayer::Apply(const ClipPose& pose) {
  Object().SetLocalScale(_restScale * pose.scale);
  // Only the change in offset is added: going from 0.2 to 0.5 moves the object by 0.3.
  Object().SetLocalPosition(Object().LocalPosition() + (pose.offset - _appliedOffset));
  _appliedOffset = pose.offset;
}

}  // namespace engine
