// The browser test's site server against a scratch site folder: what it
// serves and how, and the requests it must refuse without falling over.
//
//   node --test SiteServer.test.mjs
import assert from 'node:assert/strict';
import { mkdirSync, mkdtempSync, rmSync, symlinkSync, writeFileSync } from 'node:fs';
import { connect } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { gunzipSync } from 'node:zlib';
import { execFileSync } from 'node:child_process';

import { SiteServer } from './lib/SiteServer.mjs';

const kIdleMs = 500;

const scratch = mkdtempSync(join(tmpdir(), 'site-server-test-'));
const site = join(scratch, 'site');
const files = {
  'index.html': '<!doctype html><title>Deskwork</title>'.repeat(20),
  'deskwork.wasm': '\0asm'.repeat(300),
  'manifest.webmanifest': '{"name": "Deskwork"}',
  'icon-192.png': '\x89PNG not really',
  'fonts/atlas.bin': 'atlas',
};
const server = new SiteServer(site, { idleMs: kIdleMs });
let port;

before(async () => {
  mkdirSync(join(site, 'fonts'), { recursive: true });
  mkdirSync(join(site, 'empty'));
  for (const [name, text] of Object.entries(files)) writeFileSync(join(site, name), text, 'latin1');
  writeFileSync(join(scratch, 'secret.txt'), 'outside the site');
  symlinkSync(join(scratch, 'secret.txt'), join(site, 'secret.txt'));
  symlinkSync(scratch, join(site, 'up'));
  symlinkSync('index.html', join(site, 'start.html'));
  execFileSync('mkfifo', [join(site, 'pipe')]);
  port = Number(new URL(await server.start()).port);
});

after(async () => {
  await server.stop();
  rmSync(scratch, { recursive: true, force: true });
});

// Sends one GET as raw bytes; resolves with the whole answer once the
// server closes the connection.
function rawRequest(target, headers = '') {
  return new Promise((resolve, reject) => {
    const chunks = [];
    const socket = connect(port, '127.0.0.1', () => {
      socket.write(Buffer.concat([
        Buffer.from('GET '), Buffer.from(target, 'latin1'),
        Buffer.from(` HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n${headers}\r\n`),
      ]));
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

test('files are served with their types, gzipped where that helps', async () => {
  const cases = [
    ['/', 'index.html', 'text/html; charset=utf-8', true],
    ['/deskwork.wasm', 'deskwork.wasm', 'application/wasm', true],
    ['/manifest.webmanifest', 'manifest.webmanifest', 'application/manifest+json', true],
    ['/icon-192.png', 'icon-192.png', 'image/png', false],
    ['/fonts/atlas.bin?v=2', 'fonts/atlas.bin', 'application/octet-stream', true],
    ['/start.html', 'index.html', 'text/html; charset=utf-8', true],  // a symlink inside the site
  ];
  for (const [target, name, type, compressed] of cases) {
    const { status, fields, body } = await rawRequest(target, 'Accept-Encoding: gzip, deflate\r\n');
    assert.equal(status, 200, target);
    assert.equal(fields['content-type'], type, target);
    assert.equal(fields['content-encoding'], compressed ? 'gzip' : undefined, target);
    assert.equal((compressed ? gunzipSync(body) : body).toString('latin1'), files[name], target);
    const plain = await rawRequest(target);
    assert.equal(plain.body.toString('latin1'), files[name], `${target} without gzip`);
  }
});

test('malformed paths are bad requests, and the server goes on', async () => {
  for (const target of ['/%E0%A4%A', '/%00', '/index.html%00.png', '/%', '/%zz', '/%FF', '/\xff', '/a%0Ab',
    '/%5C..%5Csecret.txt', 'index.html']) {
    assert.equal((await rawRequest(target)).status, 400, JSON.stringify(target));
  }
  assert.equal((await rawRequest('/')).status, 200);
});

test('nothing outside the site, no folder and nothing but a regular file is served', async () => {
  for (const target of ['/secret.txt', '/up/secret.txt', '/up/', '/../secret.txt', '/%2E%2E/secret.txt',
    '/fonts/../../secret.txt', '/empty/', '/empty', '/fonts/', '/pipe', '/missing.js']) {
    const { status, body } = await rawRequest(target);
    assert.equal(status, 404, target);
    assert.ok(!/outside the site|atlas\.bin/.test(body.toString()), `${target} showed ${body}`);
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
