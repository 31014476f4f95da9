#!/usr/bin/env python3
"""scripts/serve-web.py against a scratch site folder: the shared table of
requests that both site servers answer alike (tests/data/site-server/),
then what only this one does: conditional requests, idle connections, a
burst of connections, the header deadline and the cap on connections,
gzip from a copy that follows the file, and IPv6.

    serve_web_test.py SERVE_WEB_SCRIPT
"""
import gzip
import json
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
HERE = os.path.dirname(os.path.realpath(__file__))
with open(os.path.join(HERE, "..", "data", "site-server", "cases.json"), encoding="utf-8") as table:
    TABLE = json.load(table)
with open(os.path.join(HERE, "..", "..", "scripts", "site-rules.json"), encoding="utf-8") as rules:
    RULES = json.load(rules)
IDLE_SECONDS = 1
# Generous: the machine may be busy, and only a server that never answers
# or never closes should fail a test.
WAIT_SECONDS = 30
# Simultaneous connections: under the 128 at which some kernels cap a
# listen queue.
BURST = 100


def make_site(scratch):
    """The table's scratch site in `scratch`; its folder."""
    spec = TABLE["site"]
    site = os.path.join(scratch, "site")
    texts = {**spec["files"], **{f"../{name}": text for name, text in spec["outside"].items()}}
    for name, text in texts.items():
        path = os.path.normpath(os.path.join(site, name))
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as file:
            file.write(text.encode("latin-1"))
    for name in spec["folders"]:
        os.makedirs(os.path.join(site, name))
    for name, target in spec["links"].items():
        os.symlink(target, os.path.join(site, name))
    for name in spec["pipes"]:
        os.mkfifo(os.path.join(site, name))
    return site


