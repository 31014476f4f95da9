// Feeds arbitrary bytes to the load-and-write path of deskwork-save and
// checks what must hold for every input: no crash or sanitizer report; an
// unreadable input gives exactly the two log lines and the fresh profile's
// document; a readable one gives a document no larger than a few times the
// input (or than a full office's save) that loads again, silently, to the
// same text.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/LocalClock.h"
#include "engine/Log.h"
#include "game/domain/Profile.h"
#include "game/storage/ProfileJsonReader.h"
#include "game/storage/ProfileJsonWriter.h"
#include "game/storage/ProfileStorage.h"
#include "game/storage/SaveDocumentNormalizer.h"

namespace {

void Require(bool condition, const char* what, std::string_view detail) {
  if (condition) return;
  std::fprintf(stderr, "%s\n%.*s\n", what, static_cast<int>(detail.size()), detail.data());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A zone with an odd offset west of UTC, so that stored offsets are converted.
  static engine::ManualClock clock(*engine::DateTime::FromParts(2024, 5, 1, 12, 0, 0, 0, engine::DateTimeKind::Local),
                                   -90);
  static const std::string fresh = ProfileJsonWriter::Write(Profile());
  const std::string_view input(reinterpret_cast<const char*>(data), size);

  engine::CapturedLog log;
  const SaveDocumentNormalizer::Result first = SaveDocumentNormalizer::Normalize(input, clock, log);
  if (!first.loaded) {
    Require(first.document == fresh, "an unreadable document did not give the fresh profile", first.document);
    Require(log.Lines().size() == 2 &&
                log.Lines()[1] == engine::LogLine{engine::LogLevel::Error, ProfileStorage::UnreadableError},
            "an unreadable document did not give the two log lines", input);
    if (size <= ProfileJsonReader::MaxDocumentBytes)
      Require(log.Lines()[0] == engine::LogLine{engine::LogLevel::Info, std::string(input)},
              "an unreadable document was not logged as it stands", input);
    return 0;
  }
  // Nine desks of employees, each with a task and the longest numbers, come
  // to some 10 KB: nothing in the input can make the game write more.
  constexpr std::size_t largestSave = 16 * 1024;
  Require(first.document.size() <= std::max(3 * size, largestSave), "the written document grew past its input",
          first.document);
  for (const engine::LogLine& line : log.Lines())
    Require(line.level == engine::LogLevel::Info, "a readable document logged an error", line.text);

  engine::CapturedLog secondLog;
  const SaveDocumentNormalizer::Result second = SaveDocumentNormalizer::Normalize(first.document, clock, secondLog);
  Require(second.loaded, "the written document does not load again", first.document);
  Require(second.document == first.document, "loading the written document changes it", first.document);
  Require(secondLog.Lines().empty(), "the written document needed a repair", first.document);
  return 0;
}
