#include "game/presentation/MusicLoop.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/audio/AudioSource.h"

void MusicLoop::Start() {
  engine::AudioSource* source = Object().GetComponent<engine::AudioSource>();
  if (!source) {
    GetLog().Error("The music object \"" + Object().Name() + "\" has no audio source; no music plays");
    return;
  }
  source->Play(_clip, true);
}
