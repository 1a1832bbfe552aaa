"""Compares the PNG pictures two runs of screens.script took (standard library only)."""
import os
import struct
import sys
import zlib


def read_png(path):
    with open(path, "rb") as f:
        data = f.read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", path
    pos = 8
    width = height = 0
    channels = 4
    idat = b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            assert depth == 8, path
            channels = {2: 3, 6: 4}[colour]
        elif kind == b"IDAT":
            idat += body
    raw = zlib.decompress(idat)
    stride = width * channels
    rows = []
    previous = bytearray(stride)
    at = 0
    for _ in range(height):
        kind = raw[at]
        line = bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                pred = left if pa <= pb and pa <= pc else up if pb <= pc else corner
                line[i] = (line[i] + pred) & 255
        rows.append(bytes(line))
        previous = line
    return width, height, channels, b"".join(rows)


def main():
    before, after, host = sys.argv[1], sys.argv[2], sys.argv[3]
    names = sorted(n for n in os.listdir(before) if n.endswith(".png"))
    worst = 1.0
    if not names:
        print(f"{host}: no pictures (see {before}/out.txt)")
        return 1
    for name in names:
        other = os.path.join(after, name)
        if not os.path.exists(other):
            print(f"{host} {name}: missing after")
            worst = 0
            continue
        w1, h1, c1, a = read_png(os.path.join(before, name))
        w2, h2, c2, b = read_png(other)
        if (w1, h1, c1) != (w2, h2, c2):
            print(f"{host} {name}: sizes differ")
            worst = 0
            continue
        pixels = w1 * h1
        close = 0
        largest = 0
        for p in range(pixels):
            most = max(abs(a[p * c1 + k] - b[p * c1 + k]) for k in range(c1))
            close += most <= 2
            largest = max(largest, most)
        share = close / pixels
        worst = min(worst, share)
        print(f"{host} {name}: {100 * share:.3f} % within 2, largest {largest}")
    return 0 if worst >= 0.995 else 1


if __name__ == "__main__":
    sys.exit(main())
