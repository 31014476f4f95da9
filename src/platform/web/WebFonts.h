#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Log.h"

namespace platform {

// The DejaVu Sans files the renderer builds its text from, as the page
// fetched them before the program started (Module.fonts.regular and .bold,
// ArrayBuffers of the build's Latin-1 subsets).
struct WebFonts {
  std::vector<std::uint8_t> regular;
  std::vector<std::uint8_t> bold;

  // Logs which one is missing.
  static std::optional<WebFonts> Take(engine::Log& log);
};

}  // namespace platform
