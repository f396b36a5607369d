#!/usr/bin/python3
"""Writes the stage both pages share into each of them.

The game page and the workshop show the game on the same stage: the
screen's canvas with the field that brings up a phone's keyboard, and the
key buttons. Their markup is written once, in web/stage/NAME.html; each
page names the place of a part with "<!-- @STAGE:NAME@ -->", which the
build replaces with the part, indented as the marker is. A marker whose
part is missing stops the build.

Usage: stage.py SITE_FOLDER PAGE.html ...
"""
import pathlib
import re
import sys

PARTS = pathlib.Path(__file__).resolve().parent / "stage"
MARKER = re.compile(r"^([ \t]*)<!-- @STAGE:([\w-]+)@ -->\n", re.M)


def filled(page_text, parts=PARTS):
    """The page with each stage marker replaced by its part."""
    def part(match):
        indent, name = match.groups()
        path = parts / (name + ".html")
        if not path.is_file():
            sys.exit("stage.py: no stage part %s (%s)" % (name, path))
        return "".join(indent + line if line.strip() else line
                       for line in path.read_text(encoding="utf-8").splitlines(keepends=True))
    return MARKER.sub(part, page_text)


def main():
    site = pathlib.Path(sys.argv[1])
    for name in sys.argv[2:]:
        page = site / name
        page.write_text(filled(page.read_text(encoding="utf-8")), encoding="utf-8")


if __name__ == "__main__":
    main()
