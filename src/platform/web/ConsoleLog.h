#pragma once
#include "engine/Log.h"

namespace platform {

// A log sink for the page: plain lines to the browser console's log, error
// lines to its error stream.
engine::Log::Sink ConsoleLogSink();

}  // namespace platform
