// deskwork-atlas: builds the renderer's font atlas from the two font files
// and writes it as one file (FontAtlasFile), for the programs to load
// instead of computing the fields each time they start (on a player's phone
// that work is most of the wait for the first frame). Every build runs it:
// the desktop build natively, the browser build under node:
//     deskwork-atlas REGULAR.ttf BOLD.ttf OUTPUT
// Exit status 0 when written, 1 when a font cannot be read or the output
// cannot be written, 2 for a wrong command line.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "render/FontAtlas.h"
#include "render/FontAtlasFile.h"

namespace {

std::vector<std::uint8_t> ReadFile(const char* path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fputs("usage: deskwork-atlas REGULAR.ttf BOLD.ttf OUTPUT\n", stderr);
    return 2;
  }
  engine::Log log([](engine::LogLevel, std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
  });
  const auto atlas = render::FontAtlas::Build(log, ReadFile(argv[1]), ReadFile(argv[2]));
  if (!atlas) return 1;
  const std::vector<std::uint8_t> bytes = render::FontAtlasFile::Write(*atlas);
  std::ofstream out(argv[3], std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out.flush()) {
    std::fprintf(stderr, "deskwork-atlas: cannot write %s\n", argv[3]);
    return 1;
  }
  return 0;
}
