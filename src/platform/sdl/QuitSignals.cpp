/*
 * The handler does no more than set a flag, which the program polls through Requested once Install
 * has run.
 */
#include "platform/sdl/QuitSignals.h"

#include <csignal>

namespace platform {
namespace {

// Nothing here clears it, so a request stays.
volatile std::sig_atomic_t gQuitRequested = 0;

extern "C" void OnQuitSignal(int) { gQuitRequested = 1; }

}  // namespace

void QuitSignals::Install() {
  struct sigaction action {};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

bool QuitSignals::Requested() { return gQuitRequested != 0; }

}  // namespace platform
