// Serves the built site on the loopback address only, on a port the system
// picks, by the rules that ./run web's server keeps too
// (scripts/site-rules.json): the MIME types a browser insists on
// (WebAssembly streaming compilation refuses anything but application/wasm),
// gzip for a client that accepts it, as any web host would, and the same
// headers. It counts the bytes it sends, as a check on what the page reports.
//
// It serves the site folder's regular files and nothing else, to GET and
// HEAD: a folder is never listed, a path that leads outside the folder
// (through a symlink too) is not found, a malformed path is a bad request,
// another method is not allowed, and a connection that stays idle is closed.
import { createReadStream, readFileSync } from 'node:fs';
import { readFile, realpath, stat } from 'node:fs/promises';
import { gzipSync } from 'node:zlib';
import { createServer } from 'node:http';
import { extname, join, posix, sep } from 'node:path';

export const kRules = JSON.parse(readFileSync(new URL('../../../scripts/site-rules.json', import.meta.url), 'utf8'));
const kStored = new Set(kRules.sent_as_stored);

// A connection that says nothing for this long is closed.
const kIdleMs = 20000;
// Connections the system may queue before they are accepted.
const kBacklog = 511;

// Whether an Accept-Encoding value takes gzip: its own quality, or else that
// of *, above 0 (gzip;q=0 refuses it).
export function acceptsGzip(acceptEncoding) {
  const qualities = new Map();
  for (const item of acceptEncoding.split(',')) {
    const [name, ...parameters] = item.split(';').map((part) => part.trim());
    let quality = 1;
    for (const parameter of parameters) {
      const [key, value = ''] = parameter.split('=', 2);
      if (key.trim().toLowerCase() !== 'q') continue;
      const q = Number(value);
      quality = Number.isFinite(q) ? q : 0;
    }
    if (name) qualities.set(name.toLowerCase(), quality);
  }
  return (qualities.get('gzip') ?? qualities.get('*') ?? 0) > 0;
}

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
    if (request.method !== 'GET' && request.method !== 'HEAD') {
      this.requests.push(`${request.url} (${request.method}: 405)`);
      response.writeHead(405, { 'Allow': 'GET, HEAD', 'Content-Length': 0, 'Connection': 'close' });
      return response.end();
    }
    const path = requestPath(request.url);
    if (path === null) return this.#fail(response, 400, request.url);
    if (this.#pages.has(path)) {
      this.requests.push(path);
      response.writeHead(200, { 'Content-Type': kRules.types['.html'], 'Cache-Control': 'no-store' });
      return response.end(this.#pages.get(path));
    }
    const found = await this.#siteFile(path);
    if (!found) return this.#fail(response, 404, path);
    if (found.folder) {
      const query = request.url.slice(request.url.split('?', 1)[0].length);
      response.writeHead(301, { 'Location': `${request.url.split('?', 1)[0]}/${query}`, 'Content-Length': 0 });
      return response.end();
    }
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
      'Content-Type': kRules.types[extname(file)] ?? kRules.default_type,
      'Last-Modified': modified.toUTCString(),
      ...kRules.headers,
    };
    if (acceptsGzip(request.headers['accept-encoding'] ?? '') && !kStored.has(extname(file))) {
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
  // resolved, and its stat; {folder: true} for a folder with a page named
  // without its closing slash; null when there is none.
  async #siteFile(path) {
    const named = join(this.#root, posix.normalize(path.endsWith('/') ? `${path}index.html` : path));
    const inside = (file) => file.startsWith(this.#root + sep);
    try {
      const file = await realpath(named);
      const info = await stat(file);
      if (inside(file) && info.isFile()) return { file, info };
      if (!(inside(file) || file === this.#root) || !info.isDirectory()) return null;
      const page = await realpath(join(file, 'index.html'));
      return inside(page) && (await stat(page)).isFile() ? { folder: true } : null;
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
