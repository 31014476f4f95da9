#pragma once
#include "engine/Log.h"

namespace platform {

// A log sink for desktop programs: plain lines to standard output, error
// lines to standard error (or both to one stream).
engine::Log::Sink StandardStreamsSink(bool errorsToStandardError = true);

}  // namespace platform
