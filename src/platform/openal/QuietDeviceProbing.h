#pragma once

namespace platform {

// On a machine without sound, opening the default device makes ALSA and
// OpenAL Soft print their own probing errors on standard error, before the
// game's one line that says there is no sound. Called before the first
// OpenAL call, this silences both: OpenAL Soft's log level (unless the
// player set ALSOFT_LOGLEVEL to see it) and ALSA's error handler, reached
// through the library OpenAL Soft loads itself, where ALSA is installed.
void QuietDeviceProbing();

}  // namespace platform
