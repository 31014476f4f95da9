#include "platform/openal/QuietDeviceProbing.h"

#ifndef __EMSCRIPTEN__
#include <dlfcn.h>

#include <cstdlib>
#endif

namespace platform {

#ifdef __EMSCRIPTEN__
// The browser's OpenAL writes nothing of its own.
void QuietDeviceProbing() {}
#else
namespace {

// The shape of ALSA's error handler (alsa/error.h), declared here so that
// the program neither links ALSA nor needs its headers.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler);

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void QuietDeviceProbing() {
  setenv("ALSOFT_LOGLEVEL", "0", 0);
  // Loaded for good: OpenAL Soft opens the same library later, and the
  // handler must stay in place for the whole run.
  void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
  if (!alsa) return;
  if (auto set = reinterpret_cast<SetAlsaErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(IgnoreAlsaError);
}
#endif

}  // namespace platform
