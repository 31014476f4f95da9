#pragma once
#include <memory>

#include "engine/Log.h"
#include "platform/posix/LogFile.h"

namespace platform {

// A log sink for desktop programs: plain lines to standard output, warnings
// and error lines to standard error (or all of them to standard output).
engine::Log::Sink StandardStreamsSink(bool errorsToStandardError = true);

// The desktop game's log sink: every line goes to the log file, and only
// warnings and errors reach the terminal (standard error), unless `verbose`
// asks for every line there as StandardStreamsSink writes them. Without a
// log file every line goes to the terminal, so that none is lost.
engine::Log::Sink LogFileSink(std::shared_ptr<LogFile> file, bool verbose);

}  // namespace platform
