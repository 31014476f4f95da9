#include "platform/sdl/DesktopFonts.h"

#include <string>

#include "platform/posix/FileBytes.h"

namespace platform {
namespace {

constexpr const char* kRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

bool Read(const char* path, std::vector<std::uint8_t>& bytes, engine::Log& log) {
  if (auto read = ReadFileBytes(path); read && !read->empty()) {
    bytes = std::move(*read);
    return true;
  }
  log.Error(std::string("deskwork: cannot read the font ") + path + " (the package fonts-dejavu-core has it)");
  return false;
}

}  // namespace

std::optional<DesktopFonts> DesktopFonts::Load(engine::Log& log) {
  DesktopFonts fonts;
  // The bold file is not tried once the regular one has failed, so one call logs at most one
  // missing font.
  if (!Read(kRegular, fonts.regular, log) || !Read(kBold, fonts.bold, log)) return std::nullopt;
  return fonts;
}

}  // namespace platform
