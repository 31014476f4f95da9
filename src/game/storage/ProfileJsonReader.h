#pragma once
#include <cstddef>
#include <memory>
#include <string_view>

#include "game/domain/Profile.h"

namespace engine {
class LocalClock;
}

// Reads a save document into a new Profile. Each key is applied in document
// order to the member of the same key in SaveMemberTable, or, failing that,
// of the same key ignoring letter case; keys the table does not read back and
// unknown keys are skipped without a look at their values. Arrays take the
// stored length. Shared records are not shared after loading: every nested
// object is new. A value that is not of its member's type (as the table
// tells them), or a document over MaxDocumentBytes, is a document we can't
// read.
class ProfileJsonReader {
 public:
  // The largest document read. A save the game writes is 6-8 KB; a larger
  // one is none of its saves, and would cost memory and time to read.
  static constexpr std::size_t MaxDocumentBytes = std::size_t{256} * 1024;

  // The profile, or nothing when the document can't be read. Offsets of
  // stored times are turned into the local time zone of `clock`.
  static std::unique_ptr<Profile> Read(std::string_view text, const engine::LocalClock& clock);
};
