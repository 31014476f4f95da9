#!/usr/bin/env python3
"""Draws the game's icon: an SVG and PNG files of the sizes asked for.

The icon is a few flat shapes (a desk with a monitor and a coin on a violet
tile), described once below; the SVG writes them as they are and the PNGs are
drawn from the same description, with edges smoothed by their distance to
each pixel. Only the standard library is used.

A launcher that cuts icons to its own shape (a circle, a squircle) takes the
"maskable" form, and iOS its apple-touch icon: both are a square tile to the
edges with the picture shrunk into the middle, so that any of those masks
keeps all of it (the maskable safe zone is the centred circle of 80% of the
width).

    make_icons.py OUT_DIR 192 512 maskable:512 apple:180
        writes icon.svg, icon-192.png, icon-512.png, icon-maskable-512.png
        and apple-touch-icon.png (180 x 180)
"""
import math
import os
import struct
import sys
import zlib

# Shapes in a unit square, y down, drawn in this order:
# ("rect", centre x, centre y, half width, half height, corner radius, colour)
# ("circle", centre x, centre y, radius, colour)
SHAPES = [
    ("rect", 0.5, 0.5, 0.5, 0.5, 0.22, "#7e6bd9"),      # the tile
    ("rect", 0.5, 0.69, 0.33, 0.075, 0.04, "#fcf7f0"),   # the desk top
    ("rect", 0.5, 0.605, 0.04, 0.035, 0.0, "#453a61"),   # the monitor's stand
    ("rect", 0.5, 0.44, 0.21, 0.145, 0.035, "#453a61"),  # the monitor
    ("rect", 0.5, 0.43, 0.17, 0.105, 0.02, "#8fd6f2"),   # its screen
    ("circle", 0.76, 0.23, 0.125, "#e0a526"),            # a coin
    ("circle", 0.76, 0.23, 0.095, "#f7cb4d"),
]


# The full-bleed tile and how far the picture on it shrinks: the picture's
# farthest point (the coin's rim) is 0.5 from the middle, so 0.76 of it
# keeps 0.38, inside the safe zone's radius of 0.4.
FULL_BLEED_TILE = ("rect", 0.5, 0.5, 0.5, 0.5, 0.0, SHAPES[0][-1])
FULL_BLEED_SCALE = 0.76


def full_bleed(shapes):
    """The same picture on a square tile, shrunk around the middle."""
    def shrink(shape):
        s = FULL_BLEED_SCALE
        if shape[0] == "circle":
            _, cx, cy, r, colour = shape
            return ("circle", 0.5 + (cx - 0.5) * s, 0.5 + (cy - 0.5) * s, r * s, colour)
        _, cx, cy, hw, hh, r, colour = shape
        return ("rect", 0.5 + (cx - 0.5) * s, 0.5 + (cy - 0.5) * s, hw * s, hh * s, r * s, colour)
    return [FULL_BLEED_TILE] + [shrink(shape) for shape in shapes[1:]]


def rgb(colour):
    return tuple(int(colour[i:i + 2], 16) for i in (1, 3, 5))


def distance(shape, x, y):
    """Signed distance from the shape's edge; negative inside."""
    if shape[0] == "circle":
        _, cx, cy, r, _ = shape
        return math.hypot(x - cx, y - cy) - r
    _, cx, cy, hw, hh, r, _ = shape
    qx = abs(x - cx) - (hw - r)
    qy = abs(y - cy) - (hh - r)
    outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
    return outside + min(max(qx, qy), 0.0) - r


def png(size, shapes=SHAPES):
    pixel = 1.0 / size
    rows = []
    for j in range(size):
        row = bytearray([0])  # filter: none
        y = (j + 0.5) * pixel
        for i in range(size):
            x = (i + 0.5) * pixel
            r = g = b = a = 0.0  # premultiplied
            for shape in shapes:
                cover = min(max(0.5 - distance(shape, x, y) / pixel, 0.0), 1.0)
                if cover <= 0.0:
                    continue
                sr, sg, sb = rgb(shape[-1])
                r = sr * cover + r * (1.0 - cover)
                g = sg * cover + g * (1.0 - cover)
                b = sb * cover + b * (1.0 - cover)
                a = cover + a * (1.0 - cover)
            if a > 0.0:
                row += bytes((round(r / a), round(g / a), round(b / a), round(a * 255)))
            else:
                row += bytes(4)
        rows.append(bytes(row))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b""))


def svg():
    parts = ['<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1000 1000">']
    for shape in SHAPES:
        if shape[0] == "circle":
            _, cx, cy, r, colour = shape
            parts.append(f'<circle cx="{cx * 1000:g}" cy="{cy * 1000:g}" r="{r * 1000:g}" fill="{colour}"/>')
        else:
            _, cx, cy, hw, hh, r, colour = shape
            parts.append(f'<rect x="{(cx - hw) * 1000:g}" y="{(cy - hh) * 1000:g}" width="{hw * 2000:g}" '
                         f'height="{hh * 2000:g}" rx="{r * 1000:g}" fill="{colour}"/>')
    parts.append("</svg>")
    return "\n".join(parts) + "\n"


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    with open(os.path.join(out, "icon.svg"), "w", encoding="ascii") as file:
        file.write(svg())
    for wanted in sys.argv[2:]:
        kind, _, size = wanted.rpartition(":")
        if kind == "":
            name, shapes = f"icon-{int(size)}.png", SHAPES
        elif kind == "maskable":
            name, shapes = f"icon-maskable-{int(size)}.png", full_bleed(SHAPES)
        elif kind == "apple":
            name, shapes = "apple-touch-icon.png", full_bleed(SHAPES)
        else:
            sys.exit(f"make_icons.py: unknown icon kind {kind!r}\n{__doc__}")
        with open(os.path.join(out, name), "wb") as file:
            file.write(png(int(size), shapes))


if __name__ == "__main__":
    main()
