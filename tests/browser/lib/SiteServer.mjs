// Serves the built site on the loopback address only, on a port the system
// picks, with the MIME types a browser insists on (WebAssembly streaming
// compilation refuses anything but application/wasm), compressed with gzip
// for a browser that takes it, as any web host would. It counts the bytes it
// sends, as a check on what the page reports.
//
// It serves the site folder's regular files and nothing else: a folder is
// never listed, a path that leads outside the folder (through a symlink too)
// is not found, a malformed path is a bad request, and a connection that
// stays idle is closed.
import { createReadStream } from 'node:fs';
import { readFile, realpath, stat } from 'node:fs/promises';
import { gzipSync } from 'node:zlib';
import { createServer } from 'node:http';
import { extname, join, posix, sep } from 'node:path';

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.ico': 'image/x-icon',
  '.css': 'text/css; charset=utf-8',
  '.txt': 'text/plain; charset=utf-8',
};

// Pictures are compressed already.
const kStored = new Set(['.png', '.ico']);

// A connection that says nothing for this long is closed.
const kIdleMs = 20000;
// Connections the system may queue before they are accepted.
const kBacklog = 511;

// The decoded path of a request target, or null when it is malformed: not
// absolute, not printable ASCII, a broken escape, bytes that are not UTF-8,
// or a control character (a NUL among them) or a backslash once decoded.
export function requestPath(target) {
  const path = target.split('?', 1)[0].split('#', 1)[0];
  if (!path.startsWith('/') || !/^[\x21-\x7e]*$/.test(path)) return null;
  let text;
  try {
    text = decodeURIComponent(path);
  } catch {
    return null;
  }
  return /[\x00-\x1f\x7f\\]/.test(text) ? null : text;
}

export class SiteServer {
  #root;
  #server = null;
  #compressed = new Map();  // path -> {mtimeMs, bytes}
  #idleMs;
  #pages;
  bytesSent = 0;
  requests = [];

  // `pages` maps a path to an HTML page served beside the site's files (the
  // blank page the start-up is measured against); they win over the site's.
  constructor(root, { idleMs = kIdleMs, pages = {} } = {}) {
    this.#root = root;
    this.#idleMs = idleMs;
    this.#pages = new Map(Object.entries(pages));
  }

  async start() {
    // Every file served must resolve to a place inside the folder.
    this.#root = await realpath(this.#root);
    this.#server = createServer((request, response) =>
      this.#serve(request, response).catch((error) => {
        this.requests.push(`${request.url} (500: ${error.message})`);
        if (response.headersSent) return response.destroy();
        this.#fail(response, 500);
      }),
    );
    this.#server.setTimeout(this.#idleMs);
    this.#server.keepAliveTimeout = Math.min(this.#server.keepAliveTimeout, this.#idleMs);
    await new Promise((resolve, reject) => {
      this.#server.once('error', reject);
      this.#server.listen({ port: 0, host: '127.0.0.1', backlog: kBacklog }, resolve);
    });
    return `http://127.0.0.1:${this.#server.address().port}/`;
  }

  async stop() {
    if (!this.#server) return;
    this.#server.closeAllConnections();
    await new Promise((resolve) => this.#server.close(resolve));
    this.#server = null;
  }

  async #serve(request, response) {
    const path = requestPath(request.url);
    if (path === null) return this.#fail(response, 400, request.url);
    if (this.#pages.has(path)) {
      this.requests.push(path);
      response.writeHead(200, { 'Content-Type': kTypes['.html'], 'Cache-Control': 'no-store' });
      return response.end(this.#pages.get(path));
    }
    const found = await this.#siteFile(path);
    if (!found) return this.#fail(response, 404, path);
    const { file, info } = found;
    this.requests.push(path);
    // As a plain static server does: the file's time, and "not modified"
    // when the browser's copy is as new (the service worker's install asks
    // again for what the page has just fetched).
    const modified = new Date(Math.floor(info.mtimeMs / 1000) * 1000);
    const since = Date.parse(request.headers['if-modified-since'] ?? '');
    if (!Number.isNaN(since) && modified.getTime() <= since) {
      response.writeHead(304, { 'Last-Modified': modified.toUTCString() });
      return response.end();
    }
    const headers = {
      'Content-Type': kTypes[extname(file)] ?? 'application/octet-stream',
      'Last-Modified': modified.toUTCString(),
      'Vary': 'Accept-Encoding',
    };
    if (/\bgzip\b/.test(request.headers['accept-encoding'] ?? '') && !kStored.has(extname(file))) {
      const body = await this.#gzipped(file, info.mtimeMs);
      response.writeHead(200, { ...headers, 'Content-Encoding': 'gzip', 'Content-Length': body.length });
      if (request.method === 'HEAD') return response.end();
      this.bytesSent += body.length;
      return response.end(body);
    }
    response.writeHead(200, { ...headers, 'Content-Length': info.size });
    if (request.method === 'HEAD') return response.end();
    this.bytesSent += info.size;
    createReadStream(file)
      .on('error', () => response.destroy())
      .pipe(response);
  }

  // The regular file inside the site that the path names, with its symlinks
  // resolved, and its stat; null when there is none.
  async #siteFile(path) {
    const named = join(this.#root, posix.normalize(path.endsWith('/') ? `${path}index.html` : path));
    try {
      const file = await realpath(named);
      const info = await stat(file);
      return file.startsWith(this.#root + sep) && info.isFile() ? { file, info } : null;
    } catch {
      return null;
    }
  }

  async #gzipped(file, mtimeMs) {
    const kept = this.#compressed.get(file);
    if (kept && kept.mtimeMs === mtimeMs) return kept.bytes;
    const bytes = gzipSync(await readFile(file), { level: 9 });
    this.#compressed.set(file, { mtimeMs, bytes });
    return bytes;
  }

  #fail(response, status, path = '') {
    if (path) this.requests.push(`${path} (${status})`);
    response.writeHead(status, { 'Content-Type': 'text/plain' });
    response.end(String(status));
  }
}
