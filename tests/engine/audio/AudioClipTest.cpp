#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

// A lazy clip tells its length without rendering, renders once however many
// threads ask at the same moment, and every one of them sees the same samples.
TEST(AudioClipTest, ALazyClipRendersOnceWhenFirstAskedFor) {
  std::atomic<int> made = 0;
  const engine::AudioClip clip("tone", 100, 50, [&made] {
    ++made;
    return std::vector<float>(50, 0.25f);
  });
  EXPECT_EQ(clip.SampleCount(), 50u);
  EXPECT_FLOAT_EQ(clip.LengthSeconds(), 0.5f);
  EXPECT_EQ(made, 0);

  std::vector<const float*> seen(4, nullptr);
  std::vector<std::thread> askers;
  for (std::size_t i = 0; i < seen.size(); ++i) askers.emplace_back([&, i] { seen[i] = clip.Samples().data(); });
  for (std::thread& asker : askers) asker.join();
  EXPECT_EQ(made, 1);
  for (const float* samples : seen) EXPECT_EQ(samples, clip.Samples().data());
  EXPECT_EQ(clip.Samples(), std::vector<float>(50, 0.25f));
}
