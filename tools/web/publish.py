#!/usr/bin/env python3
"""Lays out the page as it is served: every file but the page and its service worker under a
name with its content's hash (index.3f2a9c41d0.wasm), so a browser may keep it for a year and a
new build never mixes with an old one; the page and the manifest pointed at those names; the
service worker given this build's list of files; a brotli and a gzip copy beside every file
that compresses.

    python3 tools/web/publish.py --out PAGE_DIR --page INDEX_HTML --worker SERVICE_WORKER_JS
                                 --manifest MANIFEST FILE...

FILE... are the page's other files (index.js, index.wasm, index.data, the icons, the fallback
font). PAGE_DIR ends up holding exactly what this run wrote: files of older builds go.

In the page, `@SOLEMILL_FILES@` becomes the map from each plain name to its hashed one (the page
finds index.wasm, index.data and the fallback font through it) and every attribute naming a
file ("index.js") names the hashed file. In the service worker, `@SOLEMILL_BUILD@` becomes this
build's name and `@SOLEMILL_PRECACHE@` the files it keeps for offline starts.
"""

import argparse
import gzip
import hashlib
import json
import os
import re
import shutil
import sys

import brotli

HASH_LENGTH = 10
# Kinds that compress; pictures and Ogg sound are compressed already.
COMPRESSIBLE = (".html", ".js", ".wasm", ".data", ".svg", ".webmanifest", ".json", ".ttf", ".otf",
                ".txt")
# Fetched when needed rather than kept for offline starts at once: the fallback font only draws
# names in scripts the game's own font lacks.
ON_DEMAND = ("fallback",)


def digest(data):
    return hashlib.sha256(data).hexdigest()[:HASH_LENGTH]


def hashed_name(name, data):
    stem, ext = os.path.splitext(name)
    return f"{stem}.{digest(data)}{ext}"


def point_at(text, names):
    """Every quoted mention of a plain name (an attribute, a JSON value) names the hashed one."""
    for plain, hashed in names.items():
        text = re.sub(r'(["\'])' + re.escape(plain) + r'\1', lambda m: m.group(1) + hashed + m.group(1),
                      text)
    return text


def compress(path):
    data = open(path, "rb").read()
    made = [(path + ".br", brotli.compress(data, quality=11, lgwin=24)),
            (path + ".gz", gzip.compress(data, compresslevel=9, mtime=0))]
    for target, packed in made:
        if len(packed) < len(data):
            open(target, "wb").write(packed)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--out", required=True)
    parser.add_argument("--page", required=True)
    parser.add_argument("--worker", required=True)
    parser.add_argument("--manifest", required=True)
    parser.add_argument("files", nargs="+")
    args = parser.parse_args()

    contents = {os.path.basename(f): open(f, "rb").read() for f in args.files}
    names = {name: hashed_name(name, data) for name, data in contents.items()}
    manifest = point_at(open(args.manifest, encoding="utf-8").read(), names).encode()
    manifest_name = os.path.basename(args.manifest)
    names[manifest_name] = hashed_name(manifest_name, manifest)
    contents[manifest_name] = manifest

    page = open(args.page, encoding="utf-8").read()
    if "@SOLEMILL_FILES@" not in page:
        sys.exit("error: the page has no @SOLEMILL_FILES@ for the map of its files")
    page = point_at(page, names).replace("@SOLEMILL_FILES@", json.dumps(names, sort_keys=True))
    page_bytes = page.encode()
    # The service worker answers the page from a copy named after its content, so a worker always
    # serves the page its own files belong to.
    names["index.html"] = hashed_name("index.html", page_bytes)
    contents["index.html"] = page_bytes

    build = digest("\n".join(sorted(names.values())).encode())
    precache = sorted(hashed for plain, hashed in names.items()
                      if not plain.startswith(ON_DEMAND))
    worker = open(args.worker, encoding="utf-8").read()
    for mark in ("@SOLEMILL_BUILD@", "@SOLEMILL_PAGE@", "@SOLEMILL_PRECACHE@"):
        if mark not in worker:
            sys.exit(f"error: the service worker has no {mark}")
    worker = (worker.replace("@SOLEMILL_BUILD@", build)
              .replace("@SOLEMILL_PAGE@", names["index.html"])
              .replace("@SOLEMILL_PRECACHE@", json.dumps(precache)))

    written = {"index.html": page_bytes, "service-worker.js": worker.encode()}
    for plain, hashed in names.items():
        written[hashed] = contents[plain]
    os.makedirs(args.out, exist_ok=True)
    for name in os.listdir(args.out):
        path = os.path.join(args.out, name)
        if os.path.isdir(path):
            shutil.rmtree(path)
        else:
            os.remove(path)
    for name, data in written.items():
        path = os.path.join(args.out, name)
        open(path, "wb").write(data)
        if name.endswith(COMPRESSIBLE):
            compress(path)
    print(f"published build {build}: " + " ".join(sorted(written)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
