#pragma once
#include <optional>

namespace platform {

// The resident set of this process in kilobytes, as the kernel counts it;
// none where it cannot be read.
std::optional<long> ResidentKilobytes();

}  // namespace platform
