// The game's page as the test sees it: the hooks the browser build hangs on
// `window.deskwork`, and touches aimed at the objects it names.
// Between two looks at the screen: a few frames at 60 fps, one at the few
// frames per second that software rendering gives a phone-sized screen.
const kPollMs = 100;

export class GamePage {
  #page;
  #fingers;

  constructor(page, fingers) {
    this.#page = page;
    this.#fingers = fingers;
  }

  get fingers() {
    return this.#fingers;
  }

  // Resolves once a frame with the scene started has been drawn.
  async waitInteractive(timeout) {
    await this.#page.waitForFunction(() => typeof window.deskwork?.interactive?.then === 'function', null, {
      timeout,
    });
    await this.#page.evaluate(() => window.deskwork.interactive);
  }

  async times() {
    return this.#page.evaluate(() => ({ ...window.deskwork.times }));
  }

  async frameTimes() {
    return this.#page.evaluate(() => Array.from(window.deskwork.frameTimes()));
  }

  async shown() {
    return new Set(await this.#page.evaluate(() => window.deskwork.shownUi()));
  }

  async isShown(name) {
    return (await this.shown()).has(name);
  }

  // The object's screen point in CSS pixels, or null when it is not shown.
  async locate(name) {
    return this.#page.evaluate((n) => window.deskwork.locate(n), name);
  }

  async #mustLocate(name) {
    const point = await this.locate(name);
    if (!point) throw new Error(`"${name}" is not on the screen (shown: ${[...(await this.shown())].join(' ')})`);
    return point;
  }

  async tap(name) {
    await this.#fingers.tap(await this.#mustLocate(name));
  }

  async drag(fromName, toName) {
    await this.#fingers.drag(await this.#mustLocate(fromName), await this.#mustLocate(toName));
  }

  // The live save document, parsed.
  async liveSave() {
    return JSON.parse(await this.#page.evaluate(() => window.deskwork.saveDocument()));
  }

  // The document stored under a preferences key of the game (the save is
  // "Profile"), parsed, or null when nothing is stored there yet.
  async storedSave(key = 'Profile') {
    const text = await this.#page.evaluate((k) => localStorage.getItem(`deskwork.${k}`), key);
    return text === null ? null : JSON.parse(text);
  }

  // Polls until `condition(shown)` holds. `meanwhile(shown)` runs between
  // polls, for the work a player keeps doing while waiting.
  async waitUntil(what, condition, { timeout = 60000, meanwhile = null } = {}) {
    const deadline = Date.now() + timeout;
    for (;;) {
      const shown = await this.shown();
      if (condition(shown)) return shown;
      if (Date.now() > deadline) {
        throw new Error(`timed out after ${timeout} ms waiting for ${what} (shown: ${[...shown].join(' ')})`);
      }
      if (meanwhile) await meanwhile(shown);
      await new Promise((resolve) => setTimeout(resolve, kPollMs));
    }
  }

  async waitShown(name, options) {
    return this.waitUntil(`"${name}" to show`, (shown) => shown.has(name), options);
  }

  async waitHidden(name, options) {
    return this.waitUntil(`"${name}" to hide`, (shown) => !shown.has(name), options);
  }
}
