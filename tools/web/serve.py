#!/usr/bin/env python3
"""Serves the published page (build-web/web/) as a real web server would: the precompressed
copy the browser accepts (brotli, else gzip) with its Content-Encoding, files named after their
content kept for a year, the page and its service worker checked again at every load, and
optionally over HTTPS.

    python3 tools/web/serve.py DIR [--port N] [--bind ADDRESS] [--https CERT KEY]
                               [--also FILE]... [--plain-port N]

--port 0 takes a free port; the first line printed is "serving on PORT". --also serves more
files by their own names (the certificate of the machine's own authority, for phones to
trust). --plain-port also listens on plain HTTP there, serving only those files and sending
everything else to the HTTPS address.
"""

import argparse
import email.utils
import http.server
import os
import re
import socketserver
import ssl
import sys
import threading
import urllib.parse

TYPES = {
    ".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm", ".data": "application/octet-stream", ".png": "image/png",
    ".svg": "image/svg+xml", ".webmanifest": "application/manifest+json", ".otf": "font/otf",
    ".ttf": "font/ttf", ".json": "application/json", ".txt": "text/plain; charset=utf-8",
    ".crt": "application/x-x509-ca-cert",
}
# Named after their content: the same name never holds other bytes.
HASHED = re.compile(r"\.[0-9a-f]{10}\.[a-z0-9]+$")
IMMUTABLE = "public, max-age=31536000, immutable"
ENCODINGS = [("br", ".br"), ("gzip", ".gz")]


def accepted(header):
    """The content codings the request accepts, with q above 0."""
    taken = set()
    for part in (header or "").split(","):
        fields = [f.strip() for f in part.split(";")]
        if not fields[0]:
            continue
        q = 1.0
        for field in fields[1:]:
            if field.startswith("q="):
                try:
                    q = float(field[2:])
                except ValueError:
                    q = 0.0
        if q > 0:
            taken.add(fields[0].lower())
    return taken


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    server_version = "solemill-serve"
    root = ""
    also = {}

    def log_message(self, format, *args):
        if os.environ.get("SOLEMILL_SERVE_LOG"):
            sys.stderr.write("%s %s\n" % (self.address_string(), format % args))

    def do_GET(self):
        self.answer(body=True)

    def do_HEAD(self):
        self.answer(body=False)

    def fail(self, status):
        self.send_response(status)
        self.send_header("Content-Length", "0")
        self.end_headers()

    def resolve(self, name):
        if name in self.also:
            return self.also[name]
        if name in ("", "/"):
            name = "index.html"
        path = os.path.realpath(os.path.join(self.root, name))
        if not path.startswith(self.root + os.sep) or not os.path.isfile(path):
            return None
        return path

    def answer(self, body):
        name = urllib.parse.unquote(urllib.parse.urlsplit(self.path).path).lstrip("/")
        if "\0" in name:
            return self.fail(400)
        path = self.resolve(name)
        if path is None:
            return self.fail(404)
        sent, encoding = path, None
        taken = accepted(self.headers.get("Accept-Encoding"))
        for coding, ending in ENCODINGS:
            if coding in taken and os.path.isfile(path + ending):
                sent, encoding = path + ending, coding
                break
        stat = os.stat(sent)
        tag = '"%x-%x%s"' % (int(stat.st_mtime_ns), stat.st_size, "-" + encoding if encoding else "")
        compressible = any(os.path.isfile(path + ending) for _, ending in ENCODINGS)
        headers = {
            "Content-Type": TYPES.get(os.path.splitext(path)[1], "application/octet-stream"),
            "Cache-Control": IMMUTABLE if HASHED.search(path) else "no-cache",
            "ETag": tag,
            "Last-Modified": email.utils.formatdate(stat.st_mtime, usegmt=True),
            "X-Content-Type-Options": "nosniff",
        }
        if compressible:
            headers["Vary"] = "Accept-Encoding"
        if encoding:
            headers["Content-Encoding"] = encoding
        if tag in [t.strip() for t in (self.headers.get("If-None-Match") or "").split(",")]:
            self.send_response(304)
            for key in ("Cache-Control", "ETag", "Vary"):
                if key in headers:
                    self.send_header(key, headers[key])
            self.end_headers()
            return
        self.send_response(200)
        for key, value in headers.items():
            self.send_header(key, value)
        self.send_header("Content-Length", str(stat.st_size))
        self.end_headers()
        if body:
            with open(sent, "rb") as f:
                while True:
                    chunk = f.read(1 << 16)
                    if not chunk:
                        break
                    self.wfile.write(chunk)


class PlainHandler(Handler):
    """Plain HTTP beside HTTPS: the `also` files, and a redirect to HTTPS for all the rest."""
    https_port = 0

    def answer(self, body):
        name = urllib.parse.unquote(urllib.parse.urlsplit(self.path).path).lstrip("/")
        if name in self.also:
            return super().answer(body)
        host = self.headers.get("Host") or "localhost"
        host = host[:host.index("]") + 1] if host.startswith("[") else host.split(":")[0]
        self.send_response(308)
        self.send_header("Location", f"https://{host}:{self.https_port}{self.path}")
        self.send_header("Content-Length", "0")
        self.end_headers()


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    allow_reuse_address = True


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("folder")
    parser.add_argument("--port", type=int, default=8080)
    parser.add_argument("--bind", default="127.0.0.1")
    parser.add_argument("--https", nargs=2, metavar=("CERT", "KEY"))
    parser.add_argument("--also", action="append", default=[])
    parser.add_argument("--plain-port", type=int)
    args = parser.parse_args()

    handler = type("PageHandler", (Handler,), {
        "root": os.path.realpath(args.folder),
        "also": {os.path.basename(f): os.path.realpath(f) for f in args.also},
    })
    server = Server((args.bind, args.port), handler)
    if args.https:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.minimum_version = ssl.TLSVersion.TLSv1_2
        context.load_cert_chain(args.https[0], args.https[1])
        server.socket = context.wrap_socket(server.socket, server_side=True)
    print(f"serving on {server.server_address[1]}", flush=True)
    if args.plain_port is not None:
        plain = type("PlainPageHandler", (PlainHandler,), {
            "also": handler.also, "https_port": server.server_address[1]})
        plain_server = Server((args.bind, args.plain_port), plain)
        threading.Thread(target=plain_server.serve_forever, daemon=True).start()
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
