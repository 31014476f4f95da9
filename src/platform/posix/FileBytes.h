#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace platform {

// The whole of a file as bytes; nothing when it is no regular file or cannot
// be read.
std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::filesystem::path& path);

}  // namespace platform
