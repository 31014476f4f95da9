#include "game/presentation/MotionSetting.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/Log.h"
#include "engine/MemoryPreferencesStore.h"

namespace {

struct Case {
  std::optional<std::string> stored;
  bool device;
  bool reduced;
  bool complains;
};

TEST(MotionSettingTest, TheStoredSwitchDecidesOverTheDeviceAndAStrangeValueLeavesItToTheDevice) {
  const Case cases[] = {
      {std::nullopt, false, false, false}, {std::nullopt, true, true, false}, {"on", false, true, false},
      {"off", true, false, false},         {"yes", true, true, true},         {"", false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored.value_or("(none)") + (c.device ? ", device reduced" : ", device moving"));
    engine::MemoryPreferencesStore preferences;
    if (c.stored) preferences.SetString(MotionSetting::ReduceMotionKey, *c.stored);
    engine::CapturedLog log;
    EXPECT_EQ(MotionSetting::Reduced(preferences, c.device, log), c.reduced);
    EXPECT_EQ(log.Lines().size(), c.complains ? 1u : 0u);
  }
}

}  // namespace
