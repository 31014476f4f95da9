#include "platform/sdl/PngFile.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
// Private to this file: the smoke tests link their own copy of the reader.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>

namespace platform {

bool WritePng(const std::string& path, const render::Image& image, engine::Log& log) {
  if (image.width <= 0 || image.height <= 0) {
    log.Error("deskwork: no frame was drawn, so there is no screenshot to write");
    return false;
  }
  // Four one-byte channels per pixel make a row width * 4 bytes: 540 pixels take 2160.
  if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4)) {
    log.Error("deskwork: cannot write the screenshot " + path);
    return false;
  }
  log.Info("deskwork: screenshot " + path + " (" + std::to_string(image.width) + "x" + std::to_string(image.height) +
           ")");
  return true;
}

std::optional<render::Image> ReadPng(const std::filesystem::path& path, engine::Log& log) {
  render::Image image;
  stbi_uc* pixels = stbi_load(path.c_str(), &image.width, &image.height, nullptr, 4);
  if (!pixels) {
    log.Error("deskwork: cannot read the picture " + path.string() + " (" + stbi_failure_reason() + ")");
    return std::nullopt;
  }
  image.rgba.assign(pixels, pixels + static_cast<std::size_t>(image.width) * image.height * 4);
  stbi_image_free(pixels);
  return image;
}

}  // namespace platform
