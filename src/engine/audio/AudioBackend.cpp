#include "engine/audio/AudioBackend.h"

namespace engine {

VoiceId AudioBackend::Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) {
  if (!clip || clip->SampleCount() == 0) return 0;
  const AudioBufferId buffer = BufferFor(clip);
  return buffer ? PlayBuffer(buffer, volume, loop) : 0;
}

AudioBufferId AudioBackend::BufferFor(const std::shared_ptr<const AudioClip>& clip) {
  const auto cached = _buffers.find(clip.get());
  if (cached != _buffers.end() && cached->second.clip.lock() == clip) return cached->second.buffer;
  // A new clip: first let go of the buffers of clips that are gone.
  for (auto it = _buffers.begin(); it != _buffers.end();) {
    if (it->second.clip.expired()) {
      DeleteBuffer(it->second.buffer);
      it = _buffers.erase(it);
    } else {
      ++it;
    }
  }
  const AudioBufferId buffer = CreateBufferFor(clip);
  if (buffer) _buffers[clip.get()] = {clip, buffer};
  return buffer;
}

}  // namespace engine
