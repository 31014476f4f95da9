// The yardstick of the game's start in a browser: a page that makes a WebGL2
// context with the game's own attributes on a full-screen canvas and clears
// it in its first animation frame, the least any WebGL2 game can do before
// its first frame. Served beside the site (SiteServer's pages) so that it
// comes over the same connection as the game.
export const kBlankPath = '/blank-webgl2.html';

export const kBlankPage = `<!doctype html>
<html lang="en"><head><meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<style>html, body { margin: 0; height: 100%; } canvas { display: block; width: 100%; height: 100%; }</style>
</head><body><canvas id="canvas"></canvas><script>
'use strict';
const canvas = document.getElementById('canvas');
canvas.width = Math.round(canvas.clientWidth * devicePixelRatio);
canvas.height = Math.round(canvas.clientHeight * devicePixelRatio);
const gl = canvas.getContext('webgl2', {
  alpha: false, depth: false, stencil: false, antialias: false, premultipliedAlpha: false, preserveDrawingBuffer: false,
});
// ?animate clears it again in every animation frame: what any animated
// page costs by itself (bench/web/idle_page.mjs).
const animate = location.search === '?animate';
requestAnimationFrame(function frame() {
  gl.clearColor(0.93, 0.9, 0.95, 1);
  gl.clear(gl.COLOR_BUFFER_BIT);
  window.firstFrame ??= performance.now();
  if (animate) requestAnimationFrame(frame);
});
</script></body></html>
`;

// performance.now() at the blank page's first frame, in a new context of
// `browser` (nothing cached), loaded from `origin`.
export async function blankFirstFrame(browser, origin, contextOptions, timeout) {
  const context = await browser.newContext(contextOptions);
  try {
    const page = await context.newPage();
    await page.goto(new URL(kBlankPath, origin).href, { timeout });
    const handle = await page.waitForFunction(() => window.firstFrame, null, { timeout });
    return await handle.jsonValue();
  } finally {
    await context.close();
  }
}
