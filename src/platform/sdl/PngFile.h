#pragma once
#include <string>

#include "engine/Log.h"
#include "render/Renderer.h"

namespace platform {

// Writes a captured frame as a PNG file; logs and returns false on failure.
bool WritePng(const std::string& path, const render::Image& image, engine::Log& log);

}  // namespace platform
