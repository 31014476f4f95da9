#!/usr/bin/env python3
"""Serves the browser build's site folder over HTTP, with the MIME types a
browser insists on (application/wasm for streaming compilation, the web app
manifest's own type), gzip for a browser that takes it (as any web host
would), and no caching by the browser beyond revalidation, so that a new
build shows on the next reload.

It serves the site folder's regular files and nothing else: a folder is
never listed, a path that leads outside the folder (through a symlink too)
is not found, a malformed path is a bad request, and a connection that
stays idle is closed.

    serve-web.py SITE_DIR HOST PORT [IDLE_SECONDS]

PORT 0 takes any free port; the line that says where it serves names it.
"""
import email.utils
import functools
import gzip
import http
import http.server
import io
import os
import posixpath
import re
import socket
import sys
import urllib.parse

# Pictures are compressed already.
STORED = {".png", ".ico"}

# A browser keeps a connection open for its next request; one that says
# nothing for this long is closed, so that idle sockets cannot pile up
# threads.
IDLE_SECONDS = 20

# A percent sign that does not start an escape of two hex digits.
BAD_ESCAPE = re.compile(r"%(?![0-9A-Fa-f]{2})")


def request_path(target):
    """The decoded path of a request target, or None when it is malformed:
    not absolute, not ASCII, a broken escape, bytes that are not UTF-8, or a
    control character (a NUL among them) or a backslash once decoded."""
    path = target.split("?", 1)[0].split("#", 1)[0]
    if not path.startswith("/") or not path.isascii() or BAD_ESCAPE.search(path):
        return None
    try:
        text = urllib.parse.unquote(path, errors="strict")
    except UnicodeDecodeError:
        return None
    if any(ord(c) < 0x20 or ord(c) == 0x7F or c == "\\" for c in text):
        return None
    return text


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".webmanifest": "application/manifest+json",
        ".js": "text/javascript",
        ".svg": "image/svg+xml",
        ".ttf": "font/ttf",
    }

    def __init__(self, *args, site, idle_seconds, **kwargs):
        # The folder with its own symlinks resolved: every file served must
        # resolve to a place inside it.
        self.site = site
        self.timeout = idle_seconds
        super().__init__(*args, directory=site, **kwargs)

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def do_GET(self):
        body = self.send_head()
        if body is None:
            return
        try:
            self.copyfile(body, self.wfile)
        except (BrokenPipeError, ConnectionResetError):
            pass  # the browser went away meanwhile
        finally:
            body.close()

    def site_file(self):
        """(file, status): the regular file inside the site that the request
        names, or the status that answers it instead."""
        path = request_path(self.path)
        if path is None:
            return None, http.HTTPStatus.BAD_REQUEST
        local = os.path.realpath(os.path.join(self.site, posixpath.normpath(path).lstrip("/")))
        if os.path.commonpath([local, self.site]) != self.site:
            return None, http.HTTPStatus.NOT_FOUND
        if os.path.isdir(local):
            index = os.path.realpath(os.path.join(local, "index.html"))
            if os.path.commonpath([index, self.site]) != self.site or not os.path.isfile(index):
                return None, http.HTTPStatus.NOT_FOUND
            if not path.endswith("/"):
                return None, http.HTTPStatus.MOVED_PERMANENTLY
            local = index
        if not os.path.isfile(local):  # nothing there, or no regular file (a FIFO would block)
            return None, http.HTTPStatus.NOT_FOUND
        return local, None

    def send_head(self):
        path, status = self.site_file()
        if status == http.HTTPStatus.MOVED_PERMANENTLY:
            parts = urllib.parse.urlsplit(self.path)
            self.send_response(status)
            self.send_header("Location", urllib.parse.urlunsplit(parts._replace(path=parts.path + "/")))
            self.send_header("Content-Length", "0")
            self.end_headers()
            return None
        if status is not None:
            self.send_error(status)
            return None
        modified = os.stat(path).st_mtime
        since = self.headers.get("If-Modified-Since")
        if since:
            try:
                if email.utils.parsedate_to_datetime(since).timestamp() >= int(modified):
                    self.send_response(http.HTTPStatus.NOT_MODIFIED)
                    self.end_headers()
                    return None
            except (TypeError, ValueError):
                pass
        with open(path, "rb") as file:
            body = file.read()
        compress = "gzip" in self.headers.get("Accept-Encoding", "") and os.path.splitext(path)[1] not in STORED
        if compress:
            body = gzip.compress(body, 9)
        self.send_response(http.HTTPStatus.OK)
        self.send_header("Content-Type", self.guess_type(path))
        if compress:
            self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Last-Modified", self.date_time_string(modified))
        self.send_header("Vary", "Accept-Encoding")
        self.end_headers()
        return io.BytesIO(body)


class SiteServer(http.server.ThreadingHTTPServer):
    # The listen queue holds a burst of connections (a page and its service
    # worker ask for everything at once) instead of five.
    request_queue_size = socket.SOMAXCONN


def main():
    if len(sys.argv) not in (4, 5):
        sys.exit(__doc__)
    site, host = os.path.realpath(sys.argv[1]), sys.argv[2]
    try:
        port = int(sys.argv[3])
        idle = float(sys.argv[4]) if len(sys.argv) == 5 else IDLE_SECONDS
    except ValueError:
        sys.exit(__doc__)
    try:
        server = SiteServer((host, port), functools.partial(SiteHandler, site=site, idle_seconds=idle))
    except OSError as error:  # the port is taken, the address is not this machine's
        sys.exit(f"serve-web: cannot serve on {host} port {port}: {error.strerror or error}")
    with server:
        shown = f"[{host}]" if ":" in host else host
        print(f"deskwork: serving {sys.argv[1]} on http://{shown}:{server.server_address[1]}/ (Ctrl+C stops)", flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == "__main__":
    main()
