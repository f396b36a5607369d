#!/usr/bin/python3
"""Draws the menu entry's icon, the alef of the web edition's icons (drawn
the same way, by web/make_icons.py), at the sizes of the hicolor theme:
FOLDER/SIZExSIZE/apps/kestomar.png for each. Usage: draw_icons.py WEB_DIR FOLDER"""
import pathlib
import sys

SIZES = (16, 22, 24, 32, 48, 64, 128, 256)


def main():
    sys.path.insert(0, sys.argv[1])
    import make_icons  # the web edition's drawing of the alef

    font = make_icons.TTFont(make_icons.SOURCE)
    folder = pathlib.Path(sys.argv[2])
    for size in SIZES:
        apps = folder / f"{size}x{size}" / "apps"
        apps.mkdir(parents=True, exist_ok=True)
        (apps / "kestomar.png").write_bytes(make_icons.draw(font, size))


if __name__ == "__main__":
    main()
