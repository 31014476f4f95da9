// Touches as a person's fingers make them, sent through the DevTools
// protocol so that they reach the page as real touch events. Every gesture
// spans several of the page's frames: the game reads the touch state once
// per frame, so a press and a release in the same frame would look like a
// finger that never came down.
const kMoveFrames = 12;

export class Fingers {
  #page;
  #cdp;

  constructor(page, cdp) {
    this.#page = page;
    this.#cdp = cdp;
  }

  static async attach(context, page) {
    return new Fingers(page, await context.newCDPSession(page));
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

  async tap({ x, y }) {
    await this.#touch('touchStart', [{ x, y }]);
    await this.frames(2);
    await this.#touch('touchEnd', []);
    await this.frames(2);
  }

  // One finger: down at `from`, along a straight line, up at `to`.
  async drag(from, to) {
    await this.#touch('touchStart', [from]);
    await this.frames(2);
    for (let i = 1; i <= kMoveFrames; ++i) {
      await this.#touch('touchMove', [Fingers.#along(from, to, i / kMoveFrames)]);
      await this.frames(1);
    }
    await this.frames(2);
    await this.#touch('touchEnd', []);
    await this.frames(2);
  }

  // Two fingers either side of `centre`, `startGap` apart, ending `endGap`
  // apart: a gap that grows spreads the fingers (zoom in).
  async pinch(centre, startGap, endGap) {
    const pair = (gap) => [
      { x: centre.x - gap / 2, y: centre.y, id: 0 },
      { x: centre.x + gap / 2, y: centre.y, id: 1 },
    ];
    await this.#touch('touchStart', pair(startGap));
    await this.frames(2);
    for (let i = 1; i <= kMoveFrames; ++i) {
      await this.#touch('touchMove', pair(startGap + ((endGap - startGap) * i) / kMoveFrames));
      await this.frames(1);
    }
    await this.frames(2);
    await this.#touch('touchEnd', []);
    await this.frames(2);
  }

  static #along(from, to, t) {
    return { x: from.x + (to.x - from.x) * t, y: from.y + (to.y - from.y) * t };
  }

  async #touch(type, points) {
    const touchPoints = points.map((point, index) => ({
      x: point.x,
      y: point.y,
      id: point.id ?? index,
      radiusX: 8,
      radiusY: 8,
      force: 1,
    }));
    await this.#cdp.send('Input.dispatchTouchEvent', { type, touchPoints });
  }
}
