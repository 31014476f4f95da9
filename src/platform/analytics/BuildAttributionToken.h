#pragma once
#include <string>

namespace platform {

// The attribution app token this build was configured with (the CMake cache
// variable DESKWORK_ATTRIBUTION_TOKEN); empty when it was given none.
std::string BuildAttributionToken();

}  // namespace platform
