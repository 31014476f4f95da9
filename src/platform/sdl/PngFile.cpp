/*
 * Encodes a captured frame as a PNG file through stb_image_write, whose function bodies the macro
 * below compiles into this unit.
 */
#include "platform/sdl/PngFile.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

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

}  // namespace platform
