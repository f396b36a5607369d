#!/usr/bin/python3
"""Cuts the page's font down to the characters a screen cell can show.

The characters are read from the console's code-page table
(console/cp862.cpp), so a glyph added there is in the font at the next
build. Box drawing and the block shades are drawn by the page itself and
left out. Usage: subset_font.py OUT.woff2 [SOURCE.ttf]
"""
import pathlib
import re
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

ROOT = pathlib.Path(__file__).resolve().parent.parent
SOURCE = "/usr/share/fonts/truetype/freefont/FreeMono.ttf"


def screen_characters():
    table = (ROOT / "console" / "cp862.cpp").read_text(encoding="utf-8")
    chars = {int(h, 16) for h in re.findall(r"U'\\u([0-9A-Fa-f]{4})'", table)}
    chars |= set(range(0x20, 0x7F))
    return sorted(c for c in chars if not 0x2500 <= c <= 0x259F)


def main():
    out = sys.argv[1]
    source = sys.argv[2] if len(sys.argv) > 2 else SOURCE
    chars = screen_characters()
    font = TTFont(source)
    missing = [c for c in chars if c not in font.getBestCmap()]
    if missing:
        sys.exit("font lacks " + " ".join(f"U+{c:04X}" for c in missing))
    options = subset.Options()
    options.flavor = "woff2"
    options.layout_features = []
    options.hinting = False
    options.name_IDs = ["*"]  # keeps the copyright and licence names
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=chars)
    subsetter.subset(font)
    font.flavor = "woff2"
    font.save(out)


if __name__ == "__main__":
    main()
