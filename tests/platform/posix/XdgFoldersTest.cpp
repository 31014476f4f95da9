#include "platform/posix/XdgFolders.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

namespace {

// Sets an environment variable for the test's length.
class Variable {
 public:
  Variable(const char* name, const char* value) : _name(name) {
    if (const char* old = std::getenv(name)) _old = old;
    ::setenv(name, value, 1);
  }
  ~Variable() { _old ? static_cast<void>(::setenv(_name, _old->c_str(), 1)) : static_cast<void>(::unsetenv(_name)); }

 private:
  const char* _name;
  std::optional<std::string> _old;
};

TEST(XdgFoldersTest, AnAbsoluteBaseFolderIsUsedAndARelativeOneIgnored) {
  const Variable home("HOME", "/home/player");
  {
    const Variable data("XDG_DATA_HOME", "/data"), state("XDG_STATE_HOME", "/state");
    EXPECT_EQ(platform::XdgFolders::Data(), "/data/deskwork");
    EXPECT_EQ(platform::XdgFolders::State(), "/state/deskwork");
  }
  const Variable data("XDG_DATA_HOME", "data"), state("XDG_STATE_HOME", "");
  EXPECT_EQ(platform::XdgFolders::Data(), "/home/player/.local/share/deskwork");
  EXPECT_EQ(platform::XdgFolders::State(), "/home/player/.local/state/deskwork");
}

}  // namespace
