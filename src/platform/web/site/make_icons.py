#!/usr/bin/env python3
"""Draws the game's icon: an SVG and PNG files of the sizes asked for.

The icon is a low-poly picture of flat facets (a desk with a monitor, a
plant and a coin on a violet tile), described once below; the SVG writes them
as they are and the PNGs are drawn from the same description, with edges
smoothed by their distance to each pixel. Only the standard library is used.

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
# ("poly", ((x, y), ...), colour): the facets of the low-poly picture
def octagon(cx, cy, r, turn=math.pi / 8):
    return tuple((cx + r * math.cos(turn + k * math.pi / 4), cy + r * math.sin(turn + k * math.pi / 4))
                 for k in range(8))


def star(cx, cy, outer, inner):
    """Five points, the first straight up."""
    return tuple((cx + (outer if k % 2 == 0 else inner) * math.sin(k * math.pi / 5),
                  cy - (outer if k % 2 == 0 else inner) * math.cos(k * math.pi / 5)) for k in range(10))


SHAPES = [
    ("rect", 0.5, 0.5, 0.5, 0.5, 0.22, "#7e6bd9"),                                       # the tile
    ("poly", ((0.22, 0.80), (0.80, 0.80), (0.84, 0.84), (0.18, 0.84)), "#6a58c4"),       # the desk's shadow
    ("poly", ((0.76, 0.62), (0.79, 0.60), (0.79, 0.76), (0.76, 0.78)), "#8f6f55"),       # the back leg
    ("poly", ((0.21, 0.70), (0.26, 0.70), (0.26, 0.83), (0.21, 0.83)), "#a5826a"),       # the front legs
    ("poly", ((0.68, 0.70), (0.73, 0.70), (0.73, 0.83), (0.68, 0.83)), "#a5826a"),
    ("poly", ((0.18, 0.65), (0.74, 0.65), (0.74, 0.71), (0.18, 0.71)), "#efc9a4"),       # the desk's front
    ("poly", ((0.74, 0.65), (0.81, 0.56), (0.81, 0.62), (0.74, 0.71)), "#d9a982"),       # its side
    ("poly", ((0.25, 0.56), (0.81, 0.56), (0.74, 0.65), (0.18, 0.65)), "#fcf0e2"),       # its top
    ("poly", ((0.25, 0.56), (0.52, 0.56), (0.30, 0.65), (0.18, 0.65)), "#fff8f0"),       # a lit facet
    ("poly", ((0.23, 0.50), (0.31, 0.50), (0.30, 0.58), (0.24, 0.58)), "#ee9a86"),       # the plant's pot
    ("poly", ((0.27, 0.33), (0.22, 0.50), (0.28, 0.50)), "#79cf98"),                     # its leaves
    ("poly", ((0.27, 0.33), (0.28, 0.50), (0.33, 0.50)), "#5bb47e"),
    ("poly", ((0.20, 0.40), (0.23, 0.50), (0.27, 0.48)), "#9be0b1"),
    ("poly", ((0.51, 0.50), (0.55, 0.50), (0.57, 0.59), (0.49, 0.59)), "#453a61"),       # the monitor's stand
    ("poly", ((0.35, 0.28), (0.71, 0.26), (0.71, 0.51), (0.35, 0.52)), "#453a61"),       # the monitor
    ("poly", ((0.71, 0.26), (0.74, 0.28), (0.74, 0.50), (0.71, 0.51)), "#342b4d"),       # its edge
    ("poly", ((0.38, 0.31), (0.68, 0.295), (0.68, 0.48), (0.38, 0.49)), "#8fd6f2"),      # its screen
    ("poly", ((0.38, 0.31), (0.56, 0.301), (0.38, 0.43)), "#bde9f9"),                    # a glint
    ("poly", ((0.42, 0.36), (0.58, 0.355), (0.58, 0.375), (0.42, 0.38)), "#5fb2d6"),     # lines of work
    ("poly", ((0.42, 0.41), (0.53, 0.407), (0.53, 0.427), (0.42, 0.43)), "#5fb2d6"),
    ("poly", octagon(0.75, 0.25, 0.125), "#e0a526"),                                     # a coin
    ("poly", octagon(0.75, 0.25, 0.092), "#f7cb4d"),
    ("poly", ((0.75, 0.25), *octagon(0.75, 0.25, 0.092)[3:7]), "#fbe08a"),              # its lit half
    ("poly", star(0.75, 0.255, 0.055, 0.024), "#e0a526"),                                # its star
]


# The full-bleed tile and how far the picture on it shrinks: the picture's
# farthest point (the coin's rim) is under 0.5 from the middle, so 0.76 of
# it keeps under 0.38, inside the safe zone's radius of 0.4.
FULL_BLEED_TILE = ("rect", 0.5, 0.5, 0.5, 0.5, 0.0, SHAPES[0][-1])
FULL_BLEED_SCALE = 0.76


def full_bleed(shapes):
    """The same picture on a square tile, shrunk around the middle."""
    def shrink(shape):
        s = FULL_BLEED_SCALE
        if shape[0] == "circle":
            _, cx, cy, r, colour = shape
            return ("circle", 0.5 + (cx - 0.5) * s, 0.5 + (cy - 0.5) * s, r * s, colour)
        if shape[0] == "poly":
            _, points, colour = shape
            return ("poly", tuple((0.5 + (x - 0.5) * s, 0.5 + (y - 0.5) * s) for x, y in points), colour)
        _, cx, cy, hw, hh, r, colour = shape
        return ("rect", 0.5 + (cx - 0.5) * s, 0.5 + (cy - 0.5) * s, hw * s, hh * s, r * s, colour)
    return [FULL_BLEED_TILE] + [shrink(shape) for shape in shapes[1:]]


def rgb(colour):
    return tuple(int(colour[i:i + 2], 16) for i in (1, 3, 5))


def polygon_distance(points, x, y):
    """Distance to the nearest edge, negative inside (even-odd rule)."""
    nearest = math.inf
    inside = False
    for (ax, ay), (bx, by) in zip(points, points[-1:] + points[:-1]):
        ex, ey = bx - ax, by - ay
        wx, wy = x - ax, y - ay
        t = min(max((wx * ex + wy * ey) / (ex * ex + ey * ey), 0.0), 1.0)
        nearest = min(nearest, (wx - ex * t) ** 2 + (wy - ey * t) ** 2)
        if (ay > y) != (by > y) and x < ax + ex * (y - ay) / ey:
            inside = not inside
    return -math.sqrt(nearest) if inside else math.sqrt(nearest)


def bounds(shape):
    """The shape's box: (left, top, right, bottom)."""
    if shape[0] == "circle":
        _, cx, cy, r, _ = shape
        return cx - r, cy - r, cx + r, cy + r
    if shape[0] == "poly":
        xs = [x for x, _ in shape[1]]
        ys = [y for _, y in shape[1]]
        return min(xs), min(ys), max(xs), max(ys)
    _, cx, cy, hw, hh, _, _ = shape
    return cx - hw, cy - hh, cx + hw, cy + hh


