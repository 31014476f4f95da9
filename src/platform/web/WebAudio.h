#pragma once

namespace platform {

// Browsers hold a page's sound until the player touches it, and may hold it
// again after the page was hidden. Resumes the OpenAL context's audio when
// it is held; called inside a gesture's handler, where that is allowed.
void ResumeWebAudio();

}  // namespace platform
