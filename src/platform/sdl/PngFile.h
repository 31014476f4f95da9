#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "engine/Log.h"
#include "render/Renderer.h"

namespace platform {

// Writes a captured frame as a PNG file; logs and returns false on failure.
bool WritePng(const std::string& path, const render::Image& image, engine::Log& log);

// Reads a PNG file as 8-bit RGBA, rows from the top; logs and gives nothing
// when it cannot be read.
std::optional<render::Image> ReadPng(const std::filesystem::path& path, engine::Log& log);

}  // namespace platform