def start_server(site, *options, host="127.0.0.1"):
    """serve-web.py on a free port: (process, port); the port is None when it cannot serve."""
    process = subprocess.Popen([sys.executable, SCRIPT, site, host, "0", *options],
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    line = process.stdout.readline()
    return process, (int(line.rsplit(":", 1)[1].split("/")[0]) if line else None)


def stop_server(process):
    process.terminate()
    process.wait(WAIT_SECONDS)
    process.stdout.close()


def read_answer(connection):
    """The whole answer until the server closes, as (status, headers, body)."""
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


def raw_request(port, target, headers=b"", method=b"GET", host="127.0.0.1"):
    """Sends one request as raw bytes; the whole answer, as (status, headers, body)."""
    with socket.create_connection((host, port), timeout=WAIT_SECONDS) as connection:
        connection.sendall(method + b" " + target + b" HTTP/1.1\r\nHost: x\r\nConnection: close\r\n" + headers + b"\r\n")
        return read_answer(connection)


def closed_by_server(connection):
    """Whether the server closes the connection (within WAIT_SECONDS) without answering."""
    try:
        return connection.recv(1) == b""
    except ConnectionResetError:
        return True
    except TimeoutError:
        return False


class ServeWebTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.mkdtemp(prefix="serve-web-test-")
        cls.site = make_site(cls.scratch)
        cls.server, cls.port = start_server(cls.site, "--idle-seconds", str(IDLE_SECONDS))

    @classmethod
    def tearDownClass(cls):
        stop_server(cls.server)
        shutil.rmtree(cls.scratch)

    def get(self, target, headers=b""):
        return raw_request(self.port, target, headers)

    def test_the_shared_table_of_requests(self):
        files = TABLE["site"]["files"]
        secrets = [*TABLE["site"]["outside"].values(), *files]
        for case in TABLE["cases"]:
            method = case.get("method", "GET")
            with self.subTest(method=method, target=case["target"], headers=case.get("headers")):
                headers = "".join(f"{name}: {value}\r\n" for name, value in case.get("headers", {}).items())
                status, fields, body = raw_request(self.port, case["target"].encode("latin-1"),
                                                   headers.encode("latin-1"), method.encode())
                self.assertEqual(status, case["status"])
                if status != 200:
                    for secret in secrets:
                        self.assertNotIn(secret.encode("latin-1"), body)
                    for name in ("location", "allow"):
                        if name in case:
                            self.assertEqual(fields[name], case[name])
                    continue
                self.assertEqual(fields["content-type"], case["type"])
                self.assertEqual(fields.get("content-encoding"), "gzip" if case["gzip"] else None)
                for name, value in RULES["headers"].items():
                    self.assertEqual(fields.get(name.lower()), value, name)
                expected = files[case["file"]].encode("latin-1")
                if method == "HEAD":
                    self.assertEqual(body, b"")
                    continue
                self.assertEqual(gzip.decompress(body) if case["gzip"] else body, expected)
                self.assertEqual(int(fields["content-length"]), len(body))

    def test_a_copy_as_new_as_the_file_is_not_sent_again(self):
        _, fields, _ = self.get(b"/deskwork.wasm")
        status, _, body = self.get(b"/deskwork.wasm", f"If-Modified-Since: {fields['last-modified']}\r\n".encode())
        self.assertEqual((status, body), (304, b""))

    def test_the_gzipped_copy_follows_a_changed_file(self):
        path = os.path.join(self.site, "changing.js")
        for version, text in enumerate([b"the first build", b"the second, longer build"]):
            with open(path, "wb") as file:
                file.write(text)
            os.utime(path, (1_700_000_000 + version, 1_700_000_000 + version))
            _, _, body = self.get(b"/changing.js", b"Accept-Encoding: gzip\r\n")
            self.assertEqual(gzip.decompress(body), text)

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
                status, _, body = read_answer(connection)
                self.assertEqual((status, body), (200, b"atlas"))


class SlowClientTest(unittest.TestCase):
    """Each test with a server of its own, with short limits set."""

    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.mkdtemp(prefix="serve-web-slow-test-")
        cls.site = make_site(cls.scratch)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.scratch)

    def serve(self, *options, host="127.0.0.1"):
        process, port = start_server(self.site, *options, host=host)
        self.addCleanup(stop_server, process)
        return port

    def test_headers_that_trickle_in_are_cut_off_at_the_deadline(self):
        # Each header line comes well within the idle time; all of them
        # together would take 20 s, ten times the deadline.
        port = self.serve("--idle-seconds", "10", "--header-seconds", "2")
        with socket.create_connection(("127.0.0.1", port), timeout=WAIT_SECONDS) as connection:
            connection.sendall(b"GET / HTTP/1.1\r\nHost: x\r\n")
            started = time.monotonic()
            closed = False
            for line in range(40):
                time.sleep(0.5)
                try:
                    connection.sendall(b"X-Line-%d: slow\r\n" % line)
                except (BrokenPipeError, ConnectionResetError):
                    closed = True
                    break
            if not closed:
                connection.sendall(b"\r\n")
                closed = closed_by_server(connection)
            self.assertTrue(closed, "the server answered headers that took 20 s")
            self.assertGreaterEqual(time.monotonic() - started, 1.0, "cut off before its deadline")

    def test_past_the_cap_the_connections_that_waited_longest_make_room(self):
        port = self.serve("--idle-seconds", "60", "--header-seconds", "60", "--max-connections", "4")
        waiting = []
        for _ in range(10):
            connection = socket.create_connection(("127.0.0.1", port), timeout=WAIT_SECONDS)
            connection.sendall(b"GET / HTTP/1.1\r\n")  # and nothing more
            waiting.append(connection)
        try:
            for number, connection in enumerate(waiting[:6]):
                self.assertTrue(closed_by_server(connection), f"connection {number} is still open")
            status, _, body = raw_request(port, b"/fonts/atlas.bin")
            self.assertEqual((status, body), (200, b"atlas"))
            # Not a timeout: the newest ones still wait.
            waiting[-1].settimeout(0.5)
            with self.assertRaises(TimeoutError):
                waiting[-1].recv(1)
        finally:
            for connection in waiting:
                connection.close()

    def test_an_ipv6_address_is_served(self):
        if not socket.has_ipv6:
            self.skipTest("no IPv6 on this machine")
        port = self.serve(host="::1")
        if port is None:
            self.skipTest("no IPv6 loopback on this machine")
        status, _, body = raw_request(port, b"/fonts/atlas.bin", host="::1")
        self.assertEqual((status, body), (200, b"atlas"))


if __name__ == "__main__":
    SCRIPT = sys.argv.pop(1)
    unittest.main()
