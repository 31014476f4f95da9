// Touches as a person's fingers make them, sent through the DevTools
// protocol so that they reach the page as real touch events. A finger moves
// on in every frame without waiting for the page: each gesture is a list of
// touch states sent one frame period apart (the period is measured on the
// page, since software rendering of a phone-sized screen can take a sixth of
// a second a frame). Waiting for each event's acknowledgement instead would
// leave the fingers still for two or three frames between moves, and the
// game reads two still fingers as a pinch closing.
//
// A swipe takes about as long as a person's, whatever the frame rate: eight
// moves at 60 frames per second, at least three when frames are slow.
const kSwipeMs = 400;
const kMostMoves = 8;
const kFewestMoves = 3;
const kFewestPinchMoves = 12;
const kRemeasureMs = 20000;

export class Fingers {
  #page;
  #cdp;
  #period = 0;
  #measuredAt = 0;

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

  async tap(point) {
    await this.#gesture([['touchStart', [point]], ['touchStart', [point]], ['touchEnd', []]]);
  }

  // One finger: down at `from`, along a straight line, a moment's rest at
  // `to`, up.
  async drag(from, to) {
    const states = [['touchStart', [from]], ['touchStart', [from]]];
    const moves = await this.#moves();
    for (let i = 1; i <= moves; ++i) states.push(['touchMove', [Fingers.#along(from, to, i / moves)]]);
    states.push(['touchMove', [to]], ['touchEnd', []]);
    await this.#gesture(states);
  }

  // Two fingers either side of `centre`, `startGap` apart, ending `endGap`
  // apart: a gap that grows spreads the fingers (zoom in). They move in every
  // frame from the first to the last, over at least twelve moves: the game
  // reads a frame in which both fingers rest (the first, the last, and any
  // a page runs between two moves) as a pinch closing, so the moving frames
  // must far outnumber them.
  async pinch(centre, startGap, endGap) {
    const pair = (gap) => [
      { x: centre.x - gap / 2, y: centre.y },
      { x: centre.x + gap / 2, y: centre.y },
    ];
    const states = [['touchStart', pair(startGap)]];
    const moves = Math.max(kFewestPinchMoves, (await this.#moves()) * 2);
    for (let i = 1; i <= moves; ++i) states.push(['touchMove', pair(startGap + ((endGap - startGap) * i) / moves)]);
    states.push(['touchEnd', []]);
    // Twice a frame, so that no frame between the first and the last sees
    // the fingers rest even when the page speeds up or slows down meanwhile.
    await this.#gesture(states, 0.5);
  }

  static #along(from, to, t) {
    return { x: from.x + (to.x - from.x) * t, y: from.y + (to.y - from.y) * t };
  }

  // Sends the states `framesApart` frame periods apart, then lets the page
  // settle.
  // A repeated touchStart stands for a finger resting where it is.
  async #gesture(states, framesApart = 1) {
    const period = (await this.#framePeriod()) * framesApart;
    const sent = [];
    let down = false;
    for (const [index, [type, points]] of states.entries()) {
      if (index > 0) await new Promise((resolve) => setTimeout(resolve, period));
      if (type === 'touchStart' && down) continue;
      down = type !== 'touchEnd';
      sent.push(this.#send(type, points));
    }
    await Promise.all(sent);
    await this.frames(2);
  }

  async #moves() {
    const period = await this.#framePeriod();
    return Math.min(kMostMoves, Math.max(kFewestMoves, Math.round(kSwipeMs / period)));
  }

  async #framePeriod() {
    if (Date.now() - this.#measuredAt > kRemeasureMs) {
      this.#period = await this.#page.evaluate(
        () =>
          new Promise((resolve) => {
            const stamps = [];
            const step = (now) => {
              stamps.push(now);
              if (stamps.length < 5) requestAnimationFrame(step);
              else resolve((stamps[4] - stamps[0]) / 4);
            };
            requestAnimationFrame(step);
          }),
      );
      this.#measuredAt = Date.now();
    }
    return this.#period;
  }

  #send(type, points) {
    const touchPoints = points.map((point, id) => ({ x: point.x, y: point.y, id, radiusX: 8, radiusY: 8, force: 1 }));
    return this.#cdp.send('Input.dispatchTouchEvent', { type, touchPoints });
  }
}
