#!/usr/bin/python3
"""Draws the site's icons from the screen's own font (its bold cut): the
letter alef (the first letter a player types, on the key t) in yellow on
the PC's blue, over the cursor's two scan lines, as a cell of the game's
screen shows them.

Writes icon-192.png and icon-512.png (the sizes an installed web app asks
for) and favicon.ico (16, 32 and 48 pixels, as PNG images inside) into
the folder given. The glyph's outline is filled here, with no imaging
library: each pixel's share of the letter from four sample lines a pixel
and exact coverage along each line. Usage: make_icons.py FOLDER [FONT.ttf]
"""
import pathlib
import struct
import sys
import zlib

from fontTools.pens.basePen import BasePen
from fontTools.ttLib import TTFont

SOURCE = "/usr/share/fonts/truetype/freefont/FreeMonoBold.ttf"  # the screen font, bold to read at 16 pixels
LETTER = "\u05d0"
BLUE = (0x00, 0x00, 0xAA)
YELLOW = (0xFF, 0xFF, 0x55)
WHITE = (0xFF, 0xFF, 0xFF)
SUBLINES = 4


class PolygonPen(BasePen):
    """The glyph's contours as closed polygons, curves cut into lines."""

    def __init__(self, glyph_set):
        super().__init__(glyph_set)
        self.polygons = []
        self.current = []

    def _moveTo(self, p):
        self.current = [p]

    def _lineTo(self, p):
        self.current.append(p)

    def _curveToOne(self, p1, p2, p3):
        (x0, y0) = self.current[-1]
        for i in range(1, 13):
            t = i / 12
            u = 1 - t
            self.current.append((u**3 * x0 + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t**3 * p3[0],
                                 u**3 * y0 + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t**3 * p3[1]))

    def _qCurveToOne(self, p1, p2):
        (x0, y0) = self.current[-1]
        for i in range(1, 9):
            t = i / 8
            u = 1 - t
            self.current.append((u * u * x0 + 2 * u * t * p1[0] + t * t * p2[0],
                                 u * u * y0 + 2 * u * t * p1[1] + t * t * p2[1]))

    def _closePath(self):
        if len(self.current) > 2:
            self.polygons.append(self.current)
        self.current = []

    _endPath = _closePath


def coverage(polygons, size):
    """Each pixel's share (0..1) of the filled polygons, nonzero winding,
    polygons in pixel coordinates (y down)."""
    edges = []
    for poly in polygons:
        for (a, b) in zip(poly, poly[1:] + poly[:1]):
            if a[1] != b[1]:
                edges.append((a, b, 1 if b[1] > a[1] else -1))
    cover = [[0.0] * size for _ in range(size)]
    for y in range(size):
        row = cover[y]
        for s in range(SUBLINES):
            sy = y + (s + 0.5) / SUBLINES
            crossings = []
            for (a, b, winding) in edges:
                lo, hi = (a, b) if a[1] < b[1] else (b, a)
                if lo[1] <= sy < hi[1]:
                    crossings.append((a[0] + (sy - a[1]) * (b[0] - a[0]) / (b[1] - a[1]), winding))
            crossings.sort()
            wind = 0
            for i, (x, w) in enumerate(crossings[:-1]):
                wind += w
                if wind == 0:
                    continue
                x0, x1 = max(0.0, x), min(float(size), crossings[i + 1][0])
                px = int(x0)
                while px < x1 and px < size:
                    row[px] += (min(x1, px + 1) - max(x0, px)) / SUBLINES
                    px += 1
    return cover


def draw(font, size):
    glyph_set = font.getGlyphSet()
    name = font.getBestCmap()[ord(LETTER)]
    pen = PolygonPen(glyph_set)
    glyph_set[name].draw(pen)
    xs = [x for poly in pen.polygons for (x, _) in poly]
    ys = [y for poly in pen.polygons for (_, y) in poly]
    # the letter fills the upper three quarters, centred; the cursor's two
    # scan lines lie under it
    box = size * 0.62
    scale = box / max(max(xs) - min(xs), max(ys) - min(ys))
    left = (size - (max(xs) - min(xs)) * scale) / 2
    top = size * 0.1
    polygons = [[(left + (x - min(xs)) * scale, top + (max(ys) - y) * scale) for (x, y) in poly] for poly in pen.polygons]
    cursor_top = top + box + size * 0.08
    cursor = [(size * 0.2, cursor_top), (size * 0.8, cursor_top), (size * 0.8, cursor_top + size * 0.08), (size * 0.2, cursor_top + size * 0.08)]
    letter = coverage(polygons, size)
    line = coverage([cursor], size)
    pixels = bytearray()
    for y in range(size):
        pixels.append(0)  # no PNG filter on the row
        for x in range(size):
            a, c = min(1.0, letter[y][x]), min(1.0, line[y][x])
            colour = [BLUE[i] + (YELLOW[i] - BLUE[i]) * a for i in range(3)]
            colour = [colour[i] + (WHITE[i] - colour[i]) * c for i in range(3)]
            pixels.extend(round(v) for v in colour)
    return png(size, bytes(pixels))


def png(size, raw):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    header = struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)  # 8-bit RGB
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def ico(images):
    """An icon file of PNG images: [(size, bytes)]."""
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, data in images:
        out += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    return out + b"".join(data for _, data in images)


def main():
    folder = pathlib.Path(sys.argv[1])
    font = TTFont(sys.argv[2] if len(sys.argv) > 2 else SOURCE)
    for size in (192, 512):
        (folder / f"icon-{size}.png").write_bytes(draw(font, size))
    (folder / "favicon.ico").write_bytes(ico([(s, draw(font, s)) for s in (16, 32, 48)]))


if __name__ == "__main__":
    main()
