#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Log.h"

namespace platform {

// The DejaVu Sans files the renderer builds its text from.
struct DesktopFonts {
  std::vector<std::uint8_t> regular;
  std::vector<std::uint8_t> bold;

  // Reads them from the system's font folder; logs which one is missing.
  static std::optional<DesktopFonts> Load(engine::Log& log);
};

}  // namespace platform
