#!/usr/bin/env python3
"""Renders the shoe icons with the game's own SVG rasteriser (SDL2_image) into one PNG, a row
per room, to check the art at the size the game shows it.

    python3 tools/icons/contact_sheet.py OUT.png [SIZE] [SPRITES_DIR]

Needs the SDL2 and SDL2_image shared libraries; only the standard library otherwise.
"""

import ctypes
import os
import struct
import sys
import zlib

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import room_rows  # noqa: E402

ABGR8888 = 0x16762004  # bytes in memory: R, G, B, A
BACKGROUNDS = [(236, 232, 224), (214, 222, 232)]


class Surface(ctypes.Structure):
    _fields_ = [("flags", ctypes.c_uint32), ("format", ctypes.c_void_p), ("w", ctypes.c_int),
                ("h", ctypes.c_int), ("pitch", ctypes.c_int), ("pixels", ctypes.c_void_p)]


def libraries():
    sdl = ctypes.CDLL("libSDL2-2.0.so.0")
    image = ctypes.CDLL("libSDL2_image-2.0.so.0")
    sdl.SDL_RWFromFile.restype = ctypes.c_void_p
    sdl.SDL_RWFromFile.argtypes = [ctypes.c_char_p, ctypes.c_char_p]
    sdl.SDL_ConvertSurfaceFormat.restype = ctypes.c_void_p
    sdl.SDL_ConvertSurfaceFormat.argtypes = [ctypes.c_void_p, ctypes.c_uint32, ctypes.c_uint32]
    sdl.SDL_FreeSurface.argtypes = [ctypes.c_void_p]
    image.IMG_LoadSizedSVG_RW.restype = ctypes.c_void_p
    image.IMG_LoadSizedSVG_RW.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
    return sdl, image


def rasterise(sdl, image, path, size):
    """The icon's rows of RGBA bytes at size x size."""
    loaded = image.IMG_LoadSizedSVG_RW(sdl.SDL_RWFromFile(path.encode(), b"rb"), size, size)
    if not loaded:
        raise SystemExit("cannot render " + path)
    surface = sdl.SDL_ConvertSurfaceFormat(loaded, ABGR8888, 0)
    sdl.SDL_FreeSurface(loaded)
    info = Surface.from_address(surface)
    data = ctypes.string_at(info.pixels, info.pitch * info.h)
    sdl.SDL_FreeSurface(surface)
    return [data[y * info.pitch:y * info.pitch + info.w * 4] for y in range(info.h)]


def over(rows, background):
    out = []
    for row in rows:
        line = bytearray(len(row) // 4 * 3)
        for i in range(len(row) // 4):
            alpha = row[i * 4 + 3]
            for k in range(3):
                line[i * 3 + k] = (row[i * 4 + k] * alpha + background[k] * (255 - alpha)) // 255
        out.append(bytes(line))
    return out


def write_png(path, width, height, rows):
    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data
                + struct.pack(">I", zlib.crc32(kind + data) & 0xffffffff))
    raw = b"".join(b"\0" + row for row in rows)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
                  + chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b""))


def main():
    out = sys.argv[1]
    size = int(sys.argv[2]) if len(sys.argv) > 2 else 96
    root = sys.argv[3] if len(sys.argv) > 3 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "sprites")
    sdl, image = libraries()
    pad = 4
    rooms = room_rows.count()
    width, height = 29 * (size + pad) + pad, rooms * (size + pad) + pad
    canvas = [bytearray([58, 64, 78] * width) for _ in range(height)]
    for room in range(rooms):
        for shoe in range(29):
            path = os.path.join(root, "Shoes", "Room%d" % room, "shoe%d.svg" % shoe)
            rows = over(rasterise(sdl, image, path, size), BACKGROUNDS[room % 2])
            x0, y0 = pad + shoe * (size + pad), pad + room * (size + pad)
            for y, row in enumerate(rows):
                canvas[y0 + y][x0 * 3:(x0 + size) * 3] = row
    write_png(out, width, height, [bytes(row) for row in canvas])


if __name__ == "__main__":
    main()