def distance(shape, x, y):
    """Signed distance from the shape's edge; negative inside."""
    if shape[0] == "circle":
        _, cx, cy, r, _ = shape
        return math.hypot(x - cx, y - cy) - r
    if shape[0] == "poly":
        return polygon_distance(shape[1], x, y)
    _, cx, cy, hw, hh, r, _ = shape
    qx = abs(x - cx) - (hw - r)
    qy = abs(y - cy) - (hh - r)
    outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
    return outside + min(max(qx, qy), 0.0) - r


def png(size, shapes=SHAPES):
    pixel = 1.0 / size
    # A pixel farther than one pixel outside a shape's box takes nothing of it.
    boxes = [(shape, *bounds(shape)) for shape in shapes]
    rows = []
    for j in range(size):
        row = bytearray([0])  # filter: none
        y = (j + 0.5) * pixel
        for i in range(size):
            x = (i + 0.5) * pixel
            r = g = b = a = 0.0  # premultiplied
            for shape, left, top, right, bottom in boxes:
                if x < left - pixel or x > right + pixel or y < top - pixel or y > bottom + pixel:
                    continue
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
        elif shape[0] == "poly":
            _, points, colour = shape
            corners = " ".join(f"{x * 1000:.1f},{y * 1000:.1f}" for x, y in points)
            parts.append(f'<polygon points="{corners}" fill="{colour}"/>')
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
