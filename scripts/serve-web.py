#!/usr/bin/env python3
"""Serves the browser build's site folder over HTTP, by the rules of
site-rules.json beside this script (shared with the browser test's server):
the MIME types a browser insists on (application/wasm for streaming
compilation, the web app manifest's own type), gzip for a client that
accepts it (as any web host would), and no caching by the browser beyond
revalidation, so that a new build shows on the next reload.

It serves the site folder's regular files and nothing else, to GET and
HEAD: a folder is never listed, a path that leads outside the folder
(through a symlink too) is not found, a malformed path is a bad request,
another method is not allowed. A connection that stays idle is closed, and
so is one whose request's headers take too long in all; past a number of
open connections, the one that has waited longest for its request is
closed to make room, so that clients that trickle their headers cannot
hold every thread.

    serve-web.py SITE_DIR HOST PORT [--idle-seconds S] [--header-seconds S] [--max-connections N]

HOST may be an IPv4 or IPv6 address (:: takes IPv4 as well). PORT 0 takes
any free port; the line that says where it serves names it.
"""
import argparse
import email.utils
import functools
import gzip
import http
import http.server
import io
import json
import math
import os
import posixpath
import re
import socket
import sys
import threading
import time
import urllib.parse

with open(os.path.join(os.path.dirname(os.path.realpath(__file__)), "site-rules.json"), encoding="utf-8") as rules:
    RULES = json.load(rules)

# A browser keeps a connection open for its next request; one that says
# nothing for this long is closed.
IDLE_SECONDS = 20
# From a request's first byte, the time its request line and headers may
# take in all: a client that sends a header line now and then, each within
# the idle time, would otherwise hold its thread for good.
HEADER_SECONDS = 10
# Open connections at the most: a browser opens six or so.
MAX_CONNECTIONS = 128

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


def accepts_gzip(accept_encoding):
    """Whether an Accept-Encoding value takes gzip: its own quality, or else
    that of *, above 0 (gzip;q=0 refuses it)."""
    qualities = {}
    for item in accept_encoding.split(","):
        name, *parameters = [part.strip() for part in item.split(";")]
        quality = 1.0
        for parameter in parameters:
            key, _, value = parameter.partition("=")
            if key.strip().lower() == "q":
                try:
                    quality = float(value)
                except ValueError:
                    quality = 0.0
                if not math.isfinite(quality):
                    quality = 0.0
        if name:
            qualities[name.lower()] = quality
    return qualities.get("gzip", qualities.get("*", 0.0)) > 0.0


class GzipCache:
    """Each file's gzipped bytes, made once for each version of the file
    (its time and size): compressing the program at level 9 takes far
    longer than sending it."""

    def __init__(self):
        self._lock = threading.Lock()
        self._kept = {}  # path -> ((mtime_ns, size), bytes)

    def get(self, path, info, read):
        version = (info.st_mtime_ns, info.st_size)
        with self._lock:
            kept = self._kept.get(path)
        if kept and kept[0] == version:
            return kept[1]
        body = gzip.compress(read(), 9)
        with self._lock:
            self._kept[path] = (version, body)
        return body


class Connections:
    """The open connections, and since when each has waited for a request
    (none while it is being answered). Past the cap, a new connection closes
    the one that has waited longest; when every one is being answered, the
    new one is turned away."""

    def __init__(self, cap):
        self._cap = cap
        self._lock = threading.Lock()
        self._open = set()
        self._waiting = {}  # socket -> time.monotonic() when it began to wait

    def admit(self, connection):
        with self._lock:
            if len(self._open) >= self._cap:
                if not self._waiting:
                    return False
                oldest = min(self._waiting, key=self._waiting.get)
                self._forget(oldest)
                try:
                    oldest.shutdown(socket.SHUT_RDWR)  # its thread's read ends, and the thread with it
                except OSError:
                    pass
            self._open.add(connection)
            self._waiting[connection] = time.monotonic()
            return True

    def waiting(self, connection):
        with self._lock:
            if connection in self._open:
                self._waiting[connection] = time.monotonic()

    def answering(self, connection):
        """False when the connection was closed to make room meanwhile."""
        with self._lock:
            self._waiting.pop(connection, None)
            return connection in self._open

    def closed(self, connection):
        with self._lock:
            self._forget(connection)

    def _forget(self, connection):
        self._open.discard(connection)
        self._waiting.pop(connection, None)


