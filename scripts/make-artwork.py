#!/usr/bin/env python3
"""Draws the tool's artwork into app/assets/.

- veskar.ico: the window icon, three images (16x16 at 4 and at 8 bits per pixel, 32x32 at
  32 bits per pixel): a blue ring with a green centre on a pale blue tile.
- icon16.png, icon32.png: the same picture as PNG, for readers that skip palette icons.
- banner.jpg: the 200x112 banner, a drawing beside the site's title.

The icon is written byte by byte (plain Python, no imaging library). The banner needs
ImageMagick's convert for the text. Run it again after changing the drawing; the outputs
are committed, so building never needs this script.
"""

import os
import struct
import subprocess
import sys
import zlib

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "app", "assets")

TILE = (214, 232, 250)   # pale blue
RING = (30, 100, 210)    # blue
CENTRE = (50, 170, 70)   # green
SUPERSAMPLES = 4         # per axis, for the smooth edges of the 8- and 32-bit images


def layer_at(x, y, n):
    """Colour of the picture at a point of an n x n icon, or None outside the tile."""
    corner = 0.18 * n
    cx = min(max(x, corner), n - corner)
    cy = min(max(y, corner), n - corner)
    if (x - cx) ** 2 + (y - cy) ** 2 > corner ** 2:
        return None                      # rounded-off corner of the tile
    r = ((x - n / 2) ** 2 + (y - n / 2) ** 2) ** 0.5
    if r <= 0.18 * n:
        return CENTRE
    if 0.28 * n <= r <= 0.44 * n:
        return RING
    return TILE


def smooth_pixels(n):
    """Rows of (r, g, b, a) with edges averaged over subsamples; top row first."""
    rows = []
    for py in range(n):
        row = []
        for px in range(n):
            acc, covered = [0, 0, 0], 0
            for sy in range(SUPERSAMPLES):
                for sx in range(SUPERSAMPLES):
                    c = layer_at(px + (sx + 0.5) / SUPERSAMPLES, py + (sy + 0.5) / SUPERSAMPLES, n)
                    if c is not None:
                        covered += 1
                        acc = [a + b for a, b in zip(acc, c)]
            if covered == 0:
                row.append((0, 0, 0, 0))
            else:
                alpha = round(255 * covered / SUPERSAMPLES ** 2)
                row.append(tuple(round(a / covered) for a in acc) + (alpha,))
        rows.append(row)
    return rows


def hard_pixels(n):
    """Rows of colours sampled at pixel centres (None = transparent), for the 16-colour image."""
    return [[layer_at(px + 0.5, py + 0.5, n) for px in range(n)] for py in range(n)]


