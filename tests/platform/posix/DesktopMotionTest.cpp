#include "platform/posix/DesktopMotion.h"

#include <gtest/gtest.h>

namespace {

TEST(DesktopMotionTest, OnlyTheSettingsGroupsAnimationsOffAsksForLessMotion) {
  struct Case {
    const char* text;
    bool off;
  };
  const Case cases[] = {
      {"", false},
      {"[Settings]\ngtk-enable-animations=false\n", true},
      {"[Settings]\r\n  gtk-enable-animations = 0\r\n", true},
      {"[Settings]\ngtk-enable-animations=true\n", false},
      {"[Settings]\ngtk-theme-name=Adwaita\n", false},
      {"[Other]\ngtk-enable-animations=false\n[Settings]\n", false},
      {"[Settings]\ngtk-enable-animations=false\ngtk-enable-animations=true", false},  // the last one counts
      {"[Settings]\ngtk-enable-animations-x=false\n", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(platform::DesktopMotion::AnimationsOff(c.text), c.off);
  }
}

}  // namespace
