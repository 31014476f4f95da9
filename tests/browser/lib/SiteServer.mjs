// Serves the built site on the loopback address only, on a port the system
// picks, with the MIME types a browser insists on (WebAssembly streaming
// compilation refuses anything but application/wasm), compressed with gzip
// for a browser that takes it, as any web host would. It counts the bytes it
// sends, as a check on what the page reports.
import { createReadStream } from 'node:fs';
import { readFile, stat } from 'node:fs/promises';
import { gzipSync } from 'node:zlib';
import { createServer } from 'node:http';
import { extname, join, normalize, sep } from 'node:path';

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

export class SiteServer {
  #root;
  #server = null;
  #compressed = new Map();  // path -> {mtimeMs, bytes}
  bytesSent = 0;
  requests = [];

  constructor(root) {
    this.#root = normalize(root);
  }

  async start() {
    this.#server = createServer((request, response) => this.#serve(request, response));
    await new Promise((resolve, reject) => {
      this.#server.once('error', reject);
      this.#server.listen(0, '127.0.0.1', resolve);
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
    const path = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    const file = normalize(join(this.#root, path.endsWith('/') ? `${path}index.html` : path));
    // Nothing outside the site folder, whatever the path says.
    if (file !== this.#root && !file.startsWith(this.#root + sep)) return this.#fail(response, 403);
    let info;
    try {
      info = await stat(file);
    } catch {
      return this.#fail(response, 404, path);
    }
    if (!info.isFile()) return this.#fail(response, 404, path);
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
    createReadStream(file).pipe(response);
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