class HeaderDeadlineReader(io.RawIOBase):
    """The connection's bytes, each read waiting at most the idle time; from
    the first byte of a request until its headers are in, all the reads
    together may take only the header time."""

    def __init__(self, connection, idle_seconds, header_seconds):
        self._connection = connection
        self._idle = idle_seconds
        self._header_seconds = header_seconds
        self._reading_headers = True
        self._deadline = None

    def readable(self):
        return True

    def next_request(self):
        self._reading_headers = True
        self._deadline = None

    def headers_in(self):
        self._reading_headers = False
        self._deadline = None

    def readinto(self, buffer):
        timeout = self._idle
        if self._deadline is not None:
            timeout = min(timeout, self._deadline - time.monotonic())
            if timeout <= 0:
                raise TimeoutError("the request's headers took too long")
        self._connection.settimeout(timeout)
        count = self._connection.recv_into(buffer)
        if count and self._reading_headers and self._deadline is None:
            self._deadline = time.monotonic() + self._header_seconds
        return count


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    def __init__(self, *args, site, idle_seconds, header_seconds, **kwargs):
        # The folder with its own symlinks resolved: every file served must
        # resolve to a place inside it.
        self.site = site
        self.timeout = idle_seconds
        self.header_seconds = header_seconds
        super().__init__(*args, directory=site, **kwargs)

    def setup(self):
        super().setup()
        self.rfile.close()  # the socket's own reader, replaced by one with the header deadline
        self.reader = HeaderDeadlineReader(self.connection, self.timeout, self.header_seconds)
        self.rfile = io.BufferedReader(self.reader)
        self.answered = 0

    def handle_one_request(self):
        # A connection waits for its first request from when it was let in.
        if self.answered:
            self.server.connections.waiting(self.connection)
        self.reader.next_request()
        super().handle_one_request()
        self.answered += 1

    def parse_request(self):
        parsed = super().parse_request()
        self.reader.headers_in()
        if not self.server.connections.answering(self.connection):
            self.close_connection = True
            return False
        self.connection.settimeout(self.timeout)
        if parsed and self.command not in ("GET", "HEAD"):
            self.send_response(http.HTTPStatus.METHOD_NOT_ALLOWED)
            self.send_header("Allow", "GET, HEAD")
            self.send_header("Content-Length", "0")
            self.send_header("Connection", "close")
            self.end_headers()
            self.close_connection = True
            return False
        return parsed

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
        info = os.stat(path)
        since = self.headers.get("If-Modified-Since")
        if since:
            try:
                if email.utils.parsedate_to_datetime(since).timestamp() >= int(info.st_mtime):
                    self.send_response(http.HTTPStatus.NOT_MODIFIED)
                    self.end_headers()
                    return None
            except (TypeError, ValueError):
                pass
        ending = os.path.splitext(path)[1]

        def read():
            with open(path, "rb") as file:
                return file.read()

        compress = accepts_gzip(self.headers.get("Accept-Encoding", "")) and ending not in RULES["sent_as_stored"]
        body = self.server.gzipped.get(path, info, read) if compress else read()
        self.send_response(http.HTTPStatus.OK)
        self.send_header("Content-Type", RULES["types"].get(ending, RULES["default_type"]))
        if compress:
            self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Last-Modified", self.date_time_string(info.st_mtime))
        for name, value in RULES["headers"].items():
            self.send_header(name, value)
        self.end_headers()
        return io.BytesIO(body)


class SiteServer(http.server.ThreadingHTTPServer):
    # The listen queue holds a burst of connections (a page and its service
    # worker ask for everything at once) instead of five.
    request_queue_size = socket.SOMAXCONN

    def __init__(self, address, handler, family, max_connections):
        self.address_family = family
        self.connections = Connections(max_connections)
        self.gzipped = GzipCache()
        super().__init__(address, handler)

    def server_bind(self):
        if self.address_family == socket.AF_INET6:
            # "::" takes IPv4 clients too.
            self.socket.setsockopt(socket.IPPROTO_IPV6, socket.IPV6_V6ONLY, 0)
        super().server_bind()

    def verify_request(self, request, client_address):
        return self.connections.admit(request)

    def shutdown_request(self, request):
        self.connections.closed(request)
        super().shutdown_request(request)


def arguments():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0],
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("site")
    parser.add_argument("host")
    parser.add_argument("port", type=int)
    parser.add_argument("--idle-seconds", type=float, default=IDLE_SECONDS)
    parser.add_argument("--header-seconds", type=float, default=HEADER_SECONDS)
    parser.add_argument("--max-connections", type=int, default=MAX_CONNECTIONS)
    parsed = parser.parse_args()
    if parsed.idle_seconds <= 0 or parsed.header_seconds <= 0 or parsed.max_connections < 1:
        parser.error("the times must be above 0 and the connections at least 1")
    return parsed


def main():
    options = arguments()
    site, host, port = os.path.realpath(options.site), options.host, options.port
    handler = functools.partial(SiteHandler, site=site, idle_seconds=options.idle_seconds,
                                header_seconds=options.header_seconds)
    try:
        family = socket.getaddrinfo(host, port, type=socket.SOCK_STREAM, flags=socket.AI_PASSIVE)[0][0]
        server = SiteServer((host, port), handler, family, options.max_connections)
    except OSError as error:  # the port is taken, the address is not this machine's
        sys.exit(f"serve-web: cannot serve on {host} port {port}: {error.strerror or error}")
    with server:
        shown = f"[{host}]" if ":" in host else host
        print(f"deskwork: serving {options.site} on http://{shown}:{server.server_address[1]}/ (Ctrl+C stops)",
              flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == "__main__":
    main()
