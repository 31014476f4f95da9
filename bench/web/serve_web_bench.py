#!/usr/bin/env python3
"""./run web's server (scripts/serve-web.py) under two loads, measured and
never judged:
 - the time of one gzipped request for the program (deskwork.wasm), the
   median of --requests in a row;
 - slow clients: --slow connections that each send a request line and
   then one header line every 10 s, as a client can that wants to hold a
   thread; once they are all open, 15 ordinary requests, one a second, each
   given 10 s: how many were answered.

    bench/web/serve_web_bench.py [--script SERVE_WEB] [--site SITE] [--requests N] [--slow N]

--script: another copy of the server (one from before a change) to
measure instead; --site: the built site (default build/web-release/site).
"""
import argparse
import os
import selectors
import socket
import statistics
import subprocess
import sys
import time

REPO = os.path.realpath(os.path.join(os.path.dirname(os.path.realpath(__file__)), "..", ".."))
TRICKLE_SECONDS = 10
ORDINARY = 15
ORDINARY_TIMEOUT = 10


def start(script, site):
    process = subprocess.Popen([sys.executable, script, site, "127.0.0.1", "0"], stdout=subprocess.PIPE,
                               stderr=subprocess.DEVNULL, text=True)
    line = process.stdout.readline()
    if not line:
        sys.exit(f"serve_web_bench: {script} did not start")
    return process, int(line.rsplit(":", 1)[1].split("/")[0])


def get(port, target, timeout, gzip=True):
    """The seconds one request took, or None when it was not answered in time."""
    started = time.monotonic()
    try:
        with socket.create_connection(("127.0.0.1", port), timeout=timeout) as connection:
            encoding = b"Accept-Encoding: gzip\r\n" if gzip else b""
            connection.sendall(b"GET " + target + b" HTTP/1.1\r\nHost: x\r\nConnection: close\r\n" + encoding + b"\r\n")
            answer = b""
            while chunk := connection.recv(1 << 16):
                answer += chunk
                if time.monotonic() - started > timeout:
                    return None
    except OSError:
        return None
    return time.monotonic() - started if answer.startswith(b"HTTP/1.") and b" 200 " in answer[:16] else None


def gzip_request_ms(port, count):
    times = [get(port, b"/deskwork.wasm", 30) for _ in range(count)]
    answered = [t for t in times if t is not None]
    return statistics.median(answered) * 1000 if answered else float("nan"), times[0]


def threads_and_memory(pid):
    """The server's threads and resident memory (kB), as /proc tells them."""
    with open(f"/proc/{pid}/status", encoding="ascii") as status:
        fields = dict(line.split(":", 1) for line in status)
    return int(fields["Threads"]), int(fields["VmRSS"].split()[0])


def slow_clients(port, count, pid):
    """(ordinary requests answered, slow connections the server had closed,
    connections opened, the server's threads and memory at the end)."""
    selector = selectors.DefaultSelector()
    slow = []
    for _ in range(count):
        try:
            connection = socket.create_connection(("127.0.0.1", port), timeout=5)
            connection.sendall(b"GET / HTTP/1.1\r\nHost: x\r\n")
            connection.setblocking(False)
            selector.register(connection, selectors.EVENT_READ)
            slow.append(connection)
        except OSError:
            pass
    closed = set()
    answered = 0
    last_trickle = time.monotonic()
    for _ in range(ORDINARY):
        if get(port, b"/fonts/atlas.bin", ORDINARY_TIMEOUT, gzip=False) is not None:
            answered += 1
        for key, _ in selector.select(timeout=0):
            try:
                if key.fileobj.recv(1 << 16) == b"":
                    closed.add(key.fileobj)
                    selector.unregister(key.fileobj)
            except OSError:
                closed.add(key.fileobj)
                selector.unregister(key.fileobj)
        if time.monotonic() - last_trickle >= TRICKLE_SECONDS:
            last_trickle = time.monotonic()
            for connection in slow:
                if connection not in closed:
                    try:
                        connection.send(b"X-Slow: still here\r\n")
                    except OSError:
                        closed.add(connection)
        time.sleep(1)
    held = threads_and_memory(pid)
    for connection in slow:
        connection.close()
    return answered, len(closed), len(slow), held


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--script", default=os.path.join(REPO, "scripts", "serve-web.py"))
    parser.add_argument("--site", default=os.path.join(REPO, "build", "web-release", "site"))
    parser.add_argument("--requests", type=int, default=20)
    parser.add_argument("--slow", type=int, default=1500)
    options = parser.parse_args()
    process, port = start(options.script, options.site)
    try:
        median_ms, first = gzip_request_ms(port, options.requests)
        print(f"gzipped deskwork.wasm: median {median_ms:.1f} ms a request over {options.requests} "
              f"(the first {first * 1000:.1f} ms)")
    finally:
        process.terminate()
        process.wait()
    process, port = start(options.script, options.site)
    try:
        answered, closed, opened, (threads, memory) = slow_clients(port, options.slow, process.pid)
        print(f"slow clients: {opened} opened, {closed} of them closed by the server; "
              f"{answered} of {ORDINARY} ordinary requests answered within {ORDINARY_TIMEOUT} s; "
              f"the server then had {threads} threads and {memory / 1024:.0f} MB resident")
    finally:
        process.terminate()
        process.wait()


if __name__ == "__main__":
    main()
