#pragma once
#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Log.h"
#include "platform/posix/LogFile.h"

namespace platform {

// A log sink for desktop programs: plain lines to standard output, warnings
// and error lines to standard error (or all of them to standard output).
engine::Log::Sink StandardStreamsSink(bool errorsToStandardError = true);

// A line as the log file holds it: the local time to the millisecond with
// its offset from UTC (ISO 8601), the level, the text:
// "2027-01-04T12:55:01.123+01:00 WARNING No audio device could be opened; ...".
std::string LogFileLine(engine::LogLevel level, std::string_view line, std::chrono::system_clock::time_point time);

// The desktop game's log sink: every line goes to the log file as
// LogFileLine writes it, and only warnings and errors reach the terminal
// (standard error, as they are), unless `verbose` asks for every line there
// as StandardStreamsSink writes them. Without a
// log file every line goes to the terminal, so that none is lost.
engine::Log::Sink LogFileSink(std::shared_ptr<LogFile> file, bool verbose);

}  // namespace platform