def and_mask(opaque_rows, n):
    """The 1-bit mask of a DIB icon: 1 = transparent; rows bottom-up, padded to 4 bytes."""
    stride = ((n + 31) // 32) * 4
    out = bytearray()
    for row in reversed(opaque_rows):
        bits = bytearray(stride)
        for x, opaque in enumerate(row):
            if not opaque:
                bits[x // 8] |= 0x80 >> (x % 8)
        out += bits
    return bytes(out)


def dib_header(n, bits, colours):
    # Height counts the colour bitmap and the mask together.
    return struct.pack("<IiiHHIIiiII", 40, n, 2 * n, 1, bits, 0, 0, 0, 0, colours, 0)


def palette_image(n, bits):
    """A palette DIB (4 or 8 bits per pixel) of the icon."""
    if bits == 4:
        rows = hard_pixels(n)
        colours = [TILE, RING, CENTRE]
        index_rows = [[colours.index(c) if c else 0 for c in row] for row in rows]
        opaque = [[c is not None for c in row] for row in rows]
    else:
        rows = smooth_pixels(n)
        colours = []
        index_rows, opaque = [], []
        for row in rows:
            indices = []
            for r, g, b, a in row:
                c = (r, g, b) if a >= 128 else (0, 0, 0)
                if c not in colours:
                    colours.append(c)
                indices.append(colours.index(c))
            index_rows.append(indices)
            opaque.append([a >= 128 for *_, a in row])
    size = 1 << bits
    assert len(colours) <= size, "too many colours for the palette"
    palette = b"".join(struct.pack("BBBB", b, g, r, 0) for r, g, b in colours)
    palette += b"\0" * (4 * (size - len(colours)))
    stride = ((n * bits + 31) // 32) * 4
    pixels = bytearray()
    for row in reversed(index_rows):
        line = bytearray(stride)
        for x, i in enumerate(row):
            if bits == 8:
                line[x] = i
            else:
                line[x // 2] |= i << (4 if x % 2 == 0 else 0)
        pixels += line
    return dib_header(n, bits, size) + palette + bytes(pixels) + and_mask(opaque, n), size


def rgba_image(n):
    rows = smooth_pixels(n)
    pixels = b"".join(struct.pack("BBBB", b, g, r, a) for row in reversed(rows) for r, g, b, a in row)
    opaque = [[a > 0 for *_, a in row] for row in rows]
    return dib_header(n, 32, 0) + pixels + and_mask(opaque, n)


def write_ico(path):
    images = []  # (size, colour count byte, bits, data)
    for bits in (4, 8):
        data, colours = palette_image(16, bits)
        images.append((16, colours if colours < 256 else 0, bits, data))
    images.append((32, 0, 32, rgba_image(32)))
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for n, colours, bits, data in images:
        out += struct.pack("<BBBBHHII", n, n, colours, 0, 1, bits, len(data), offset)
        offset += len(data)
    out += b"".join(data for *_, data in images)
    with open(path, "wb") as f:
        f.write(out)


def write_png(path, n):
    rows = smooth_pixels(n)
    raw = b"".join(b"\0" + bytes(v for px in row for v in px) for row in rows)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", n, n, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(data)


def write_banner(path):
    """A cloud with a download arrow on the left, the site's title on the right."""
    command = [
        "convert", "-size", "200x112", "gradient:#f4f9ff-#cfe3f8",
        # the drawing: a cloud of three circles on a base, a green arrow down into a tray
        "-fill", "#ffffff", "-stroke", "#5b8fd0", "-strokewidth", "2",
        "-draw", "circle 28,44 28,30", "-draw", "circle 46,36 46,18", "-draw", "circle 62,46 62,34",
        "-stroke", "none", "-draw", "rectangle 18,44 72,58",
        "-stroke", "#5b8fd0", "-draw", "line 16,58 74,58",
        "-stroke", "none", "-fill", "#32aa46",
        "-draw", "rectangle 41,48 51,72", "-draw", "polygon 33,70 59,70 46,84",
        "-stroke", "#1e64d2", "-strokewidth", "3",
        "-draw", "line 24,80 24,94", "-draw", "line 24,94 68,94", "-draw", "line 68,94 68,80",
        # a thin divider, then the title
        "-stroke", "#9bbde6", "-strokewidth", "1", "-draw", "line 86,18 86,94",
        "-stroke", "none", "-fill", "#1e3f78",
        "-font", "Noto-Sans-CJK-SC-Bold", "-pointsize", "19", "-annotate", "+94+44", "Morlavin",
        "-pointsize", "19", "-annotate", "+94+70", "的博客",
        "-fill", "#4a6fa5", "-font", "Noto-Sans-CJK-SC", "-pointsize", "10",
        "-annotate", "+95+90", "记录 · 分享 · 工具",
        "-quality", "92", "-strip", path,
    ]
    subprocess.run(command, check=True)


def main():
    os.makedirs(ASSETS, exist_ok=True)
    write_ico(os.path.join(ASSETS, "veskar.ico"))
    write_png(os.path.join(ASSETS, "icon16.png"), 16)
    write_png(os.path.join(ASSETS, "icon32.png"), 32)
    try:
        write_banner(os.path.join(ASSETS, "banner.jpg"))
    except (OSError, subprocess.CalledProcessError) as e:
        sys.exit(f"make-artwork: the banner needs ImageMagick's convert: {e}")


if __name__ == "__main__":
    main()
