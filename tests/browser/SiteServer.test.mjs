// The browser test's site server against a scratch site folder: the shared
// table of requests that both site servers answer alike
// (tests/data/site-server/, which tests/scripts/serve_web_test.py runs
// against ./run web's), and an idle connection closed.
//
//   node --test SiteServer.test.mjs
import assert from 'node:assert/strict';
import { mkdirSync, mkdtempSync, readFileSync, rmSync, symlinkSync, writeFileSync } from 'node:fs';
import { connect } from 'node:net';
import { tmpdir } from 'node:os';
import { dirname, join, normalize } from 'node:path';
import { after, before, test } from 'node:test';
import { gunzipSync } from 'node:zlib';
import { execFileSync } from 'node:child_process';

import { kRules, SiteServer } from './lib/SiteServer.mjs';

const kIdleMs = 500;
const kTable = JSON.parse(readFileSync(new URL('../data/site-server/cases.json', import.meta.url), 'utf8'));

const scratch = mkdtempSync(join(tmpdir(), 'site-server-test-'));
const site = join(scratch, 'site');
const server = new SiteServer(site, { idleMs: kIdleMs });
let port;

before(async () => {
  const spec = kTable.site;
  const outside = Object.fromEntries(Object.entries(spec.outside).map(([name, text]) => [`../${name}`, text]));
  for (const [name, text] of Object.entries({ ...spec.files, ...outside })) {
    const path = normalize(join(site, name));
    mkdirSync(dirname(path), { recursive: true });
    writeFileSync(path, text, 'latin1');
  }
  for (const name of spec.folders) mkdirSync(join(site, name));
  for (const [name, target] of Object.entries(spec.links)) symlinkSync(target, join(site, name));
  for (const name of spec.pipes) execFileSync('mkfifo', [join(site, name)]);
  port = Number(new URL(await server.start()).port);
});

after(async () => {
  await server.stop();
  rmSync(scratch, { recursive: true, force: true });
});

// Sends one request as raw bytes; resolves with the whole answer once the
// server closes the connection.
function rawRequest(target, { method = 'GET', headers = {} } = {}) {
  return new Promise((resolve, reject) => {
    const chunks = [];
    const fields = Object.entries(headers).map(([name, value]) => `${name}: ${value}\r\n`).join('');
    const socket = connect(port, '127.0.0.1', () => {
      socket.write(Buffer.from(`${method} ${target} HTTP/1.1\r\nHost: x\r\nConnection: close\r\n${fields}\r\n`, 'latin1'));
    });
    socket.on('data', (chunk) => chunks.push(chunk));
    socket.on('error', reject);
    socket.on('close', () => {
      const answer = Buffer.concat(chunks);
      const split = answer.indexOf('\r\n\r\n');
      const lines = answer.subarray(0, split).toString('latin1').split('\r\n');
      const fields = Object.fromEntries(lines.slice(1).map((line) => {
        const colon = line.indexOf(':');
        return [line.slice(0, colon).trim().toLowerCase(), line.slice(colon + 1).trim()];
      }));
      resolve({ status: Number(lines[0].split(' ')[1]), fields, body: answer.subarray(split + 4) });
    });
  });
}

test('the shared table of requests', async () => {
  const { files, outside } = kTable.site;
  const secrets = [...Object.values(outside), ...Object.keys(files)];
  for (const c of kTable.cases) {
    const method = c.method ?? 'GET';
    const what = `${method} ${JSON.stringify(c.target)} ${JSON.stringify(c.headers ?? {})}`;
    const { status, fields, body } = await rawRequest(c.target, { method, headers: c.headers });
    assert.equal(status, c.status, what);
    if (status !== 200) {
      for (const secret of secrets) assert.ok(!body.toString('latin1').includes(secret), `${what} showed ${body}`);
      for (const name of ['location', 'allow']) if (name in c) assert.equal(fields[name], c[name], what);
      continue;
    }
    assert.equal(fields['content-type'], c.type, what);
    assert.equal(fields['content-encoding'], c.gzip ? 'gzip' : undefined, what);
    for (const [name, value] of Object.entries(kRules.headers)) assert.equal(fields[name.toLowerCase()], value, `${what}: ${name}`);
    if (method === 'HEAD') {
      assert.equal(body.length, 0, what);
      continue;
    }
    assert.equal((c.gzip ? gunzipSync(body) : body).toString('latin1'), files[c.file], what);
    assert.equal(Number(fields['content-length']), body.length, what);
  }
});

test('an idle connection is closed', { timeout: 30000 }, async () => {
  const said = await new Promise((resolve, reject) => {
    const chunks = [];
    const socket = connect(port, '127.0.0.1');
    socket.on('data', (chunk) => chunks.push(chunk));
    socket.on('error', reject);
    socket.on('close', () => resolve(Buffer.concat(chunks)));
  });
  // Closed without a word, or with the 408 that node answers a silent client.
  assert.ok(said.length === 0 || said.toString().startsWith('HTTP/1.1 408'), `the server said ${said}`);
});
