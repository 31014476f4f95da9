/*
 * Checks what an audio source asks of its backend: which voices start, loop, change volume or
 * stop, and when clip buffers are made and deleted. RecordingBackend plays nothing and keeps each
 * voice in a map that the tests inspect. Voices are numbered from 1 in the order they start, and
 * the tests use those numbers directly.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/Scene.h"

namespace {

// Keeps every voice it is asked to play; a test ends voices by hand, as the
// end of a clip would.
class RecordingBackend : public engine::AudioBackend {
 public:
  struct Voice {
    engine::AudioBufferId buffer;
    float volume;
    bool loop;
    bool playing;
  };
  std::map<engine::VoiceId, Voice> voices;
  int buffersCreated = 0;
  int buffersDeleted = 0;

  // Marks the voice as over but keeps its entry, so its last volume can still be read. at() throws
  // on an unknown number instead of adding a voice.
  void Finish(engine::VoiceId voice) { voices.at(voice).playing = false; }
  int Playing() const {
    int count = 0;
    for (const auto& [id, voice] : voices) count += voice.playing ? 1 : 0;
    return count;
  }
  void Stop(engine::VoiceId voice) override {
    // Looked up first because operator[] would add an entry for an unknown voice and upset the
    // numbering.
    if (voices.count(voice)) voices[voice].playing = false;
  }
  void SetVolume(engine::VoiceId voice, float volume) override {
    if (voices.count(voice)) voices[voice].volume = volume;
  }
  bool IsPlaying(engine::VoiceId voice) const override {
    const auto found = voices.find(voice);
    return found != voices.end() && found->second.playing;
  }

 protected:
  engine::AudioBufferId CreateBuffer(const engine::AudioClip&) override { return ++buffersCreated; }
  void DeleteBuffer(engine::AudioBufferId) override { ++buffersDeleted; }
  engine::VoiceId PlayBuffer(engine::AudioBufferId buffer, float volume, bool loop) override {
    // Entries are never erased, so the size plus one is always a new number.
    const engine::VoiceId id = voices.size() + 1;
    voices[id] = {buffer, volume, loop, true};
    return id;
  }
};

// Each call makes a separate clip object, even for a name used before.
std::shared_ptr<const engine::AudioClip> Clip(const std::string& name) {
  return std::make_shared<const engine::AudioClip>(name, 44100, std::vector<float>(100, 0.5f));
}

class AudioSourceTest : public ::testing::Test {
 protected:
  AudioSourceTest() {
    scene.SetAudioBackend(&backend);
    source = &scene.CreateObject("sfx").AddComponent<engine::AudioSource>();
  }
  // Declared before the scene and so destroyed after it, because the scene is given a plain
  // pointer to the backend.
  RecordingBackend backend;
  engine::CapturedLog log;
  engine::Scene scene{log};
  engine::AudioSource* source;
  std::shared_ptr<const engine::AudioClip> click = Clip("click");
  std::shared_ptr<const engine::AudioClip> coin = Clip("coin");
};

TEST_F(AudioSourceTest, OneShotsOverlapAndStopCutsThemAll) {
  source->PlayOneShot(click);
  source->PlayOneShot(coin);
  source->PlayOneShot(click);
  EXPECT_EQ(backend.Playing(), 3);
  EXPECT_EQ(backend.buffersCreated, 2);  // one buffer per clip, reused
  // Voices 1 and 3 are the two clicks.
  EXPECT_EQ(backend.voices[1].buffer, backend.voices[3].buffer);
  EXPECT_TRUE(source->IsPlaying());

  source->Stop();
  EXPECT_EQ(backend.Playing(), 0);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, VolumeAndMuteApplyToWhatPlaysAndWhatComes) {
  source->PlayOneShot(click);
  source->PlayOneShot(coin);
  backend.Finish(1);
  source->SetVolume(0.0f);
  EXPECT_FLOAT_EQ(backend.voices[1].volume, 1.0f);  // already over: left alone
  EXPECT_FLOAT_EQ(backend.voices[2].volume, 0.0f);
  source->PlayOneShot(click);  // still played, silently
  EXPECT_FLOAT_EQ(backend.voices[3].volume, 0.0f);
  // Voice 1 was finished by hand. Voices 2 and 3 go on at volume 0, since silence does not end a
  // voice.
  EXPECT_EQ(backend.Playing(), 2);

  source->SetVolume(1.5f);
  // Volumes above 1 are cut to 1.
  EXPECT_FLOAT_EQ(source->Volume(), 1.0f);
  source->SetMute(true);
  EXPECT_FLOAT_EQ(backend.voices[3].volume, 0.0f);
  source->SetMute(false);
  // Unmuting brings back the volume set before, on a voice that is already playing.
  EXPECT_FLOAT_EQ(backend.voices[3].volume, 1.0f);
}

TEST_F(AudioSourceTest, PlayReplacesTheSourcesClipButNotItsOneShots) {
  auto music = Clip("music");
  source->PlayOneShot(click);
  source->Play(music, true);
  EXPECT_TRUE(backend.voices[2].loop);
  // Voice 1 is the click and voice 2 the first music. Playing again stops voice 2 and starts voice
  // 3, even for the same clip, and leaves the click alone.
  source->Play(music, true);
  EXPECT_FALSE(backend.voices[2].playing);
  EXPECT_TRUE(backend.voices[1].playing);
  EXPECT_TRUE(backend.voices[3].playing);
  source->SetVolume(0.0f);  // music muted, still running
  EXPECT_TRUE(backend.voices[3].playing);
  EXPECT_FLOAT_EQ(backend.voices[3].volume, 0.0f);
}

TEST_F(AudioSourceTest, DestroyingTheSourceStopsItsSound) {
  source->Play(Clip("music"), true);
  scene.Destroy(source->Object());
  // Destroy only marks the object; the sweep at the end of this frame ends the sound.
  scene.Tick(0.1f);
  EXPECT_EQ(backend.Playing(), 0);
}

TEST_F(AudioSourceTest, ABufferIsMadeAgainForANewClipAndNoClipIsAnError) {
  source->PlayOneShot(click);
  // Drops the test's only reference to the first clip. The new one has the same name but needs its
  // own buffer, so buffers belong to the clip object, not to its name.
  click = Clip("click");  // the old clip is gone, its buffer with it
  source->PlayOneShot(click);
  EXPECT_EQ(backend.buffersCreated, 2);
  EXPECT_EQ(backend.buffersDeleted, 1);

  source->PlayOneShot(nullptr);
  EXPECT_EQ(log.Texts(), std::vector<std::string>{"PlayOneShot on \"sfx\" was given no clip"});
  source->PlayOneShot(std::make_shared<const engine::AudioClip>("empty", 44100, std::vector<float>{}));
  // The two clicks are still the only voices: neither the missing clip nor the one without samples
  // started another.
  EXPECT_EQ(backend.voices.size(), 2u);
}

TEST(AudioSceneTest, AScenePlaysSilentlyUntilGivenABackend) {
  engine::CapturedLog log;
  engine::Scene scene(log);
  auto& source = scene.CreateObject("sfx").AddComponent<engine::AudioSource>();
  source.PlayOneShot(Clip("click"));
  // Without a backend the call is accepted, starts nothing and logs no error.
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
