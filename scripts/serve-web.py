#!/usr/bin/env python3
"""Serves the browser build's site folder over HTTP, with the MIME types a
browser insists on (application/wasm for streaming compilation, the web app
manifest's own type), gzip for a browser that takes it (as any web host
would), and no caching by the browser beyond revalidation, so that a new
build shows on the next reload.

    serve-web.py SITE_DIR HOST PORT
"""
import email.utils
import functools
import gzip
import http.server
import os
import sys

# Pictures are compressed already.
STORED = {".png", ".ico"}


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".webmanifest": "application/manifest+json",
        ".js": "text/javascript",
        ".svg": "image/svg+xml",
        ".ttf": "font/ttf",
    }

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path) and self.path.split("?")[0].endswith("/"):
            path = os.path.join(path, "index.html")
        accepts = "gzip" in self.headers.get("Accept-Encoding", "")
        if not accepts or not os.path.isfile(path) or os.path.splitext(path)[1] in STORED:
            return super().send_head()
        # The folder's own files only: translate_path keeps to the site folder.
        with open(path, "rb") as file:
            body = gzip.compress(file.read(), 9)
        modified = os.stat(path).st_mtime
        since = self.headers.get("If-Modified-Since")
        if since:
            try:
                if email.utils.parsedate_to_datetime(since).timestamp() >= int(modified):
                    self.send_response(304)
                    self.end_headers()
                    return None
            except (TypeError, ValueError):
                pass
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Last-Modified", self.date_time_string(modified))
        self.send_header("Vary", "Accept-Encoding")
        self.end_headers()
        return _Body(body)


class _Body:
    """What send_head hands to copyfile: the compressed bytes."""

    def __init__(self, data):
        self._data = data

    def read(self, *_):
        data, self._data = self._data, b""
        return data

    def close(self):
        pass


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    site, host, port = sys.argv[1], sys.argv[2], int(sys.argv[3])
    handler = functools.partial(SiteHandler, directory=site)
    try:
        server = http.server.ThreadingHTTPServer((host, port), handler)
    except OSError as error:  # the port is taken, the address is not this machine's
        sys.exit(f"serve-web: cannot serve on {host} port {port}: {error.strerror or error}")
    with server:
        shown = f"[{host}]" if ":" in host else host
        print(f"deskwork: serving {site} on http://{shown}:{port}/ (Ctrl+C stops)", flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == "__main__":
    main()
