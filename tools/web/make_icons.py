#!/usr/bin/env python3
"""Writes the web app's icons from the game's own art: the loading gear with the shoe in its hub
(assets/sprites/ui/spinner.svg) on the night blue of the loading cover, as an SVG and as PNGs
drawn by the game's SVG rasteriser (SDL2_image through ctypes; the standard library otherwise).

    python3 tools/web/make_icons.py SPINNER_SVG OUTPUT_DIR

Writes icon.svg, icon-180.png (home screens of iPhones), icon-192.png, icon-512.png and
icon-512-maskable.png (the gear kept inside the round safe zone of Android's masks).
"""

import ctypes
import os
import re
import struct
import sys
import zlib

ABGR8888 = 0x16762004  # bytes in memory: R, G, B, A


class Surface(ctypes.Structure):
    _fields_ = [("flags", ctypes.c_uint32), ("format", ctypes.c_void_p), ("w", ctypes.c_int),
                ("h", ctypes.c_int), ("pitch", ctypes.c_int), ("pixels", ctypes.c_void_p)]


def icon_svg(spinner, gear_share, corner):
    """The gear (a `gear_share` of the icon's width) centred on a rounded night-blue tile."""
    match = re.search(r"<svg[^>]*viewBox=\"0 0 ([\d.]+) ([\d.]+)\"[^>]*>(.*)</svg>", spinner, re.S)
    if not match:
        raise SystemExit("the spinner art has no view box")
    width, body = float(match.group(1)), match.group(3)
    scale = 512 * gear_share / width
    offset = (512 - width * scale) / 2
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512" viewBox="0 0 512 512">\n'
        '  <defs>\n'
        '    <linearGradient id="tile" x1="0" y1="0" x2="0" y2="512" gradientUnits="userSpaceOnUse">'
        '<stop offset="0" stop-color="#2a2f52"/><stop offset="1" stop-color="#12142a"/>'
        '</linearGradient>\n'
        '  </defs>\n'
        '  <rect x="0" y="0" width="512" height="512" rx="%g" fill="url(#tile)"/>\n'
        '  <circle cx="256" cy="256" r="%g" fill="#ffb627" fill-opacity="0.12"/>\n'
        '  <g transform="translate(%g %g) scale(%g)">%s</g>\n'
        '</svg>\n' % (corner, 512 * gear_share * 0.56, offset, offset, scale, body))


def libraries():
    sdl = ctypes.CDLL("libSDL2-2.0.so.0")
    image = ctypes.CDLL("libSDL2_image-2.0.so.0")
    sdl.SDL_RWFromConstMem.restype = ctypes.c_void_p
    sdl.SDL_RWFromConstMem.argtypes = [ctypes.c_char_p, ctypes.c_int]
    sdl.SDL_ConvertSurfaceFormat.restype = ctypes.c_void_p
    sdl.SDL_ConvertSurfaceFormat.argtypes = [ctypes.c_void_p, ctypes.c_uint32, ctypes.c_uint32]
    sdl.SDL_FreeSurface.argtypes = [ctypes.c_void_p]
    image.IMG_LoadSizedSVG_RW.restype = ctypes.c_void_p
    image.IMG_LoadSizedSVG_RW.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
    return sdl, image


def rasterise(libs, svg, size):
    """Rows of RGBA bytes of the picture at size x size."""
    sdl, image = libs
    data = svg.encode()
    loaded = image.IMG_LoadSizedSVG_RW(sdl.SDL_RWFromConstMem(data, len(data)), size, size)
    if not loaded:
        raise SystemExit("cannot draw the icon")
    surface = sdl.SDL_ConvertSurfaceFormat(loaded, ABGR8888, 0)
    sdl.SDL_FreeSurface(loaded)
    info = Surface.from_address(surface)
    pixels = ctypes.string_at(info.pixels, info.pitch * info.h)
    sdl.SDL_FreeSurface(surface)
    return [pixels[y * info.pitch:y * info.pitch + info.w * 4] for y in range(info.h)]


def write_png(path, size, rows):
    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data
                + struct.pack(">I", zlib.crc32(kind + data) & 0xffffffff))
    raw = b"".join(b"\0" + row for row in rows)
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
                  + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    spinner_path, out = sys.argv[1], sys.argv[2]
    with open(spinner_path, encoding="utf-8") as source:
        spinner = source.read()
    os.makedirs(out, exist_ok=True)
    plain = icon_svg(spinner, 0.72, 96)
    # Masks crop to a circle of 80 % of the tile: the gear stays inside it, the tile fills all.
    maskable = icon_svg(spinner, 0.56, 0)
    with open(os.path.join(out, "icon.svg"), "w", encoding="utf-8") as svg:
        svg.write(plain)
    libs = libraries()
    for size in (180, 192, 512):
        write_png(os.path.join(out, "icon-%d.png" % size), size, rasterise(libs, plain, size))
    write_png(os.path.join(out, "icon-512-maskable.png"), 512, rasterise(libs, maskable, 512))


if __name__ == "__main__":
    main()
