// The browser build's first load, two figures:
//  - the site's bytes as a first visit transfers them: every file it fetches
//    gzipped as scripts/serve-web.py sends it (level 9; pictures as they are);
//  - the first frame of the game in a new headless Chromium against a blank
//    page that only makes a WebGL2 context and clears it
//    (tests/browser/lib/BlankPage.mjs), each in a browser of its own,
//    launched in turn run for run so that both see the same machine.
// It measures and judges nothing.
//
//   node bench/web/first_load.mjs [--runs N] [--vs SITE]     (after ./run web-build)
//
// --vs SITE: another built site folder (a copy of one from before a change),
// whose game is opened too, in turn with the others run for run, so that a
// before and an after see the same machine; its bytes are listed as well.
//
// DESKWORK_SITE: the built site (default build/web-release/site);
// DESKWORK_CHROMIUM: the browser binary (default Debian's).
import { readdirSync, readFileSync, statSync } from 'node:fs';
import { dirname, extname, join, relative, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';

import { blankFirstFrame, kBlankPage, kBlankPath } from '../../tests/browser/lib/BlankPage.mjs';
import { launchChromium } from '../../tests/browser/lib/Chromium.mjs';
import { SiteServer } from '../../tests/browser/lib/SiteServer.mjs';

const repo = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const site = resolve(process.env.DESKWORK_SITE ?? join(repo, 'build/web-release/site'));
const chromiumPath = process.env.DESKWORK_CHROMIUM ?? '/usr/lib/chromium/chromium';
const runsAt = process.argv.indexOf('--runs');
const runs = runsAt > 0 ? Math.max(1, Number(process.argv[runsAt + 1]) || 1) : 9;
const vsAt = process.argv.indexOf('--vs');
const otherSite = vsAt > 0 && process.argv[vsAt + 1] ? resolve(process.argv[vsAt + 1]) : null;
const kTimeout = 120000;
// As the browser test's phone.
const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

function files(folder) {
  return readdirSync(folder, { withFileTypes: true }).flatMap((entry) =>
    entry.isDirectory() ? files(join(folder, entry.name)) : [join(folder, entry.name)]);
}

// Only an install dialog asks for the manifest's screenshots (the service
// worker leaves them out too): a first visit never transfers them.
const onFirstVisit = (path) => !path.startsWith('screenshots/');

function siteBytes(folder) {
  let total = 0, count = 0;
  const rows = files(folder).sort().map((file) => {
    const path = relative(folder, file);
    const bytes = readFileSync(file);
    const sent = extname(file) === '.png' ? bytes.length : gzipSync(bytes, { level: 9 }).length;
    if (onFirstVisit(path)) {
      total += sent;
      count += 1;
    }
    const note = onFirstVisit(path) ? '' : '  (not on a first visit)';
    return `  ${path.padEnd(26)} ${String(statSync(file).size).padStart(8)} ${String(sent).padStart(8)}${note}`;
  });
  console.log(`${folder}: the site's first load: ${total} bytes (${(total / 1024).toFixed(1)} KiB) gzipped, in ${count} files`);
  console.log(`  ${'file'.padEnd(26)} ${'bytes'.padStart(8)} ${'gzipped'.padStart(8)}`);
  for (const row of rows) console.log(row);
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const figures = (values) =>
  `median ${median(values).toFixed(0)} ms (min ${Math.min(...values).toFixed(0)}, max ${Math.max(...values).toFixed(0)})`;

// performance.now() at the game's first frame, in a browser of its own.
async function gameFirstFrame(url) {
  const browser = await launchChromium(chromiumPath);
  try {
    const page = await (await browser.newContext(phone)).newPage();
    await page.goto(url, { timeout: kTimeout });
    await page.waitForFunction(() => window.deskwork?.times?.firstFrame, null, { timeout: kTimeout });
    return await page.evaluate(() => window.deskwork.times.firstFrame);
  } finally {
    await browser.close();
  }
}

async function blankInItsOwnBrowser(url) {
  const browser = await launchChromium(chromiumPath);
  try {
    return await blankFirstFrame(browser, url, phone, kTimeout);
  } finally {
    await browser.close();
  }
}

const sites = otherSite ? [site, otherSite] : [site];
for (const folder of sites) siteBytes(folder);
const servers = sites.map((folder) => new SiteServer(folder, { pages: { [kBlankPath]: kBlankPage } }));
try {
  const urls = [];
  for (const server of servers) urls.push(await server.start());
  // Uncounted: the file cache and the server's gzip cache warm up.
  for (const url of urls) await gameFirstFrame(url);
  await blankInItsOwnBrowser(urls[0]);
  const games = sites.map(() => []), ratios = sites.map(() => []), blank = [];
  for (let run = 0; run < runs; run++) {
    blank.push(await blankInItsOwnBrowser(urls[0]));
    for (let i = 0; i < sites.length; i++) {
      games[i].push(await gameFirstFrame(urls[i]));
      ratios[i].push(games[i].at(-1) / blank.at(-1));
    }
  }
  console.log(`first frame in a new headless Chromium over ${runs} runs, a blank WebGL2 page: ${figures(blank)}`);
  sites.forEach((folder, i) => {
    console.log(`  ${folder}: game ${figures(games[i])}; the game's over the blank's, run for run: median ${median(ratios[i]).toFixed(2)}`);
  });
} finally {
  for (const server of servers) await server.stop();
}
