#!/usr/bin/env python3
"""Serves the browser build (build/web) to phones and computers on the local network.

    python3 scripts/serve-web.py [--port 8080] [--bind 0.0.0.0]

Prints the addresses to open; stop it with Ctrl+C.
"""
import argparse
import functools
import http.server
import os
import socket
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "build", "web")


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".data": "application/octet-stream",
        ".js": "text/javascript",
        ".html": "text/html",
    }

    def end_headers(self):
        # A new build must reach the phone: no stale module from the browser's cache.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()


def local_addresses():
    """This machine's addresses that other devices on the network can reach."""
    found = set()
    try:
        for info in socket.getaddrinfo(socket.gethostname(), None, socket.AF_INET):
            found.add(info[4][0])
    except OSError:
        pass
    return sorted(a for a in found if not a.startswith("127."))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--port", type=int, default=8080)
    parser.add_argument("--bind", default="0.0.0.0", help="address to listen on (0.0.0.0: all)")
    args = parser.parse_args()
    root = os.path.realpath(ROOT)
    if not os.path.isfile(os.path.join(root, "index.html")):
        sys.exit("serve-web: build/web/index.html is missing; run make web first")
    handler = functools.partial(Handler, directory=root)
    with http.server.ThreadingHTTPServer((args.bind, args.port), handler) as server:
        print(f"serve-web: serving {root}")
        print(f"  on this computer: http://localhost:{args.port}/")
        for address in local_addresses():
            print(f"  on a phone on the same network: http://{address}:{args.port}/")
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == "__main__":
    main()
