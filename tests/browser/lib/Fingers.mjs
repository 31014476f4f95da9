// Touches as a person's fingers make them, played through the page's
// gesture hook (window.deskwork.gesture): a gesture is a list of steps, each
// the places the fingers touch, and the page hands the game exactly one
// step a frame as touch events on its canvas. What the game sees is then
// the same whatever the frame rate and however long this process takes to
// reach the page, which matters for the camera: it reads a frame in which
// two fingers rest as a pinch closing.
//
// A swipe is eight moves, a pinch sixteen: at 60 frames per second about as
// long as a person's, and at the few frames a second of a loaded machine the
// same gesture, only slower.
const kSwipeMoves = 8;
const kPinchMoves = 16;

export class Fingers {
  #page;

  constructor(page) {
    this.#page = page;
  }

  // Waits for `count` animation frames of the page.
  async frames(count = 1) {
    await this.#page.evaluate(
      (n) =>
        new Promise((resolve) => {
          const step = (left) => (left === 0 ? resolve() : requestAnimationFrame(() => step(left - 1)));
          step(n);
        }),
      count,
    );
  }

  // Down, a frame's rest, up.
  async tap(point) {
    await this.#gesture([[point], [point], []]);
  }

  // One finger: down at `from` and a frame's rest, along a straight line, a
  // frame's rest at `to`, up.
  async drag(from, to) {
    const steps = [[from], [from]];
    for (let i = 1; i <= kSwipeMoves; ++i) steps.push([Fingers.#along(from, to, i / kSwipeMoves)]);
    steps.push([to], []);
    await this.#gesture(steps);
  }

  // Two fingers either side of `centre`, `startGap` apart, ending `endGap`
  // apart: a gap that grows spreads the fingers (zoom in). They move in every
  // frame from the first to the last: only the frames in which they come
  // down and go up see them rest.
  async pinch(centre, startGap, endGap) {
    const pair = (gap) => [
      { x: centre.x - gap / 2, y: centre.y },
      { x: centre.x + gap / 2, y: centre.y },
    ];
    const steps = [];
    for (let i = 0; i <= kPinchMoves; ++i) steps.push(pair(startGap + ((endGap - startGap) * i) / kPinchMoves));
    steps.push([]);
    await this.#gesture(steps);
  }

  static #along(from, to, t) {
    return { x: from.x + (to.x - from.x) * t, y: from.y + (to.y - from.y) * t };
  }

  // Plays the steps, then lets the page settle.
  async #gesture(steps) {
    await this.#page.evaluate((all) => window.deskwork.gesture(all), steps);
    await this.frames(2);
  }
}
