#include "platform/web/WebAudio.h"

#include <emscripten/emscripten.h>

namespace {

// AL is emscripten's OpenAL, on Web Audio.
// clang-format off
EM_JS(void, deskwork_resume_audio, (), {
  const context = typeof AL !== 'undefined' && AL.currentCtx && AL.currentCtx.audioCtx;
  if (context && context.state !== 'running' && context.state !== 'closed') context.resume();
});
// clang-format on

}  // namespace

namespace platform {

void ResumeWebAudio() { deskwork_resume_audio(); }

}  // namespace platform
