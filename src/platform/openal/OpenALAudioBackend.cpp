#include "platform/openal/OpenALAudioBackend.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/openal/QuietDeviceProbing.h"

// OpenAL Soft's extensions: the loopback device, which the browser's OpenAL
// does not have.
#if __has_include(<AL/alext.h>)
#include <AL/alext.h>
#endif

namespace platform {

namespace {

constexpr char kNoDeviceLine[] = "No audio device could be opened; the game plays on without sound";

// Clamping first keeps loud samples from wrapping round: 2.0 becomes 32767, the same as 1.0, and
// -1.0 becomes -32767.
std::vector<std::int16_t> ToPcm16(const std::vector<float>& samples) {
  std::vector<std::int16_t> pcm(samples.size());
  std::transform(samples.begin(), samples.end(), pcm.begin(), [](float sample) {
    return static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
  });
  return pcm;
}

}  // namespace

std::unique_ptr<OpenALAudioBackend> OpenALAudioBackend::Open(engine::Log& log) {
  QuietDeviceProbing();
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) {
    log.Warning(kNoDeviceLine);
    return nullptr;
  }
  ALCcontext* context = alcCreateContext(device, nullptr);
  if (!context) {
    alcCloseDevice(device);
    log.Warning(kNoDeviceLine);
    return nullptr;
  }
  std::unique_ptr<OpenALAudioBackend> backend(new OpenALAudioBackend(device, context, nullptr));
  if (!backend->Start(log)) return nullptr;
  return backend;
}

std::unique_ptr<OpenALAudioBackend> OpenALAudioBackend::OpenLoopback(engine::Log& log, int sampleRate) {
#ifdef ALC_SOFT_loopback
  if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
    log.Info("OpenAL has no loopback device here; nothing to render into");
    return nullptr;
  }
  auto openLoopback =
      reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
  auto render = reinterpret_cast<RenderSamples>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
  ALCdevice* device = openLoopback ? openLoopback(nullptr) : nullptr;
  if (!device || !render) {
    if (device) alcCloseDevice(device);
    log.Info("The OpenAL loopback device could not be opened");
    return nullptr;
  }
  const ALCint attributes[] = {
      ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, sampleRate, 0};
  ALCcontext* context = alcCreateContext(device, attributes);
  if (!context) {
    alcCloseDevice(device);
    log.Info("The OpenAL loopback device does not mix mono float samples");
    return nullptr;
  }
  std::unique_ptr<OpenALAudioBackend> backend(new OpenALAudioBackend(device, context, render));
  if (!backend->Start(log)) return nullptr;
  return backend;
#else
  static_cast<void>(sampleRate);
  log.Info("OpenAL has no loopback device here; nothing to render into");
  return nullptr;
#endif
}

OpenALAudioBackend::OpenALAudioBackend(ALCdevice* device, ALCcontext* context, RenderSamples render)
    : _device(device), _context(context), _render(render) {}

bool OpenALAudioBackend::Start(engine::Log& log) {
  alcMakeContextCurrent(_context);
  // Asked by name: the browser's OpenAL has the extension but not its header.
  if (alIsExtensionPresent("AL_EXT_float32") == AL_TRUE) _floatFormat = alGetEnumValue("AL_FORMAT_MONO_FLOAT32");
  for (int i = 0; i < kVoiceCount; ++i) {
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) break;  // the device has fewer sources; use what there is
    // Not positioned: heard centred at its own gain, wherever the listener is.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
    _voices.push_back({source, 0, false});
  }
  if (_voices.empty()) {
    log.Warning(kNoDeviceLine);
    return false;
  }
  return true;
}

// Sources go before buffers, because a buffer attached to a source cannot be deleted. The context
// must stop being current before it is destroyed, and the device can only be closed once it has no
// contexts.
OpenALAudioBackend::~OpenALAudioBackend() {
  alcMakeContextCurrent(_context);
  for (const Voice& voice : _voices) {
    alSourceStop(voice.source);
    alDeleteSources(1, &voice.source);
  }
  if (!_buffers.empty()) alDeleteBuffers(static_cast<ALsizei>(_buffers.size()), _buffers.data());
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(_context);
  alcCloseDevice(_device);
}

void OpenALAudioBackend::RenderLoopback(std::span<float> out) {
  if (!_render || out.empty()) return;
  // The function counts sample frames; in mono a frame is one float, so the span's length fits as
  // it is.
  _render(_device, out.data(), static_cast<ALCsizei>(out.size()));
}

