#!/usr/bin/env python3
"""scripts/serve-web.py against a scratch site folder: what it serves and
how, and the requests it must refuse without falling over.

    serve_web_test.py SERVE_WEB_SCRIPT
"""
import gzip
import os
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time
import unittest

SCRIPT = None
IDLE_SECONDS = 1
# Generous: the machine may be busy, and only a server that never answers
# or never closes should fail a test.
WAIT_SECONDS = 30
# Simultaneous connections: under the 128 at which some kernels cap a
# listen queue.
BURST = 100


def raw_request(port, target, headers=b""):
    """Sends one GET as raw bytes; the whole answer, as (status, headers, body)."""
    with socket.create_connection(("127.0.0.1", port), timeout=WAIT_SECONDS) as connection:
        connection.sendall(b"GET " + target + b" HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n" + headers + b"\r\n")
        answer = b""
        while chunk := connection.recv(65536):
            answer += chunk
    head, _, body = answer.partition(b"\r\n\r\n")
    lines = head.decode("iso-8859-1").split("\r\n")
    fields = {}
    for line in lines[1:]:
        name, _, value = line.partition(":")
        fields[name.strip().lower()] = value.strip()
    return int(lines[0].split()[1]), fields, body


class ServeWebTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.mkdtemp(prefix="serve-web-test-")
        cls.site = os.path.join(cls.scratch, "site")
        os.makedirs(os.path.join(cls.site, "fonts"))
        os.makedirs(os.path.join(cls.site, "empty"))
        os.makedirs(os.path.join(cls.site, "game"))
        files = {
            "index.html": b"<!doctype html><title>Deskwork</title>" * 20,
            "deskwork.wasm": b"\0asm" + bytes(range(256)) * 8,
            "manifest.webmanifest": b'{"name": "Deskwork"}',
            "icon-192.png": b"\x89PNG not really" * 10,
            "fonts/atlas.bin": b"atlas",
            "game/index.html": b"the game folder's page",
        }
        for name, data in files.items():
            with open(os.path.join(cls.site, name), "wb") as file:
                file.write(data)
        cls.files = files
        with open(os.path.join(cls.scratch, "secret.txt"), "wb") as file:
            file.write(b"outside the site")
        os.symlink(os.path.join(cls.scratch, "secret.txt"), os.path.join(cls.site, "secret.txt"))
        os.symlink(cls.scratch, os.path.join(cls.site, "up"))
        os.symlink("index.html", os.path.join(cls.site, "start.html"))
        os.mkfifo(os.path.join(cls.site, "pipe"))
        cls.server = subprocess.Popen(
            [sys.executable, SCRIPT, cls.site, "127.0.0.1", "0", str(IDLE_SECONDS)],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        line = cls.server.stdout.readline()
        cls.port = int(line.rsplit(":", 1)[1].split("/")[0])

    @classmethod
    def tearDownClass(cls):
        cls.server.terminate()
        cls.server.wait(WAIT_SECONDS)
        cls.server.stdout.close()
        shutil.rmtree(cls.scratch)

    def get(self, target, headers=b""):
        return raw_request(self.port, target, headers)

    def test_serves_files_with_their_types_and_gzip(self):
        cases = [
            (b"/", "index.html", "text/html", True),
            (b"/deskwork.wasm", "deskwork.wasm", "application/wasm", True),
            (b"/manifest.webmanifest", "manifest.webmanifest", "application/manifest+json", True),
            (b"/icon-192.png", "icon-192.png", "image/png", False),
            (b"/fonts/atlas.bin?v=2", "fonts/atlas.bin", "application/octet-stream", True),
            (b"/start.html", "index.html", "text/html", True),  # a symlink inside the site
        ]
        for target, name, mime, compressed in cases:
            with self.subTest(target=target):
                status, fields, body = self.get(target, b"Accept-Encoding: gzip, deflate\r\n")
                self.assertEqual(status, 200)
                self.assertEqual(fields["content-type"], mime)
                self.assertEqual(fields.get("content-encoding"), "gzip" if compressed else None)
                self.assertEqual(gzip.decompress(body) if compressed else body, self.files[name])
                self.assertEqual(int(fields["content-length"]), len(body))
                plain_status, plain_fields, plain = self.get(target)
                self.assertEqual((plain_status, plain, plain_fields.get("content-encoding")), (200, self.files[name], None))

    def test_a_copy_as_new_as_the_file_is_not_sent_again(self):
        _, fields, _ = self.get(b"/deskwork.wasm")
        status, _, body = self.get(b"/deskwork.wasm", f"If-Modified-Since: {fields['last-modified']}\r\n".encode())
        self.assertEqual((status, body), (304, b""))

    def test_malformed_paths_are_bad_requests_and_the_server_goes_on(self):
        for target in [b"/%E0%A4%A", b"/%00", b"/index.html%00.png", b"/%", b"/%zz", b"/%FF", b"/\xff",
                       b"/a%0Ab", b"/%5C..%5Csecret.txt", b"index.html", b"http://x/%E0%A4%A"]:
            with self.subTest(target=target):
                status, _, _ = self.get(target)
                self.assertEqual(status, 400)
        self.assertEqual(self.get(b"/")[0], 200)

    def test_folders_are_never_listed(self):
        for target in [b"/empty/", b"/empty", b"/fonts/"]:
            with self.subTest(target=target):
                status, _, body = self.get(target)
                self.assertEqual(status, 404)
                self.assertNotIn(b"atlas.bin", body)
        # A folder with a page: the page, and without the slash a redirect to it.
        self.assertEqual(self.get(b"/game/")[2], self.files["game/index.html"])
        status, fields, _ = self.get(b"/game?x=1")
        self.assertEqual((status, fields["location"]), (301, "/game/?x=1"))

    def test_nothing_outside_the_site_or_not_a_regular_file_is_served(self):
        for target in [b"/secret.txt", b"/up/secret.txt", b"/up/", b"/../secret.txt", b"/%2E%2E/secret.txt",
                       b"/fonts/../../secret.txt", b"/pipe", b"/missing.js"]:
            with self.subTest(target=target):
                status, _, body = self.get(target)
                self.assertEqual(status, 404)
                self.assertNotIn(b"outside the site", body)

    def test_an_idle_connection_is_closed(self):
        with socket.create_connection(("127.0.0.1", self.port), timeout=WAIT_SECONDS) as connection:
            started = time.monotonic()
            self.assertEqual(connection.recv(1), b"", "the server sent something to a connection that said nothing")
            self.assertGreaterEqual(time.monotonic() - started, IDLE_SECONDS * 0.5)

    def test_the_listen_queue_takes_a_burst_of_connections(self):
        # With the server stopped, only the listen queue takes connections:
        # a queue of five would leave most of the burst waiting for good.
        burst = []
        os.kill(self.server.pid, signal.SIGSTOP)
        try:
            for _ in range(BURST):
                burst.append(socket.create_connection(("127.0.0.1", self.port), timeout=WAIT_SECONDS))
        finally:
            os.kill(self.server.pid, signal.SIGCONT)
        for connection in burst:
            with connection:
                connection.sendall(b"GET /fonts/atlas.bin HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n")
                answer = b""
                while chunk := connection.recv(65536):
                    answer += chunk
                self.assertTrue(answer.startswith(b"HTTP/1.0 200") and answer.endswith(b"atlas"), answer[:80])

if __name__ == "__main__":
    SCRIPT = sys.argv.pop(1)
    unittest.main()
