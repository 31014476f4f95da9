#pragma once
#include <memory>

#include "engine/Component.h"

namespace engine {
class AudioClip;
}

// The music channel's own set-up: when the scene starts, it plays its clip
// in a loop on the audio source of its object. The sound settings only ever
// change that source's volume, so the music runs on while it is switched off.
class MusicLoop : public engine::Component {
 public:
  // Scene data.
  std::shared_ptr<const engine::AudioClip> _clip;

 protected:
  void Start() override;
};
