#include "platform/analytics/BuildAttributionToken.h"

// The build passes the setting to this one file, so that changing it
// rebuilds nothing else.
#ifndef DESKWORK_ATTRIBUTION_TOKEN
#error "DESKWORK_ATTRIBUTION_TOKEN must be defined by the build (empty when there is no token)"
#endif

namespace platform {

std::string BuildAttributionToken() { return DESKWORK_ATTRIBUTION_TOKEN; }

}  // namespace platform
