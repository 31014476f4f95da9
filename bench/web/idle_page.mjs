// What an office left alone costs the browser: the processor seconds per
// second of every one of Chromium's processes (the page's, the GPU's, the
// browser's; the site's server in this process is left out), read from /proc over a stretch in which nobody touches
// anything, once the game's first frame is drawn and it has settled. The
// profile's tutorial is done (tests/data/saves/fresh_after_tutorial.json).
// Beside it, in a browser of its own and run for run, the blank WebGL2
// page (tests/browser/lib/BlankPage.mjs) cleared in every animation frame:
// what any animated page costs on the machine. It measures and judges nothing.
//
//   node bench/web/idle_page.mjs [--runs N] [--seconds S] [--vs SITE]    (after ./run web-build)
//
// --vs SITE: another built site folder (a copy of one from before a change),
// measured in turn with the others, so that a before and an after see the
// same machine. DESKWORK_SITE, DESKWORK_CHROMIUM: as bench/web/first_load.mjs.
import { readdirSync, readFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { fileURLToPath } from 'node:url';

import { kBlankPage, kBlankPath } from '../../tests/browser/lib/BlankPage.mjs';
import { launchChromium } from '../../tests/browser/lib/Chromium.mjs';
import { SiteServer } from '../../tests/browser/lib/SiteServer.mjs';

const repo = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const site = resolve(process.env.DESKWORK_SITE ?? join(repo, 'build/web-release/site'));
const chromiumPath = process.env.DESKWORK_CHROMIUM ?? '/usr/lib/chromium/chromium';
const option = (name, fallback) => {
  const at = process.argv.indexOf(name);
  return at > 0 && process.argv[at + 1] ? process.argv[at + 1] : fallback;
};
const runs = Math.max(1, Number(option('--runs', 5)) || 1);
const seconds = Math.max(1, Number(option('--seconds', 60)) || 60);
const otherSite = option('--vs', null) && resolve(option('--vs'));
const kTimeout = 120000;
// Past the game's full-rate seconds after its start.
const kSettleMs = 5000;
const kTicks = 100;  // USER_HZ: /proc's clock ticks a second on Linux
// As the browser test's phone.
const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const profile = readFileSync(join(repo, 'tests/data/saves/fresh_after_tutorial.json'), 'utf8');

// utime + stime of every process under `root` (not of `root` itself), in seconds.
function treeCpuSeconds(root) {
  const parents = new Map(), cpu = new Map();
  for (const entry of readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const fields = readFileSync(`/proc/${entry}/stat`, 'utf8').split(') ')[1].split(' ');
      parents.set(Number(entry), Number(fields[1]));
      cpu.set(Number(entry), (Number(fields[11]) + Number(fields[12])) / kTicks);
    } catch {
      // gone meanwhile
    }
  }
  const inTree = (pid) => {
    for (let at = pid; at > 1; at = parents.get(at) ?? 0) if (at === root) return true;
    return false;
  };
  let total = 0;
  for (const [pid, seconds] of cpu) if (pid !== root && inTree(pid)) total += seconds;
  return total;
}

// CPU seconds per second of a new browser idling on `url` once `ready` holds.
async function idleCost(url, ready, initScript) {
  const browser = await launchChromium(chromiumPath);
  try {
    const context = await browser.newContext(phone);
    if (initScript) await context.addInitScript(initScript.script, initScript.arg);
    const page = await context.newPage();
    await page.goto(url, { timeout: kTimeout });
    await page.waitForFunction(ready, null, { timeout: kTimeout });
    await sleep(kSettleMs);
    // Chromium's processes are this one's only children.
    const startCpu = treeCpuSeconds(process.pid), startWall = performance.now();
    await sleep(seconds * 1000);
    return (treeCpuSeconds(process.pid) - startCpu) / ((performance.now() - startWall) / 1000);
  } finally {
    await browser.close();
  }
}

const storeProfile = {
  script: (document) => {
    if (!localStorage.getItem('deskwork.Profile')) localStorage.setItem('deskwork.Profile', document);
  },
  arg: profile,
};
const gameCost = (url) => idleCost(url, () => window.deskwork?.times?.firstFrame, storeProfile);
const blankCost = (origin) => idleCost(new URL(`${kBlankPath}?animate`, origin).href, () => window.firstFrame);

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const figures = (values) =>
  `median ${median(values).toFixed(3)} (min ${Math.min(...values).toFixed(3)}, max ${Math.max(...values).toFixed(3)})`;

const sites = otherSite ? [site, otherSite] : [site];
const servers = sites.map((folder) => new SiteServer(folder, { pages: { [kBlankPath]: kBlankPage } }));
try {
  const urls = [];
  for (const server of servers) urls.push(await server.start());
  const games = sites.map(() => []), ratios = sites.map(() => []), blank = [];
  for (let run = 0; run < runs; run++) {
    blank.push(await blankCost(urls[0]));
    for (let i = 0; i < sites.length; i++) {
      games[i].push(await gameCost(urls[i]));
      ratios[i].push(games[i].at(-1) / blank.at(-1));
    }
    console.log(`run ${run + 1}: blank ${blank.at(-1).toFixed(3)}, ${games.map((g) => g.at(-1).toFixed(3)).join(', ')}`);
  }
  console.log(`idle CPU seconds per second over ${seconds} s in headless Chromium, ${runs} runs; the animated blank page: ${figures(blank)}`);
  sites.forEach((folder, i) => {
    console.log(`  ${folder}: game ${figures(games[i])}; over the blank's, run for run: median ${median(ratios[i]).toFixed(2)}`);
  });
  if (otherSite) {
    console.log(`  the first over the second, run for run: median ${median(games[0].map((g, r) => g / games[1][r])).toFixed(2)}`);
  }
} finally {
  for (const server of servers) await server.stop();
}
