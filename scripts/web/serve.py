#!/usr/bin/env python3
"""Serves the built site as a static host should: the brotli or gzip copy made beside each file
(FILE.br, FILE.gz) when the browser accepts it, with the file's own type, `Vary: Accept-Encoding`,
and `Cache-Control: no-cache` so every launch asks whether a file changed (a 304 when not). The
answer's ETag names the exact bytes sent (their size and modification time in nanoseconds), so a
file rewritten within the second it was last served is still seen as changed.

usage: serve.py SITE_DIR [--bind ADDRESS] [--port PORT]
"""
import argparse
import functools
import http.server
import os
import re
from email.utils import parsedate_to_datetime

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".webmanifest": "application/manifest+json",
    ".ogg": "audio/ogg",
    ".png": "image/png",
}
# Most compact first.
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))


def accepted(header, coding):
    """True when Accept-Encoding lists `coding` without q=0."""
    for part in header.split(","):
        name, _, params = part.strip().partition(";")
        if name.strip().lower() == coding:
            q = re.search(r"q\s*=\s*([0-9.]+)", params)
            return not q or float(q.group(1)) > 0
    return False


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    # Keep-alive: a phone's page asks for its files over one connection.
    protocol_version = "HTTP/1.1"

    def list_directory(self, path):
        self.send_error(404)
        return None

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        if not os.path.isfile(path):
            return super().send_head()
        self.encoding = None
        header = self.headers.get("Accept-Encoding", "")
        for coding, suffix in ENCODINGS:
            if accepted(header, coding) and os.path.isfile(path + suffix):
                self.encoding = coding
                self.served = path + suffix
                break
        else:
            self.served = path
        self.type = TYPES.get(os.path.splitext(path)[1], "application/octet-stream")
        # The plain file stands for its compressed copies: one date for all of them.
        modified = os.stat(path).st_mtime
        sent = os.stat(self.served)
        self.etag = f'"{sent.st_size:x}-{sent.st_mtime_ns:x}-{self.encoding or "identity"}"'
        if self.unchanged(modified):
            self.send_response(304)
            self.send_common_headers()
            self.end_headers()
            return None
        body = open(self.served, "rb")
        self.send_response(200)
        self.send_common_headers()
        self.send_header("Content-Type", self.type)
        if self.encoding:
            self.send_header("Content-Encoding", self.encoding)
        self.send_header("Content-Length", str(os.fstat(body.fileno()).st_size))
        self.send_header("Last-Modified", self.date_time_string(modified))
        self.end_headers()
        return body

    def unchanged(self, modified):
        """The client's copy is current: its ETag when it sends one (a date has only whole
        seconds), else its date."""
        match = self.headers.get("If-None-Match")
        if match is not None:
            tags = [tag.strip().removeprefix("W/") for tag in match.split(",")]
            return "*" in tags or self.etag in tags
        since = self.headers.get("If-Modified-Since")
        if not since:
            return False
        try:
            return int(modified) <= parsedate_to_datetime(since).timestamp()
        except (TypeError, ValueError, OverflowError):
            return False

    def send_common_headers(self):
        self.send_header("Cache-Control", "no-cache")
        self.send_header("ETag", self.etag)
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("X-Content-Type-Options", "nosniff")


def main():
    parser = argparse.ArgumentParser(description="Serves the built web site, precompressed.")
    parser.add_argument("site")
    parser.add_argument("--bind", default="127.0.0.1")
    parser.add_argument("--port", type=int, default=8080)
    args = parser.parse_args()
    handler = functools.partial(SiteHandler, directory=args.site)
    with http.server.ThreadingHTTPServer((args.bind, args.port), handler) as server:
        # Port 0 takes a free one: say which.
        print(f"serve.py: http://{args.bind}:{server.server_address[1]}/", flush=True)
        server.serve_forever()


if __name__ == "__main__":
    main()