engine::AudioBufferId OpenALAudioBackend::CreateBuffer(const engine::AudioClip& clip) {
  if (clip.SampleRate() <= 0) return 0;
  // OpenAL holds on to an error until it is read. Clearing it here makes the checks below speak
  // only of this upload.
  alGetError();
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  if (alGetError() != AL_NO_ERROR) return 0;
  const std::vector<float>& samples = clip.Samples();
  if (_floatFormat != 0) {
    // The size is in bytes: 1000 samples take 4000 here and 2000 in the 16-bit branch, which
    // serves devices without the float extension.
    alBufferData(buffer, _floatFormat, samples.data(), static_cast<ALsizei>(samples.size() * sizeof(float)),
                 clip.SampleRate());
  } else {
    const std::vector<std::int16_t> pcm = ToPcm16(samples);
    alBufferData(buffer, AL_FORMAT_MONO16, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(std::int16_t)),
                 clip.SampleRate());
  }
  if (alGetError() != AL_NO_ERROR) {
    alDeleteBuffers(1, &buffer);
    return 0;
  }
  // Recorded so that the destructor can delete buffers the caller never did.
  _buffers.push_back(buffer);
  return buffer;
}

void OpenALAudioBackend::DeleteBuffer(engine::AudioBufferId buffer) {
  const auto id = static_cast<ALuint>(buffer);
  // A source still holding the buffer would keep it from being deleted.
  for (Voice& voice : _voices) {
    ALint attached = 0;
    alGetSourcei(voice.source, AL_BUFFER, &attached);
    if (static_cast<ALuint>(attached) == id) {
      alSourceStop(voice.source);
      alSourcei(voice.source, AL_BUFFER, 0);
      // The sound's id becomes invalid, and the voice is free for the next one.
      voice.id = 0;
    }
  }
  alDeleteBuffers(1, &id);
  std::erase(_buffers, id);
}

// A paused source or one that never started counts as not playing.
bool OpenALAudioBackend::SourcePlaying(ALuint source) const {
  ALint state = AL_STOPPED;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

// Takes the first voice that is free or has finished, otherwise the one-shot with the lowest id,
// which is the oldest since ids count up. With a loop as 4 and one-shots 7 and 9, voice 7 is cut
// off. Loops are never taken, so the result is null when all voices loop.
OpenALAudioBackend::Voice* OpenALAudioBackend::FreeVoice() {
  Voice* oldestOneShot = nullptr;
  for (Voice& voice : _voices) {
    // A sound that ends by itself keeps its id, so the source has to be asked as well.
    if (voice.id == 0 || !SourcePlaying(voice.source)) return &voice;
    if (!voice.looping && (!oldestOneShot || voice.id < oldestOneShot->id)) oldestOneShot = &voice;
  }
  return oldestOneShot;
}

engine::VoiceId OpenALAudioBackend::PlayBuffer(engine::AudioBufferId buffer, float volume, bool loop) {
  Voice* voice = FreeVoice();
  if (!voice) return 0;
  // The buffer of a playing source cannot be changed, and the voice may have been taken from a
  // running sound.
  alSourceStop(voice->source);
  alSourcei(voice->source, AL_BUFFER, static_cast<ALint>(buffer));
  alSourcei(voice->source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
  // OpenAL refuses a negative gain, so it is raised to 0.
  alSourcef(voice->source, AL_GAIN, std::max(volume, 0.0f));
  alSourcePlay(voice->source);
  // The new id replaces the old: if voice 7 is reused as 10, a later Stop(7) finds nothing.
  voice->id = ++_lastVoiceId;
  voice->looping = loop;
  return voice->id;
}

int OpenALAudioBackend::VoiceIndex(engine::VoiceId id) const {
  // Free voices carry id 0, so a search for it would find one of them.
  if (id == 0) return -1;
  const auto found = std::find_if(_voices.begin(), _voices.end(), [id](const Voice& voice) { return voice.id == id; });
  return found == _voices.end() ? -1 : static_cast<int>(found - _voices.begin());
}

void OpenALAudioBackend::Stop(engine::VoiceId voice) {
  const int index = VoiceIndex(voice);
  if (index < 0) return;
  alSourceStop(_voices[static_cast<std::size_t>(index)].source);
  _voices[static_cast<std::size_t>(index)].id = 0;
}

void OpenALAudioBackend::SetVolume(engine::VoiceId voice, float volume) {
  const int index = VoiceIndex(voice);
  if (index >= 0) alSourcef(_voices[static_cast<std::size_t>(index)].source, AL_GAIN, std::max(volume, 0.0f));
}

bool OpenALAudioBackend::IsPlaying(engine::VoiceId voice) const {
  const int index = VoiceIndex(voice);
  // A finished sound may still be found by its id, but its source no longer plays, so the answer
  // is false.
  return index >= 0 && SourcePlaying(_voices[static_cast<std::size_t>(index)].source);
}

}  // namespace platform
