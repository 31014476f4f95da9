#pragma once
#include <map>
#include <string>

#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/animation/AnimationClip.h"

namespace engine {

// Plays named clips on its own object, one at a time. Playing a clip starts
// it from the beginning, also when it is already playing; at the end (or on
// Stop) the object has the scale it had when the clip first started, and its
// position has lost the clip's offset (the offset is added as a change, so
// other code may move the object meanwhile). Clips advance in LateUpdate on
// game time.
class AnimationPlayer : public Component {
 public:
  void AddClip(const std::string& name, AnimationClip clip);
  bool HasClip(const std::string& name) const { return _clips.count(name) != 0; }

  // Logs an error line and does nothing for a clip it does not have.
  void Play(const std::string& name);
  void Stop();
  bool IsPlaying() const { return _playing != nullptr; }
  bool IsPlaying(const std::string& name) const { return _playing && _playingName == name; }

 protected:
  void LateUpdate() override;

 private:
  void Apply(const ClipPose& pose);

  std::map<std::string, AnimationClip> _clips;
  const AnimationClip* _playing = nullptr;
  std::string _playingName;
  float _time = 0.0f;
  glm::vec3 _restScale{1.0f};
  glm::vec3 _appliedOffset{0.0f};
};

}  // namespace engine
