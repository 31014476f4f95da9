#pragma once
#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>

#include "WorkingOffice.h"
#include "platform/posix/StoreDisk.h"

namespace bench {

// The system's disk under a store whose clock is the office's play time
// (its frames at 60 a second), so that the store replaces its file as
// often per hour of play as a player's game does, however fast the frames
// run; it counts the replacements of the store file.
class PlayClockDisk : public platform::StoreDisk {
 public:
  explicit PlayClockDisk(std::filesystem::path store) : _store(std::move(store)) {}

  // The office to take the time from, once it is built (until then, the
  // time of its first frame).
  void Follow(const WorkingOffice& office) { _office = &office; }
  std::uint64_t Replacements() const { return _replacements.load(); }

  std::chrono::steady_clock::time_point Now() const override {
    const std::uint64_t frames = _office ? _office->Frames() : 0;
    return std::chrono::steady_clock::time_point(std::chrono::microseconds(frames * 1'000'000 / 60));
  }
  int Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    const int result = StoreDisk::Rename(from, to);
    if (result == 0 && to == _store) ++_replacements;
    return result;
  }

 private:
  std::filesystem::path _store;
  const WorkingOffice* _office = nullptr;
  std::atomic<std::uint64_t> _replacements{0};
};

}  // namespace bench
