#pragma once

namespace platform {

// Whether the player asked their device for less motion (the browser's
// prefers-reduced-motion), read once at start-up: the game then keeps its
// cues still, throws fewer particles and lets counters jump.
bool BrowserPrefersReducedMotion();

}  // namespace platform
