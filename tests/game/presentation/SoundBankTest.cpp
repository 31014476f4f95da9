#include "game/presentation/SoundBank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "game/presentation/SoundManager.h"

namespace {

using Clip = std::shared_ptr<const engine::AudioClip>;

// The first call does the synthesis and later calls return the same constant bank, so no test can
// change what another one measures.
const SoundBank& Bank() {
  static const SoundBank bank = SoundBank::Synthesize();
  return bank;
}

float Peak(const engine::AudioClip& clip) {
  float peak = 0.0f;
  for (const float sample : clip.Samples()) peak = std::max(peak, std::abs(sample));
  return peak;
}

// Squares are summed in double: a clip of 15 seconds at 44100 Hz has 661500 samples, and a float
// total would lose the small ones. A clip without samples gives 0/0, and NaN fails the loudness
// check.
float Rms(const engine::AudioClip& clip) {
  double sum = 0.0;
  for (const float sample : clip.Samples()) sum += static_cast<double>(sample) * sample;
  return static_cast<float>(std::sqrt(sum / static_cast<double>(clip.Samples().size())));
}

// The largest jump from one sample to the next.
float LargestStep(const engine::AudioClip& clip) {
  float step = 0.0f;
  const auto& samples = clip.Samples();
  for (std::size_t i = 1; i < samples.size(); ++i) step = std::max(step, std::abs(samples[i] - samples[i - 1]));
  return step;
}

}  // namespace

TEST(SoundBankTest, EveryClipIsAudibleBoundedAndFarFromClipping) {
  const SoundBank& bank = Bank();
  const std::pair<Clip, float> clips[] = {
      // with the longest it may last
      {bank.AssignTask, 1.0f},    {bank.FinishTask, 1.5f}, {bank.UpgradeEmployee, 2.0f},
      {bank.UpgradeOffice, 2.0f}, {bank.Coin, 1.0f},       {bank.Click, 0.2f},
      {bank.Error, 1.0f},         {bank.Dance, 4.0f},      {bank.Music, 15.0f}};
  for (const auto& [clip, longest] : clips) {
    ASSERT_TRUE(clip);
    SCOPED_TRACE(clip->Name());
    EXPECT_EQ(clip->SampleRate(), 44100);
    EXPECT_GT(clip->LengthSeconds(), 0.03f);
    EXPECT_LE(clip->LengthSeconds(), longest);
    EXPECT_TRUE(std::all_of(clip->Samples().begin(), clip->Samples().end(), [](float s) { return std::isfinite(s); }));
    EXPECT_LE(Peak(*clip), 0.5f + 1e-6f);
    EXPECT_GT(Rms(*clip), 0.02f);
    // No sudden edges: the steepest step is a small part of the range.
    EXPECT_LT(LargestStep(*clip), 0.25f);
  }
  EXPECT_GE(bank.Music->LengthSeconds(), 3.0f);
}

TEST(SoundBankTest, EffectsStartAndEndInSilence) {
  const SoundBank& bank = Bank();
  for (const Clip& clip : {bank.AssignTask, bank.FinishTask, bank.UpgradeEmployee, bank.UpgradeOffice, bank.Coin,
                           bank.Click, bank.Error, bank.Dance}) {
    SCOPED_TRACE(clip->Name());
    EXPECT_EQ(clip->Samples().front(), 0.0f);
    EXPECT_LT(std::abs(clip->Samples().back()), 1e-3f);
  }
}

TEST(SoundBankTest, TheMusicLoopsWithoutASeam) {
  const engine::AudioClip& music = *Bank().Music;
  const auto& samples = music.Samples();
  // Across the wrap the wave moves no more than it does anywhere inside.
  EXPECT_LE(std::abs(samples.front() - samples.back()), LargestStep(music));
  // And the sound carries on over it rather than fading to silence there.
  const std::size_t hundredth = samples.size() / 100;
  // One sample may happen to cross zero, so the loudest within a hundredth of the clip at either
  // end counts. For 3 seconds that is 1323 samples, or 30 ms.
  float edges = 0.0f;
  for (std::size_t i = 0; i < hundredth; ++i)
    edges = std::max({edges, std::abs(samples[i]), std::abs(samples[samples.size() - 1 - i])});
  EXPECT_GT(edges, 0.05f);
}

TEST(SoundBankTest, TheSoundComponentGetsOneClipPerEffect) {
  const SoundBank& bank = Bank();
  SoundManager sound;
  bank.AssignTo(sound);
  EXPECT_EQ(sound._assignTaskClip, bank.AssignTask);
  EXPECT_EQ(sound._finishTaskClip, bank.FinishTask);
  EXPECT_EQ(sound._upgradeEmployeeClip, bank.UpgradeEmployee);
  EXPECT_EQ(sound._upgradeOfficeClip, bank.UpgradeOffice);
  EXPECT_EQ(sound._coinClip, bank.Coin);
  EXPECT_EQ(sound._clickClip, bank.Click);
  EXPECT_EQ(sound._errorClip, bank.Error);
  EXPECT_EQ(sound._danceEffect, bank.Dance);
}
