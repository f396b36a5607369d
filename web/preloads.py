#!/usr/bin/python3
"""Tells the browser, in each page's head, every file its first frame needs.

A page's scripts are modules that import one another, and the module's
glue fetches the WebAssembly and the data file only once it runs: on a slow
line each level of that chain is another round trip. The build puts a
preload line for each of them in place of the page's "<!-- @PRELOADS@ -->",
so that all of them are asked for while the page itself is still read: the
module scripts the page's own module imports (statically, to any depth),
the compiled core (the page's module glue, its WebAssembly and its data)
and the screen's font.

Usage: preloads.py SITE_FOLDER PAGE.html ...
"""
import pathlib
import posixpath
import re
import sys

MARKER = "<!-- @PRELOADS@ -->"
PAGE_MODULE = re.compile(r'<script type="module" src="([\w./-]+\.js)"></script>')
# import ... from './x.js' or '../folder/x.js'; and import './x.js'; (import('./x.js')
# is left to when it is needed). A path is the module's own folder's.
STATIC_IMPORT = re.compile(r"""^\s*import\s+(?:[^'"()]*?\s+from\s+)?['"](\.\.?/[\w./-]+\.js)['"]""", re.M)
# The page's module glue: its one classic script (the game page's module
# or the workshop's, each with its WebAssembly and data file of the same
# name).
GLUE = re.compile(r'<script src="(kestomar-[\w-]+)\.js"(?: defer)?></script>')


def core_files(glue):
    """First the module's glue, which the page's scripts wait for, and what it
    fetches (with fetch, for both), then the font the screen is drawn in: a
    browser asks a host for a few files at a time, in the order they are named."""
    return ['<link rel="preload" href="%s.js" as="script">' % glue,
            '<link rel="preload" href="%s.wasm" as="fetch" crossorigin>' % glue,
            '<link rel="preload" href="%s.data" as="fetch" crossorigin>' % glue,
            '<link rel="preload" href="kestomar.woff2" as="font" type="font/woff2" crossorigin>']


def imported(site, first):
    """The modules first imports statically, to any depth, in the order met."""
    seen, order, waiting = {first}, [], [first]
    while waiting:
        name = waiting.pop(0)
        path = site / name
        if not path.is_file():
            sys.exit("preloads.py: %s imports %s, which the site lacks" % (first, name))
        for found in STATIC_IMPORT.findall(path.read_text(encoding="utf-8")):
            # the address in the site, from the importing module's folder
            found = posixpath.normpath(posixpath.join(posixpath.dirname(name), found))
            if found not in seen:
                seen.add(found)
                order.append(found)
                waiting.append(found)
    return order


def main():
    site = pathlib.Path(sys.argv[1])
    for page_name in sys.argv[2:]:
        page = site / page_name
        html = page.read_text(encoding="utf-8")
        modules = PAGE_MODULE.findall(html)
        glue = GLUE.findall(html)
        if html.count(MARKER) != 1 or len(modules) != 1 or len(glue) != 1:
            sys.exit("preloads.py: %s needs one %s, one module script and one module glue" % (page_name, MARKER))
        lines = core_files(glue[0])
        lines += ['<link rel="modulepreload" href="%s">' % m for m in [modules[0]] + imported(site, modules[0])]
        page.write_text(html.replace(MARKER, "\n".join(lines)), encoding="utf-8")


if __name__ == "__main__":
    main()
