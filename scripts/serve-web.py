#!/usr/bin/env python3
"""Serves the browser build's site folder over HTTP, with the MIME types a
browser insists on (application/wasm for streaming compilation, the web app
manifest's own type) and no caching by the browser beyond revalidation, so
that a new build shows on the next reload.

    serve-web.py SITE_DIR HOST PORT
"""
import functools
import http.server
import sys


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
