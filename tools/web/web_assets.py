#!/usr/bin/env python3
"""Makes the page's lighter copies of the game's sounds and fonts, for the browser build.

    python3 tools/web/web_assets.py --top SOURCE_TREE --fonts FONT_DIR --fallback FONT
                                    --out OUTPUT_DIR

Writes into OUTPUT_DIR:
- sounds/NAME.ogg (Ogg Vorbis, by Debian's oggenc) or sounds/NAME.wav for every clip of
  assets/sounds/, whichever goes over the wire smaller (a WAV is sent brotli-compressed, an Ogg
  does not compress further; a click is smaller as a WAV than an Ogg's headers alone);
- fonts/DejaVuSans.ttf and fonts/DejaVuSans-Bold.ttf (from FONT_DIR) cut down to the glyphs the
  game writes: every character of content/ and of the game's sources, Latin with its European
  letters, punctuation, currency signs and the spaces of the number formats. Anything else, a
  player's name in another script, is drawn with the fallback font the page fetches when a
  label first needs it;
- fallback.otf, a copy of FONT: a font with every script (GNU Unifont), for those names.

Needs python3-brotli, python3-fonttools and vorbis-tools (all Debian's); the output is the same
on every run.
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile

import brotli
from fontTools import subset

# Vorbis quality 3 (about 110 kbit/s at 44.1 kHz stereo, far less for the game's mono clips):
# no audible difference on a phone's speaker. A fixed stream serial keeps the file the same.
OGG_QUALITY = "3"
OGG_SERIAL = "1"

# What the game's own texts may use besides the characters found in its files: the printable
# ASCII, Latin-1 and Latin Extended-A (names of European players), general punctuation (the
# narrow and thin spaces some number formats group digits with), currency signs.
FIXED_RANGES = [(0x20, 0x7E), (0xA0, 0x17F), (0x2000, 0x206F), (0x20A0, 0x20BF)]
TEXT_FOLDERS = ["content", "game"]
TEXT_ENDINGS = (".json", ".cpp", ".h")


def sounds(top, out):
    source = os.path.join(top, "assets", "sounds")
    target = os.path.join(out, "sounds")
    os.makedirs(target, exist_ok=True)
    for name in os.listdir(target):
        os.remove(os.path.join(target, name))
    chosen = []
    for name in sorted(os.listdir(source)):
        if not name.endswith(".wav"):
            continue
        stem = name[:-4]
        wav = open(os.path.join(source, name), "rb").read()
        with tempfile.TemporaryDirectory() as scratch:
            ogg_path = os.path.join(scratch, stem + ".ogg")
            subprocess.run(["oggenc", "-Q", "-q", OGG_QUALITY, "--serial", OGG_SERIAL,
                            "-o", ogg_path, os.path.join(source, name)], check=True)
            ogg = open(ogg_path, "rb").read()
        if len(ogg) < len(brotli.compress(wav, quality=11)):
            open(os.path.join(target, stem + ".ogg"), "wb").write(ogg)
            chosen.append(f"{stem}.ogg {len(ogg)}")
        else:
            open(os.path.join(target, name), "wb").write(wav)
            chosen.append(f"{name} {len(wav)}")
    return chosen


def characters(top):
    found = set()
    for first, last in FIXED_RANGES:
        found.update(range(first, last + 1))
    for folder in TEXT_FOLDERS:
        for root, _, files in os.walk(os.path.join(top, folder)):
            for name in files:
                if name.endswith(TEXT_ENDINGS):
                    text = open(os.path.join(root, name), encoding="utf-8").read()
                    found.update(ord(c) for c in text if ord(c) >= 0x20)
    return found


def fonts(top, font_dir, out):
    target = os.path.join(out, "fonts")
    os.makedirs(target, exist_ok=True)
    wanted = characters(top)
    made = []
    for name in ["DejaVuSans.ttf", "DejaVuSans-Bold.ttf"]:
        options = subset.Options()
        # The kerning SDL_ttf reads is the old 'kern' table; the hinting stays as on the desktop.
        options.legacy_kern = True
        options.notdef_outline = True
        options.name_IDs = ["*"]
        options.name_languages = ["*"]
        options.drop_tables += ["FFTM"]
        font = subset.load_font(os.path.join(font_dir, name), options)
        subsetter = subset.Subsetter(options)
        subsetter.populate(unicodes=wanted)
        subsetter.subset(font)
        path = os.path.join(target, name)
        font.flavor = None
        font.save(path, reorderTables=True)
        made.append(f"{name} {os.path.getsize(path)}")
    return made


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--top", required=True)
    parser.add_argument("--fonts", required=True)
    parser.add_argument("--fallback", required=True)
    parser.add_argument("--out", required=True)
    args = parser.parse_args()
    made = sounds(args.top, args.out) + fonts(args.top, args.fonts, args.out)
    shutil.copyfile(args.fallback, os.path.join(args.out, "fallback.otf"))
    open(os.path.join(args.out, "made.txt"), "w").write("\n".join(made) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
