#pragma once
#include <stdlib.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

// A fresh folder of its own for one test, benchmark or fuzzing run, removed
// with everything in it when the object goes, also when a failed assertion
// ends the test early. Its name is unique, so that the same tests of another
// checkout, run on this machine at the same time, never share one.
class TemporaryFolder {
 public:
  enum class Place {
    Disk,      // under the system's temporary folder
    InMemory,  // under /dev/shm where there is one: for runs that sync thousands of files
  };

  explicit TemporaryFolder(Place place = Place::Disk) {
    const std::filesystem::path shm = "/dev/shm";
    const std::filesystem::path base =
        place == Place::InMemory && std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path();
    std::string pattern = (base / "deskwork-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
      throw std::filesystem::filesystem_error("no temporary folder", base,
                                              std::error_code(errno, std::generic_category()));
    _path = pattern;
  }
  ~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& Path() const { return _path; }

  static std::string Contents(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
  }

 private:
  std::filesystem::path _path;
};
