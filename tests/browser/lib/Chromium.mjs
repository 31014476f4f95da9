// Debian's Chromium, headless, as the browser test and the start-up
// benchmark launch it: software WebGL2 (SwiftShader), sound without a
// gesture, and no reaching for outside hosts.
import { chromium } from 'playwright-core';

export function launchChromium(executablePath) {
  return chromium.launch({
    executablePath,
    headless: true,
    args: [
      '--use-angle=swiftshader',
      '--enable-unsafe-swiftshader',
      '--autoplay-policy=no-user-gesture-required',
      // This machine reaches no outside host: keep the browser from trying.
      '--disable-background-networking',
      '--disable-component-update',
      '--no-first-run',
    ],
  });
}
