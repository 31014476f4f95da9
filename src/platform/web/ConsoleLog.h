#pragma once
#include "engine/Log.h"

namespace platform {

// A log sink for the page: plain lines to the browser console's debug
// level, warnings to its warnings and error lines to its errors.
engine::Log::Sink ConsoleLogSink();

}  // namespace platform
