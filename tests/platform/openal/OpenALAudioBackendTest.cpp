/*
 * Checks the OpenAL backend in two ways: first on the machine's default device, where either
 * outcome is accepted, then on a loopback device whose mixed samples the tests pull and measure.
 * In the loopback tests time passes only as samples are rendered, so a clip is brought to its end
 * by rendering past it, not by sleeping.
 */
#include "platform/openal/OpenALAudioBackend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int kRate = 8000;

// A 440 Hz sine of seconds * kRate samples. 0.05 s gives 400 samples holding 22 whole periods, so
// a looped tone joins its own start without a jump.
std::shared_ptr<const engine::AudioClip> Tone(float seconds, float amplitude) {
  std::vector<float> samples(static_cast<std::size_t>(seconds * kRate));
  for (std::size_t i = 0; i < samples.size(); ++i)
    samples[i] = amplitude * std::sin(6.2831853f * 440.0f * static_cast<float>(i) / kRate);
  return std::make_shared<const engine::AudioClip>("tone", kRate, std::move(samples));
}

float Peak(const std::vector<float>& samples) {
  float peak = 0.0f;
  for (const float sample : samples) peak = std::max(peak, std::fabs(sample));
  return peak;
}

// Whatever the machine, opening the default device either works quietly or
// fails with one line, and the caller carries on.
TEST(OpenALAudioBackendTest, TheDefaultDeviceOpensOrSaysSoOnce) {
  engine::CapturedLog log;
  const auto backend = platform::OpenALAudioBackend::Open(log);
  if (backend) {
    EXPECT_TRUE(log.Lines().empty());
  } else {
    EXPECT_EQ(log.Texts(),
              std::vector<std::string>{"No audio device could be opened; the game plays on without sound"});
  }
}

class LoopbackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    backend = platform::OpenALAudioBackend::OpenLoopback(log, kRate);
    // Skipping in SetUp also keeps the test body from running, so the bodies can use backend
    // without a null check.
    if (!backend) GTEST_SKIP() << "no ALC_SOFT_loopback here";
  }
  std::vector<float> Render(float seconds) {
    std::vector<float> out(static_cast<std::size_t>(seconds * kRate));
    backend->RenderLoopback(out);
    return out;
  }
  // Declared before backend and so destroyed after it: the backend was opened with this log.
  engine::CapturedLog log;
  std::unique_ptr<platform::OpenALAudioBackend> backend;
};

TEST_F(LoopbackTest, OneShotsMixAtTheirVolumeAndStop) {
  const auto tone = Tone(0.5f, 0.25f);
  EXPECT_LT(Peak(Render(0.05f)), 1e-6f);  // nothing plays yet

  const engine::VoiceId first = backend->Play(tone, 1.0f, false);
  ASSERT_NE(first, 0u);
  const float alone = Peak(Render(0.1f));
  EXPECT_GT(alone, 0.1f);
  const engine::VoiceId second = backend->Play(tone, 1.0f, false);
  EXPECT_NE(second, first);
  EXPECT_TRUE(backend->IsPlaying(first));
  EXPECT_TRUE(backend->IsPlaying(second));
  // The second voice starts after 0.1 s, which is 44 whole periods, so the two sines are in step
  // and their peaks add up instead of cancelling.
  EXPECT_GT(Peak(Render(0.1f)), alone * 1.2f);  // both sound together

  backend->SetVolume(first, 0.0f);
  backend->SetVolume(second, 0.0f);
  Render(0.02f);  // let the gain settle
  EXPECT_LT(Peak(Render(0.05f)), 1e-3f);

  backend->Stop(first);
  EXPECT_FALSE(backend->IsPlaying(first));
  EXPECT_TRUE(backend->IsPlaying(second));
  // The second voice is 0.1 + 0.02 + 0.05 = 0.17 s into its 0.5 s clip, so another 0.5 s takes it
  // past the end. It is silent but still moves on.
  Render(0.5f);  // the rest of the clip
  EXPECT_FALSE(backend->IsPlaying(second));
}

TEST_F(LoopbackTest, LoopsKeepGoingAndABusyPoolGivesUpTheOldestOneShot) {
  const auto music = Tone(0.05f, 0.25f);
  const engine::VoiceId loop = backend->Play(music, 1.0f, true);
  // Four times the length of the clip, so only a looping voice can still be playing.
  Render(0.2f);
  EXPECT_TRUE(backend->IsPlaying(loop));

  const auto tone = Tone(1.0f, 0.01f);
  std::vector<engine::VoiceId> shots;
  // The loop already holds a voice, so kVoiceCount one-shots ask for one more than is left.
  // Nothing is rendered in between, so none of them can end by itself.
  for (int i = 0; i < platform::OpenALAudioBackend::kVoiceCount; ++i) shots.push_back(backend->Play(tone, 1.0f, false));
  EXPECT_TRUE(std::none_of(shots.begin(), shots.end(), [](engine::VoiceId id) { return id == 0; }));
  EXPECT_TRUE(backend->IsPlaying(loop));
  EXPECT_FALSE(backend->IsPlaying(shots.front()));  // taken over by the newest
  EXPECT_TRUE(backend->IsPlaying(shots.back()));
}

}  // namespace
