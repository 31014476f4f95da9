#include "engine/audio/DeferredAudioBackend.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// The device: keeps every voice it plays (by clip name) and how often it loaded a clip.
class DeviceBackend : public engine::AudioBackend {
 public:
  struct Voice {
    std::string clip;
    float volume;
    bool loop;
    bool playing;
  };
  std::map<engine::VoiceId, Voice> voices;
  std::map<engine::AudioBufferId, std::string> buffers;

  void Stop(engine::VoiceId voice) override { voices.at(voice).playing = false; }
  void SetVolume(engine::VoiceId voice, float volume) override { voices.at(voice).volume = volume; }
  bool IsPlaying(engine::VoiceId voice) const override { return voices.at(voice).playing; }

 protected:
  engine::AudioBufferId CreateBuffer(const engine::AudioClip& clip) override {
    buffers[buffers.size() + 1] = clip.Name();
    return buffers.size();
  }
  void DeleteBuffer(engine::AudioBufferId buffer) override { buffers.erase(buffer); }
  engine::VoiceId PlayBuffer(engine::AudioBufferId buffer, float volume, bool loop) override {
    // Numbered from 100, so that a voice id passed through untranslated shows.
    const engine::VoiceId id = 100 + voices.size();
    voices[id] = {buffers.at(buffer), volume, loop, true};
    return id;
  }
};

std::shared_ptr<const engine::AudioClip> Clip(const std::string& name) {
  return std::make_shared<const engine::AudioClip>(name, 44100, std::vector<float>(100, 0.5f));
}

class DeferredAudioBackendTest : public ::testing::Test {
 protected:
  engine::DeferredAudioBackend deferred{[this] {
    ++opened;
    auto made = std::make_unique<DeviceBackend>();
    device = made.get();
    return made;
  }};
  DeviceBackend* device = nullptr;
  int opened = 0;
  std::shared_ptr<const engine::AudioClip> music = Clip("music");
  std::shared_ptr<const engine::AudioClip> click = Clip("click");
};

}  // namespace

TEST_F(DeferredAudioBackendTest, WhatIsStillPlayingWhenTheDeviceOpensStartsOnItAtItsLatestVolume) {
  const engine::VoiceId tune = deferred.Play(music, 1.0f, true);
  const engine::VoiceId cut = deferred.Play(click, 1.0f, false);
  const engine::VoiceId quiet = deferred.Play(click, 1.0f, false);
  ASSERT_NE(tune, 0u);
  EXPECT_TRUE(deferred.IsPlaying(tune));
  deferred.Stop(cut);
  deferred.SetVolume(tune, 0.0f);
  deferred.SetVolume(quiet, 0.5f);
  EXPECT_FALSE(deferred.IsPlaying(cut));
  EXPECT_EQ(opened, 0);

  deferred.Open();
  deferred.Open();
  ASSERT_EQ(opened, 1);
  ASSERT_EQ(device->voices.size(), 2u);
  const DeviceBackend::Voice& first = device->voices.begin()->second;
  const DeviceBackend::Voice& second = std::next(device->voices.begin())->second;
  EXPECT_EQ(first.clip, "music");
  EXPECT_TRUE(first.loop);
  EXPECT_EQ(first.volume, 0.0f);
  EXPECT_EQ(second.clip, "click");
  EXPECT_EQ(second.volume, 0.5f);
  // The clip played twice was loaded once.
  EXPECT_EQ(device->buffers.size(), 2u);

  // The voices handed out before keep naming theirs.
  deferred.SetVolume(tune, 1.0f);
  EXPECT_EQ(first.volume, 1.0f);
  deferred.Stop(tune);
  EXPECT_FALSE(first.playing);
  EXPECT_FALSE(deferred.IsPlaying(tune));
  EXPECT_TRUE(deferred.IsPlaying(quiet));
}

TEST_F(DeferredAudioBackendTest, OnceOpenEveryPlayGoesToTheDeviceAndItsEndIsSeen) {
  deferred.Open();
  const engine::VoiceId first = deferred.Play(click, 1.0f, false);
  const engine::VoiceId second = deferred.Play(click, 0.25f, false);
  ASSERT_NE(first, second);
  ASSERT_EQ(device->voices.size(), 2u);
  EXPECT_EQ(device->voices.rbegin()->second.volume, 0.25f);
  device->voices.begin()->second.playing = false;  // the clip came to its end
  EXPECT_FALSE(deferred.IsPlaying(first));
  EXPECT_TRUE(deferred.IsPlaying(second));
  // Effects played by the hundred, long finished, leave nothing to trip over.
  for (int i = 0; i < 300; ++i) {
    const engine::VoiceId voice = deferred.Play(click, 1.0f, false);
    ASSERT_TRUE(deferred.IsPlaying(voice));
    device->voices.rbegin()->second.playing = false;
  }
  EXPECT_TRUE(deferred.IsPlaying(second));
}

TEST(DeferredAudioBackendWithoutDevice, StaysSilentWhenNoDeviceOpens) {
  engine::DeferredAudioBackend deferred{[] { return std::unique_ptr<engine::AudioBackend>(); }};
  const auto music = Clip("music");
  const engine::VoiceId tune = deferred.Play(music, 1.0f, true);
  deferred.Open();
  EXPECT_FALSE(deferred.IsPlaying(tune));
  deferred.Stop(tune);
  deferred.SetVolume(tune, 0.5f);
  EXPECT_EQ(deferred.Play(music, 1.0f, true), 0u);
}
