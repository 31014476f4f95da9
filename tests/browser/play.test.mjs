// The browser build on a phone: headless Chromium with a touch screen loads
// the built site, plays the whole tutorial by taps and drags, checks that
// the progress is stored and comes back after a reload, pans and pinches the
// office, looks at a screenshot, and checks that the manifest's pictures are
// the sizes it declares. In tabs of their own it checks that a
// second tab of the origin leaves the game to the first (with Web Locks, and
// with a BroadcastChannel instead), that a save the browser refuses is
// told to the player, that a damaged save comes back from its backup, that
// a browser without WebGL2 (or with it switched off) is told so, and that a
// page hidden for hours pays the time away when it is shown again.
// Prints one line of measurements.
//
//   node --test play.test.mjs
//
// DESKWORK_SITE: the built site (default build/web-release/site);
// DESKWORK_CHROMIUM: the browser binary (default Debian's).
import assert from 'node:assert/strict';
import { cpSync, existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { blankFirstFrame, kBlankPage, kBlankPath } from './lib/BlankPage.mjs';
import { launchChromium } from './lib/Chromium.mjs';
import { Fingers } from './lib/Fingers.mjs';
import { GamePage } from './lib/GamePage.mjs';
import { colourStats, decodePng } from './lib/Png.mjs';
import { SiteServer } from './lib/SiteServer.mjs';
import { TutorialPlayer } from './lib/TutorialPlayer.mjs';

const repo = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const site = resolve(process.env.DESKWORK_SITE ?? join(repo, 'build/web-release/site'));
const shots = join(dirname(site), 'browser-test');
// Debian's /usr/bin/chromium is a wrapper script; Playwright needs the binary.
const chromiumPath = process.env.DESKWORK_CHROMIUM ?? '/usr/lib/chromium/chromium';

// The whole run, tutorial included, takes about two minutes here, and over
// ten on a machine whose every core is busy (software rendering then draws
// a frame a second); past this something hangs, and CI must not wait for it.
const kWholeRun = 20 * 60 * 1000;
const kLoad = 120000;

const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

const server = new SiteServer(site, { pages: { [kBlankPath]: kBlankPage } });
let browser;
let context;
let page;
let game;
const consoleLines = [];
const measured = {};
// Set by a test whose failure leaves nothing for the ones after it to check.
let brokenBy = null;
let failed = false;

const watchdog = setTimeout(() => {
  console.error(`browser test: still running after ${kWholeRun / 1000} s, giving up`);
  printConsole();
  process.exit(1);
}, kWholeRun);
watchdog.unref();

function printConsole() {
  console.error(`--- the page's console (${consoleLines.length} lines) ---`);
  for (const line of consoleLines.slice(-300)) console.error(line);
  console.error('--- end of the console ---');
}

// A test that is skipped once an essential one before it has failed; an
// essential test's failure names it for the ones after it.
function check(name, body, { essential = false } = {}) {
  test(name, async (t) => {
    if (brokenBy) return t.skip(`needs "${brokenBy}"`);
    try {
      await body(t);
    } catch (error) {
      failed = true;
      if (essential) brokenBy = name;
      throw error;
    }
  });
}

const essential = (name, body) => check(name, body, { essential: true });

async function screenshot(name, of = page) {
  const file = join(shots, `${name}.png`);
  const png = await of.screenshot({ path: file });
  const stats = colourStats(decodePng(png));
  assert.ok(
    stats.distinct >= 64 && stats.commonestShare < 0.9,
    `${file} looks blank: ${stats.distinct} colours, the commonest covers ${(stats.commonestShare * 100).toFixed(1)}%`,
  );
}

async function resourceBytes() {
  return page.evaluate(() => {
    const entries = [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')];
    return {
      count: entries.length,
      transfer: entries.reduce((sum, e) => sum + e.transferSize, 0),
      encoded: entries.reduce((sum, e) => sum + e.encodedBodySize, 0),
    };
  });
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

const distance = (a, b) => Math.hypot(a.x - b.x, a.y - b.y);

// A new page whose console goes to the lines printed on a failure, each
// line after `tag`.
async function openPage(inContext, tag = '') {
  const opened = await inContext.newPage();
  opened.on('console', (message) => consoleLines.push(`${tag}[${message.type()}] ${message.text()}`));
  opened.on('pageerror', (error) => consoleLines.push(`${tag}[page error] ${error.message}`));
  opened.on('requestfailed', (request) =>
    consoleLines.push(`${tag}[request failed] ${request.url()} ${request.failure()?.errorText ?? ''}`),
  );
  return opened;
}

// The page as a screen reader gets it: Chromium's accessibility tree, read
// through the DevTools protocol, as [role, name] of every node that has one.
async function accessibilityTree() {
  const devtools = await context.newCDPSession(page);
  try {
    const { nodes } = await devtools.send('Accessibility.getFullAXTree');
    return nodes.filter((node) => !node.ignored).map((node) => [node.role?.value ?? '', node.name?.value ?? '']);
  } finally {
    await devtools.detach();
  }
}

// Waits, frame by frame, until the live region has read `words`.
async function waitAnnounced(words) {
  for (let frame = 0; frame < 600; ++frame) {
    const said = await page.evaluate(() => document.getElementById('announcer').textContent);
    if (said.includes(words)) return said;
    await game.fingers.frames(1);
  }
  throw new Error(`the live region never said "${words}"`);
}

// Whether the page shows that the game is open in another tab, and what it says.
async function openElsewhere(tab) {
  return tab.evaluate(() => {
    const loading = document.getElementById('loading');
    return loading.classList.contains('elsewhere') && !loading.hidden ? document.getElementById('message').textContent : null;
  });
}

// An init script: the page is hidden and shown again by window.showPage(shown),
// as switching to another app and back would.
function testVisibility() {
  let hidden = false;
  Object.defineProperty(Document.prototype, 'hidden', { get: () => hidden, configurable: true });
  Object.defineProperty(Document.prototype, 'visibilityState', {
    get: () => (hidden ? 'hidden' : 'visible'), configurable: true,
  });
  window.showPage = (shown) => {
    hidden = !shown;
    document.dispatchEvent(new Event('visibilitychange'));
  };
}

before(async () => {
  assert.ok(existsSync(join(site, 'index.html')), `no built site at ${site} (build the web-release preset first)`);
  assert.ok(existsSync(chromiumPath), `no Chromium at ${chromiumPath} (apt-get install chromium, or set DESKWORK_CHROMIUM)`);
  mkdirSync(shots, { recursive: true });
  const url = await server.start();
  browser = await launchChromium(chromiumPath);
  context = await browser.newContext(phone);
  // The page's long tasks (over 50 ms) from its start, for the measurements.
  await context.addInitScript(() => {
    window.longTasks = [];
    new PerformanceObserver((list) => {
      for (const task of list.getEntries()) window.longTasks.push({ start: task.startTime, duration: task.duration });
    }).observe({ type: 'longtask', buffered: true });
  });
  page = await openPage(context);
  game = new GamePage(page, new Fingers(page));
  measured.url = url;
});

after(async () => {
  const parts = [];
  if (measured.times) {
    parts.push(`first frame ${measured.times.firstFrame.toFixed(0)} ms`);
    parts.push(`interactive ${measured.times.firstInteractive.toFixed(0)} ms`);
    if (measured.blankFirstFrame !== undefined)
      parts.push(`a blank WebGL2 page's first frame ${measured.blankFirstFrame.toFixed(0)} ms ` +
        `(the game's ${(measured.times.firstFrame / measured.blankFirstFrame).toFixed(2)} times that)`);
  }
  if (measured.longestTask !== undefined) parts.push(`longest task after the first frame ${measured.longestTask.toFixed(0)} ms`);
  if (measured.frameMedian !== undefined) {
    parts.push(`median frame work ${measured.frameMedian.toFixed(2)} ms (${measured.frameCount} frames)`);
    parts.push(`${measured.fps.toFixed(1)} frames/s`);
  }
  if (measured.bytes) {
    const kb = (n) => `${(n / 1024).toFixed(0)} KB`;
    parts.push(
      `transferred ${kb(measured.bytes.transfer)} (encoded ${kb(measured.bytes.encoded)}, ` +
        `${measured.bytes.count} requests; server sent ${kb(measured.served)})`,
    );
  }
  if (measured.tutorialSeconds !== undefined) parts.push(`tutorial ${measured.tutorialSeconds.toFixed(1)} s`);
  console.log(`browser-test: ${parts.join(', ') || 'nothing measured'}`);
  if (failed) printConsole();
  await browser?.close();
  await server.stop();
});

essential('the page loads and draws the office', async () => {
  await page.goto(measured.url, { timeout: kLoad });
  await game.waitInteractive(kLoad);
  measured.times = await game.times();
  assert.ok(measured.times.firstFrame > 0 && measured.times.firstInteractive >= measured.times.firstFrame,
    `odd start-up times ${JSON.stringify(measured.times)}`);
  measured.bytes = await resourceBytes();
  measured.served = server.bytesSent;
  // The longest task from the first frame until a second after the page
  // could be played, untouched; none over 50 ms is reported as 0.
  await new Promise((resolve) => setTimeout(resolve, 1000));
  measured.longestTask = await page.evaluate((first) => Math.max(0, ...window.longTasks
    .filter((task) => task.start >= first).map((task) => task.duration)), measured.times.firstFrame);
  assert.equal(await game.storedSave(), null, 'a first launch found a stored profile');
  await screenshot('welcome');
});

// What a screen reader hears at the welcome: a named game, and the card's
// text in a polite live region.
check('a screen reader finds the game named and hears the welcome card', async () => {
  const welcome = 'Welcome to your new office! Give your team tasks, earn coins and grow the company.';
  await waitAnnounced(welcome);
  const tree = await accessibilityTree();
  const has = (role, name) => tree.some(([r, n]) => r === role && n === name);
  assert.ok(has('application', 'Deskwork office game'), `no named game in ${JSON.stringify(tree)}`);
  assert.ok(tree.some(([role]) => role === 'status'), `no live region in ${JSON.stringify(tree)}`);
  assert.ok(has('StaticText', welcome), `the live region's text is not in the tree: ${JSON.stringify(tree)}`);
});

essential('the tutorial plays through to the end by touch', async (t) => {
  const player = new TutorialPlayer(game);
  const started = Date.now();
  for (const [step, play] of player.steps()) {
    const stepStarted = Date.now();
    try {
      await play();
    } catch (error) {
      error.message = `tutorial step "${step}": ${error.message}`;
      throw error;
    } finally {
      t.diagnostic(`${step}: ${((Date.now() - stepStarted) / 1000).toFixed(1)} s`);
    }
  }
  measured.tutorialSeconds = (Date.now() - started) / 1000;
  for (const line of player.log) t.diagnostic(line);
  const live = await game.liveSave();
  assert.equal(live._isTutorialDone, true, 'the live profile says the tutorial is not done');
});

essential('the finished tutorial is stored in localStorage', async () => {
  const stored = await game.storedSave();
  assert.ok(stored, `nothing stored (localStorage keys: ${await page.evaluate(() => Object.keys(localStorage))})`);
  assert.equal(stored._isTutorialDone, true, 'the stored profile says the tutorial is not done');
  assert.equal(stored._employees.filter((e) => e._isHired).length, 2, 'the stored profile has not two hired employees');
  assert.equal(stored._officeUpgradeBought[0], true, 'the stored profile has not the first furniture');
});

essential('a reload brings the office back as it was', async () => {
  const stored = await game.storedSave();
  await page.reload({ timeout: kLoad });
  await game.waitInteractive(kLoad);
  const live = await game.liveSave();
  const shown = await game.shown();
  assert.ok(!shown.has('TutorialWelcomePanel'), 'the tutorial started again after the reload');
  assert.equal(live._isTutorialDone, true);
  assert.equal(live._coin, stored._coin, 'the coins differ from the stored ones');
  assert.deepEqual(live._officeUpgradeBought, stored._officeUpgradeBought, 'the bought furniture differs');
  assert.deepEqual(
    live._employees.map((e) => [e._isHired, e._level]),
    stored._employees.map((e) => [e._isHired, e._level]),
    'the staff differ from the stored ones',
  );
  // The launch kept the save that loaded (the page saves once more as it
  // goes, so it is the office as stored then) for a later damaged one.
  const backup = await game.storedSave('Profile.backup');
  assert.ok(backup?._isTutorialDone, 'the launch kept no finished save as deskwork.Profile.backup');
  assert.deepEqual(backup._employees.map((e) => [e._isHired, e._level]), live._employees.map((e) => [e._isHired, e._level]),
    'the backup is not the office that loaded');
  // Each desk settles on its employee a moment after the start.
  await game.waitUntil('both hired employees at their desks',
    (now) => now.has('Desk0Workstation') && now.has('Desk1Workstation'));
});

// Export downloads the save and copies it; the import dialog takes a file
// (here the export with other coins) and, once confirmed, the game starts
// over on it and keeps the office it replaced as the backup. A paste that
// is no save changes nothing.
check('a save exported from the settings comes back through the import dialog', async () => {
  await context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: measured.url });
  await game.tap('SettingsButton');
  await game.waitShown('ExportSaveButton');
  const downloading = page.waitForEvent('download');
  await game.tap('ExportSaveButton');
  const download = await downloading;
  assert.match(download.suggestedFilename(), /^deskwork-save-\d{8}-\d{6}\.json$/);
  const exported = readFileSync(await download.path(), 'utf8');
  const office = JSON.parse(exported);
  assert.equal(office._coin, (await game.liveSave())._coin, 'the exported save is not the live one');
  await page.waitForFunction((text) => navigator.clipboard.readText().then((held) => held === text), exported);

  // Nothing earned since the last award: however long the test takes, no welcome-back coins.
  const coins = office._coin + 4321;
  const other = { ...office, _coin: coins, Coin: coins, _totalIncomeInLastPlay: 0, TotalIncomeInLastPlay: 0 };
  const file = join(shots, 'imported-save.json');
  writeFileSync(file, JSON.stringify(other));
  await game.tap('ImportSaveButton');
  await page.waitForSelector('#import-dialog[open]');
  await page.setInputFiles('#import-file', file);
  await page.click('#import-dialog button[value=import]');
  await game.waitShown('ImportConfirmPanel');
  await game.tap('ImportConfirmButton');
  await game.waitUntil('the imported office', (shown) => !shown.has('SettingsPanel') && shown.has('Desk0'));
  assert.equal((await game.liveSave())._coin, other._coin, 'the game did not start over on the imported save');
  assert.equal((await game.storedSave())._coin, other._coin, 'the imported save is not stored');
  assert.equal((await game.storedSave('Profile.backup'))._coin, office._coin, 'the replaced office is not the backup');

  await game.tap('SettingsButton');
  await game.tap('ImportSaveButton');
  await page.waitForSelector('#import-dialog[open]');
  await page.fill('#import-text', '{"_coin":');
  await page.click('#import-dialog button[value=import]');
  await game.fingers.frames(4);
  assert.ok(!(await game.isShown('ImportConfirmPanel')), 'a paste that is no save was offered for import');
  assert.equal((await game.liveSave())._coin, other._coin, 'a paste that is no save changed the office');
  await game.tap('SettingsCloseButton');
  await game.waitHidden('SettingsPanel');
});

// The keys act as the taps they stand for, except while the page's own
// dialog has them: there W throws no coins and Escape closes only the dialog.
check('Escape, M and W act on the game, but not while the import dialog is typed in', async () => {
  await game.tap('SettingsButton');
  await game.waitShown('SettingsPanel');
  await page.keyboard.press('Escape');
  await game.waitHidden('SettingsPanel');

  await page.keyboard.press('m');
  await game.fingers.frames(2);
  let live = await game.liveSave();
  assert.deepEqual([live._music, live._SFX], [false, false], 'M did not mute music and sound');
  await page.keyboard.press('m');
  await game.fingers.frames(2);
  live = await game.liveSave();
  assert.deepEqual([live._music, live._SFX], [true, true], 'a second M did not bring them back');

  // A burst stays where it began, so the dialog is typed in before any W.
  assert.ok(!(await game.isShown('CoinBurst')), 'a coin burst before any W');
  await game.tap('SettingsButton');
  await game.tap('ImportSaveButton');
  await page.waitForSelector('#import-dialog[open]');
  await page.focus('#import-text');
  await page.keyboard.type('www');
  await game.fingers.frames(4);
  assert.ok(!(await game.isShown('CoinBurst')), 'typing "www" in the import dialog threw coins');
  await page.keyboard.press('Escape');
  await page.waitForSelector('#import-dialog:not([open])', { state: 'attached' });
  await game.fingers.frames(4);
  assert.ok(await game.isShown('SettingsPanel'), "the dialog's Escape closed the settings too");
  await game.tap('SettingsCloseButton');
  await game.waitHidden('SettingsPanel');
  await page.keyboard.press('w');
  await game.waitShown('CoinBurst');
});

check('one finger pans and two fingers pinch the office', async () => {
  const { width, height } = phone.viewport;
  // Open floor between the furniture offers and the desks: no widget there,
  // so the touches reach the camera.
  const centre = { x: width / 2, y: height * 0.45 };
  assert.ok(await game.locate('Desk0'), 'Desk0 is not on the screen');

  let moved = 0;
  for (const shift of [120, -120]) {
    const from = await game.locate('Desk0');
    await game.fingers.drag(centre, { x: centre.x + shift, y: centre.y });
    await game.fingers.frames(4);
    moved = distance(from, await game.locate('Desk0'));
    // Past the camera's bound one way, the other way is open.
    if (moved > 10) break;
  }
  assert.ok(moved > 10, `a one-finger pan moved Desk0 by only ${moved.toFixed(1)} px`);

  let zoomed = 0;
  for (const [startGap, endGap] of [[60, 260], [260, 60]]) {
    const span = distance(await game.locate('Desk0'), await game.locate('Desk1'));
    await game.fingers.pinch(centre, startGap, endGap);
    await game.fingers.frames(4);
    // The page itself may zoom, but a pinch on the game is the game's.
    assert.equal(await page.evaluate(() => window.visualViewport.scale), 1, 'a pinch on the game zoomed the page');
    const now = distance(await game.locate('Desk0'), await game.locate('Desk1'));
    zoomed = (now - span) / span;
    // Spreading brings the camera nearer (the desks draw apart), unless it is already as near as it goes.
    if (Math.abs(zoomed) > 0.02) {
      assert.equal(Math.sign(zoomed), Math.sign(endGap - startGap), `a pinch moved the view the wrong way`);
      break;
    }
  }
  assert.ok(Math.abs(zoomed) > 0.02, `a pinch changed the desks' distance by only ${(zoomed * 100).toFixed(1)}%`);
});

check('a screenshot shows the office drawn', async () => {
  await screenshot('office');
  const frameTimes = await game.frameTimes();
  assert.ok(frameTimes.length > 0, 'no frame times');
  measured.frameMedian = median(frameTimes);
  measured.frameCount = frameTimes.length;
  // What the page shows per second, drawing included (the frame times above
  // are the game's own work, before the browser draws).
  const [frames, since] = await page.evaluate(() => [window.deskwork.frames(), performance.now()]);
  await new Promise((resolve) => setTimeout(resolve, 3000));
  const [framesNow, now] = await page.evaluate(() => [window.deskwork.frames(), performance.now()]);
  measured.fps = ((framesNow - frames) * 1000) / (now - since);
});

// The canvas's pixels to its CSS pixels: at most two on the phone of three by
// default, the screen's own three once the DrawingResolution key says so;
// the office is drawn either way.
const canvasRatio = (of) => of.evaluate(() => {
  const canvas = document.querySelector('#canvas');
  return [canvas.width / canvas.clientWidth, canvas.height / canvas.clientHeight];
});
check('the office is drawn at two device pixels to the CSS pixel, and at three when asked', async () => {
  for (const ratio of await canvasRatio(page)) assert.ok(Math.abs(ratio - 2) < 0.01, `drawn at ${ratio} by default`);
  const office = await page.evaluate(() => localStorage.getItem('deskwork.Profile'));
  const sharp = await browser.newContext({ ...phone, serviceWorkers: 'block' });
  try {
    await sharp.addInitScript((profile) => {
      localStorage.setItem('deskwork.Profile', profile);
      localStorage.setItem('deskwork.DrawingResolution', 'screen');
    }, office);
    const tab = await openPage(sharp, '(sharp) ');
    await tab.goto(measured.url, { timeout: kLoad });
    await new GamePage(tab, new Fingers(tab)).waitInteractive(kLoad);
    for (const ratio of await canvasRatio(tab)) assert.ok(Math.abs(ratio - 3) < 0.01, `drawn at ${ratio} when asked for 3`);
    await screenshot('office-sharp', tab);
  } finally {
    await sharp.close();
  }
});

// What an install dialog and a home screen read: every icon and screenshot
// of the manifest is the size it declares, the launchers that cut icons to
// their own shape get a maskable one, and iOS its 180 px icon.
check('the manifest and the home-screen icon name pictures of the sizes they say', async () => {
  const found = await page.evaluate(async () => {
    const size = (src) => new Promise((resolve) => {
      const picture = new Image();
      picture.onload = () => resolve(`${picture.naturalWidth}x${picture.naturalHeight}`);
      picture.onerror = () => resolve('missing');
      picture.src = src;
    });
    const link = document.querySelector('link[rel=manifest]');
    const manifest = await (await fetch(link.href)).json();
    const base = new URL(link.href);
    const pictures = [...manifest.icons, ...manifest.screenshots].filter((p) => p.type === 'image/png');
    const declared = await Promise.all(pictures.map(async (p) => ({ src: p.src, sizes: p.sizes, drawn: await size(new URL(p.src, base)) })));
    return {
      declared,
      purposes: manifest.icons.map((icon) => icon.purpose ?? 'any'),
      narrow: manifest.screenshots.filter((shot) => shot.form_factor === 'narrow').length,
      appleTouchIcon: await size(document.querySelector('link[rel=apple-touch-icon]').href),
    };
  });
  for (const picture of found.declared) assert.equal(picture.drawn, picture.sizes, `${picture.src} is not ${picture.sizes}`);
  assert.ok(found.purposes.includes('maskable'), `no maskable icon among ${found.purposes}`);
  assert.ok(found.narrow >= 1, 'no narrow screenshot for an install dialog');
  assert.equal(found.appleTouchIcon, '180x180', 'the apple-touch-icon is not 180 px');
});

// The yardstick of the start: a blank page that only makes a WebGL2 context
// and clears it, in a browser as new as the game's was. Measured, not judged.
check('a blank WebGL2 page draws its first frame', async () => {
  const fresh = await launchChromium(chromiumPath);
  try {
    measured.blankFirstFrame = await blankFirstFrame(fresh, measured.url, phone, kLoad);
  } finally {
    await fresh.close();
  }
});

check('a second tab says that the game is open in another and starts it only once that one is closed', async () => {
  const tabs = await browser.newContext({ ...phone, serviceWorkers: 'block' });
  try {
    const first = await openPage(tabs, '(first tab) ');
    await first.goto(measured.url, { timeout: kLoad });
    await new GamePage(first, new Fingers(first)).waitInteractive(kLoad);
    const second = await openPage(tabs, '(second tab) ');
    await second.goto(measured.url, { timeout: kLoad });
    await second.waitForFunction(() => document.getElementById('loading').classList.contains('elsewhere'), null,
      { timeout: kLoad });
    assert.match(await openElsewhere(second), /already open in another tab/);
    // The program never started there, so it saves nothing.
    const secondGame = new GamePage(second, new Fingers(second));
    await secondGame.fingers.frames(10);
    assert.equal(await second.evaluate(() => window.deskwork.frames()), 0, 'the second tab ran the game');
    // Closing the first (after its last save) lets the second play.
    await first.close();
    await secondGame.waitInteractive(kLoad);
    assert.equal(await openElsewhere(second), null, 'the second tab still says the game is open elsewhere');
  } finally {
    await tabs.close();
  }
});

check('without Web Locks, a second tab learns over a BroadcastChannel that the game is open in another', async () => {
  const tabs = await browser.newContext({ ...phone, serviceWorkers: 'block' });
  try {
    await tabs.addInitScript(() => Object.defineProperty(Navigator.prototype, 'locks', { get: () => undefined }));
    // The program never arrives: each tab only decides whether it would play,
    // and the first, idle, answers the second at once.
    await tabs.route('**/deskwork.wasm', () => {});
    const first = await openPage(tabs, '(first tab) ');
    await first.goto(measured.url, { timeout: kLoad });
    await first.evaluate(() => window.deskwork.playsHere);
    const second = await openPage(tabs, '(second tab) ');
    await second.goto(measured.url, { timeout: kLoad });
    await second.waitForFunction(() => document.getElementById('loading').classList.contains('elsewhere'), null,
      { timeout: kLoad });
    assert.match(await openElsewhere(second), /already open in another tab.*reload/);
    assert.equal(await openElsewhere(first), null, 'the first tab says the game is open elsewhere');
  } finally {
    await tabs.close();
  }
});

// The browser that does not know WebGL2 is turned away by the page before
// the program comes; the one that knows it but gives no context (switched
// off) by the program, when it asks for the context: both tell the player
// the same.
check('a browser without WebGL2, or with it switched off, is told that the game needs it', async () => {
  const refusals = {
    'without WebGL2': () => { delete window.WebGL2RenderingContext; },
    'with WebGL2 switched off': () => {
      const getContext = HTMLCanvasElement.prototype.getContext;
      HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
        return kind === 'webgl2' ? null : getContext.call(this, kind, ...rest);
      };
    },
  };
  for (const [name, refuse] of Object.entries(refusals)) {
    const tabs = await browser.newContext({ ...phone, serviceWorkers: 'block' });
    try {
      await tabs.addInitScript(refuse);
      const tab = await openPage(tabs, `(${name}) `);
      await tab.goto(measured.url, { timeout: kLoad });
      await tab.waitForFunction(() => document.getElementById('loading').classList.contains('failed'), null,
        { timeout: kLoad });
      const shown = await tab.evaluate(() => document.getElementById('message').textContent);
      assert.match(shown, /needs WebGL2.*switched off/, name);
      assert.equal(await tab.evaluate(() => window.deskwork.frames()), 0, `${name}: the game drew a frame`);
    } finally {
      await tabs.close();
    }
  }
});

