#include "platform/posix/DocumentsFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

#include "TemporaryFolder.h"

namespace {

// A home folder of its own, with the environment a test gives it.
class DocumentsFolderTest : public testing::Test {
 protected:
  DocumentsFolderTest() { _variables["HOME"] = _home.string(); }

  std::filesystem::path Folder(const std::string& relative) {
    std::filesystem::create_directories(_home / relative);
    return _home / relative;
  }
  void UserDirs(const std::string& line) {
    std::filesystem::create_directories(_home / ".config");
    std::ofstream(_home / ".config" / "user-dirs.dirs") << "# written by xdg-user-dirs-update\n"
                                                        << "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                                                        << line << "\n";
  }
  std::filesystem::path Find() const {
    return platform::DocumentsFolder::Find([this](const char* name) -> const char* {
      const auto it = _variables.find(name);
      return it == _variables.end() ? nullptr : it->second.c_str();
    });
  }

  TemporaryFolder _folder;
  const std::filesystem::path _home = _folder.Path();
  std::map<std::string, std::string> _variables;
};

}  // namespace

TEST_F(DocumentsFolderTest, TheUserDirsEntryComesFirstThenTheVariableThenDocumentsThenHome) {
  EXPECT_EQ(Find(), _home);  // nothing configured, no Documents

  const std::filesystem::path documents = Folder("Documents");
  EXPECT_EQ(Find(), documents);

  const std::filesystem::path variable = Folder("FromVariable");
  _variables["XDG_DOCUMENTS_DIR"] = variable.string();
  EXPECT_EQ(Find(), variable);

  const std::filesystem::path configured = Folder("Dokumente");
  UserDirs("XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"");
  EXPECT_EQ(Find(), configured);
}

TEST_F(DocumentsFolderTest, AConfiguredFolderThatIsNotThereIsPassedOver) {
  const std::filesystem::path documents = Folder("Documents");
  UserDirs("XDG_DOCUMENTS_DIR=\"$HOME/Gone\"");
  _variables["XDG_DOCUMENTS_DIR"] = (_home / "AlsoGone").string();
  EXPECT_EQ(Find(), documents);
}

TEST_F(DocumentsFolderTest, UserDirsIsReadNotRunAndItsConfigFolderFollowsTheVariable) {
  const std::filesystem::path documents = Folder("Documents");
  // A line that a shell would expand is not a path here.
  UserDirs("XDG_DOCUMENTS_DIR=\"$(echo /tmp)\"");
  EXPECT_EQ(Find(), documents);

  const std::filesystem::path config = Folder("elsewhere");
  const std::filesystem::path absolute = Folder("absolute/docs");
  std::ofstream(config / "user-dirs.dirs") << "XDG_DOCUMENTS_DIR=\"" << absolute.string() << "\"\n";
  _variables["XDG_CONFIG_HOME"] = config.string();
  EXPECT_EQ(Find(), absolute);
}

// The XDG rules: a relative path in one of their variables is ignored.
TEST_F(DocumentsFolderTest, RelativeFoldersInTheVariablesArePassedOver) {
  const std::filesystem::path documents = Folder("Documents");
  Folder("relative");
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(_home);  // where the relative folder would be found
  _variables["XDG_DOCUMENTS_DIR"] = "relative";
  _variables["XDG_CONFIG_HOME"] = "relative";
  std::ofstream(_home / "relative" / "user-dirs.dirs")
      << "XDG_DOCUMENTS_DIR=\"" << (_home / "relative").string() << "\"\n";
  EXPECT_EQ(Find(), documents);
  std::filesystem::current_path(before);
}