check('a save that the browser refuses is told to the player once, and the first save asks to keep the storage',
  async () => {
    const saved = await page.evaluate(() => localStorage.getItem('deskwork.Profile'));
    assert.ok(saved, 'no stored profile to start from');
    const tabs = await browser.newContext({ ...phone, serviceWorkers: 'block' });
    try {
      // A finished game, so that it saves every second, in a storage that
      // refuses every write from then on.
      await tabs.addInitScript((profile) => {
        localStorage.setItem('deskwork.Profile', profile);
        let refused = 0;
        Storage.prototype.setItem = () => {
          refused += 1;
          throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
        };
        let asked = 0;
        navigator.storage.persist = () => {
          asked += 1;
          return Promise.resolve(false);
        };
        window.storageTest = { refused: () => refused, asked: () => asked };
      }, saved);
      const tab = await openPage(tabs, '(refusing tab) ');
      await tab.goto(measured.url, { timeout: kLoad });
      await new GamePage(tab, new Fingers(tab)).waitInteractive(kLoad);
      await tab.waitForFunction(() => window.storageTest.refused() >= 3, null, { timeout: kLoad });
      assert.deepEqual(await tab.evaluate(() => window.deskwork.notices()), ["Progress can't be saved on this device"]);
      assert.match(await tab.textContent('#notice'), /can't be saved on this device/);
      assert.equal(await tab.evaluate(() => window.storageTest.asked()), 1, 'persistent storage was not asked for once');
    } finally {
      await tabs.close();
    }
  });

// A launch that finds the save damaged plays on from deskwork.Profile.backup
// (which the reload above shows a launch keeping), keeps the damaged text
// for recovery and tells the player on a card.
check('a damaged save comes back from its backup', async () => {
  const office = JSON.parse(await page.evaluate(() => localStorage.getItem('deskwork.Profile')));
  // Coins of its own, and nothing earned since the last award, so no welcome-back coins.
  const coins = office._coin + 777;
  const backup = JSON.stringify({ ...office, _coin: coins, Coin: coins, _totalIncomeInLastPlay: 0, TotalIncomeInLastPlay: 0 });
  const damaged = '{"_coin":';
  const tabs = await browser.newContext({ ...phone, serviceWorkers: 'block' });
  try {
    await tabs.addInitScript(([profile, kept]) => {
      localStorage.setItem('deskwork.Profile', profile);
      localStorage.setItem('deskwork.Profile.backup', kept);
    }, [damaged, backup]);
    const tab = await openPage(tabs, '(damaged save) ');
    await tab.goto(measured.url, { timeout: kLoad });
    const tabGame = new GamePage(tab, new Fingers(tab));
    await tabGame.waitInteractive(kLoad);
    const live = await tabGame.liveSave();
    assert.equal(live._isTutorialDone, true, 'a fresh game started instead of the backup');
    assert.equal(live._coin, coins, 'the office that loaded is not the backup');
    assert.equal(await tab.evaluate(() => localStorage.getItem('deskwork.Profile.unreadable')), damaged,
      'the damaged save was not kept');
    assert.ok(consoleLines.some((line) => line.startsWith('(damaged save) ') && line.includes('restored from its backup')),
      'no console line says that the backup was loaded');
    // The player is told, on a card above everything, until it is closed.
    await tabGame.waitShown('DamageNoticePanel');
    await tabGame.tap('DamageNoticeCloseButton');
    await tabGame.waitHidden('DamageNoticePanel');
  } finally {
    await tabs.close();
  }
});

// A phone's player leaves by switching apps: the page is hidden, not closed.
// Back after half a minute the game plays on; back after three hours it is
// a launch, and the welcome-back award is paid on the spot as after a
// reload: 1470 coins earned since the last award, three hours, 441. The
// page's clock is Playwright's, moved on while the page is hidden; the
// page's visibility is the test's.
check('a page shown again after hours away pays the time away, and after a moment plays on', async () => {
  const office = JSON.parse(await page.evaluate(() => localStorage.getItem('deskwork.Profile')));
  const start = Date.parse('2024-05-01T09:30:00Z');
  // Nobody works a task, so that no coins come in but the award; the last
  // stored time lies a day ahead, so that the start itself, however long the
  // page takes to load, owes nothing (a clock set back pays no award).
  const ahead = '2024-05-02T09:30:00+00:00';
  const seeded = JSON.stringify({
    ...office,
    _employees: office._employees.map((employee) => ({ ...employee, taskDoing: null })),
    _totalIncomeInLastPlay: 1470, TotalIncomeInLastPlay: 1470, _lastTimeInGame: ahead, LastTimeInGame: ahead,
  });
  const tabs = await browser.newContext({ ...phone, timezoneId: 'UTC', serviceWorkers: 'block' });
  try {
    await tabs.clock.install({ time: start });
    await tabs.addInitScript(testVisibility);
    await tabs.addInitScript((profile) => localStorage.setItem('deskwork.Profile', profile), seeded);
    const tab = await openPage(tabs, '(hidden tab) ');
    await tab.goto(measured.url, { timeout: kLoad });
    const tabGame = new GamePage(tab, new Fingers(tab));
    await tabGame.waitInteractive(kLoad);
    assert.ok(!(await tabGame.isShown('OfflineIncomePanel')), 'the start paid an award');
    const startingOver = () => consoleLines.filter((line) => line.startsWith('(hidden tab) ') && line.includes('starting over')).length;

    // Hidden, the clock moved on, shown and four frames of the game; the save of the hide.
    const away = async (ms) => {
      await tab.evaluate(() => window.showPage(false));
      const left = await tabGame.storedSave();
      await tabs.clock.fastForward(ms);
      const frames = await tab.evaluate(() => { window.showPage(true); return window.deskwork.frames(); });
      await tab.waitForFunction((before) => window.deskwork.frames() >= before + 4, frames, { polling: 100, timeout: kLoad });
      return left;
    };
    await away(30000);
    assert.equal(startingOver(), 0, 'half a minute away started the game over');
    assert.ok(!(await tabGame.isShown('OfflineIncomePanel')), 'half a minute away paid an award');
    assert.equal((await tabGame.liveSave())._totalIncomeInLastPlay, 1470, 'half a minute away touched the earnings');

    const left = await away(3 * 3600 * 1000);
    assert.equal(left._totalIncomeInLastPlay, 1470, 'the save of the hide lost the earnings');
    await tabGame.waitShown('OfflineIncomePanel');
    assert.equal(startingOver(), 1, 'the game did not start over once');
    const live = await tabGame.liveSave();
    assert.equal(live._coin, left._coin + 441, 'the award is not 441 coins');
    assert.equal(live._totalIncomeInLastPlay, 0, 'the earnings were not counted from nothing again');
    assert.equal((await tabGame.storedSave())._coin, left._coin + 441, 'the award is not stored');
  } finally {
    await tabs.close();
  }
});

// A second build deployed over the first: the page that the first one's
// service worker runs learns of it when it comes back into view, says so
// on a card, and its "Restart" saves, lets the new worker take over and
// loads the page again under it. The site is a copy of the built one, and
// the second build differs only in its service worker's version.
check('a new version deployed while the game runs is offered, and "Restart" saves and loads it', async () => {
  const saved = await page.evaluate(() => localStorage.getItem('deskwork.Profile'));
  const deployed = mkdtempSync(join(tmpdir(), 'deskwork-deployed-'));
  cpSync(site, deployed, { recursive: true });
  const deploy = new SiteServer(deployed);
  const tabs = await browser.newContext(phone);
  try {
    const url = await deploy.start();
    await tabs.addInitScript(testVisibility);
    await tabs.addInitScript((profile) => {
      if (localStorage.getItem('deskwork.Profile') === null) localStorage.setItem('deskwork.Profile', profile);
    }, saved);
    const tab = await openPage(tabs, '(update tab) ');
    await tab.goto(url, { timeout: kLoad });
    const tabGame = new GamePage(tab, new Fingers(tab));
    await tabGame.waitInteractive(kLoad);
    await tab.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { polling: 100, timeout: kLoad });
    const [first] = await tab.evaluate(() => caches.keys());
    assert.match(first, /^deskwork-[0-9a-f]{16}$/, 'no cache of the first build');
    assert.ok(await tab.isHidden('#update'), 'a new version was offered before there was one');

    const worker = join(deployed, 'sw.js');
    writeFileSync(worker, readFileSync(worker, 'utf8').replace(first, `${first}-next`));
    await tab.evaluate(() => { window.showPage(false); window.showPage(true); });
    await tab.waitForSelector('#update:not([hidden])', { timeout: kLoad });
    assert.equal(await tab.textContent('#update span'), 'A new version is ready');
    await tab.screenshot({ path: join(shots, 'update.png') });

    const savesBefore = () => consoleLines.filter((line) => line.startsWith('(update tab) ') && line.includes('saving')).length;
    const saves = savesBefore();
    const coins = (await tabGame.liveSave())._coin;
    const reloaded = tab.waitForEvent('load', { timeout: kLoad });
    await tab.tap('#update button');
    await reloaded;
    await tabGame.waitInteractive(kLoad);
    assert.equal(savesBefore(), saves + 1, 'the restart did not save first');
    assert.deepEqual(await tab.evaluate(() => caches.keys()), [`${first}-next`], 'the new build did not take over');
    assert.ok(await tab.isHidden('#update'), 'the new version is still offered');
    assert.equal((await tabGame.liveSave())._coin, coins, 'the office changed over the restart');
  } finally {
    await tabs.close();
    await deploy.stop();
    rmSync(deployed, { recursive: true, force: true });
  }
});
