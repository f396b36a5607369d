#!/usr/bin/python3
"""Writes constants.js: the values the page shares with the C++ core.

Each value is read from the core's headers where the core defines it (a
constexpr or an enumerator), so that the page's key bytes, screen size and
the workshop's file name never drift from the game's. A name that is not
defined in exactly one header, or whose value is not a plain number, a
character, a text, a sum of those or a braced list of numbers, stops the
build. Usage: constants.py OUT.js
"""
import ast
import json
import operator
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
FOLDERS = ["console", "terminal", "passages", "game", "screens", "shell", "tools", "web"]

# The names the page uses, with what it uses them for.
NAMES = {
    # the key bytes the page's keyboard sends (keys.js)
    "keyBackspace": "Backspace",
    "keyTab": "Tab",
    "keyEnter": "Enter",
    "keyEscape": "Esc",
    "scanF1": "F1",
    "scanF2": "F2",
    "scanF3": "F3",
    "scanF4": "F4",
    "scanF5": "F5",
    "scanF6": "F6",
    "scanF7": "F7",
    "scanF8": "F8",
    "scanF9": "F9",
    "scanF10": "F10",
    "scanF11": "F11",
    "scanF12": "F12",
    "scanHome": "Home",
    "scanUp": "the up arrow",
    "scanPgUp": "PgUp",
    "scanLeft": "the left arrow",
    "scanRight": "the right arrow",
    "scanEnd": "End",
    "scanDown": "the down arrow",
    "scanPgDn": "PgDn",
    "scanInsert": "Ins",
    "scanDelete": "Del",
    "pcKeyBase": "a PC key byte's event, told apart from a character's code point",
    # the screen the module hands the page (screen.js, the workshop's board)
    "screenRows": "rows of the text screen",
    "screenColumns": "columns of the wide mode (the game screen has half as many)",
    "cellArrayBytes": "bytes of a screen's cells, character and attribute, at 80 columns",
    "colourBlink": "the attribute bit of a blinking cell",
    # the VGA colours by colour number, as 0xRRGGBB (screen.js, the page's colour classes)
    "vgaPalette": "the sixteen colours of the text screen",
    # the passage's limits, which the workshop checks and its texts name
    "boardColumns": "columns of a board line",
    "boardLines": "lines of a board",
    "lineSlots": "items of a board line",
    "lineLimit": "characters of a file line the game reads",
    "guessLimit": "letters a guess holds",
    "titleShown": "characters of the title the game screen shows",
    "closingLineWidth": "characters of a closing line the report shows",
    # the display options' categories, in the order of the options
    "categoryMarks": "the category marks, option 1 first",
    "alwaysShownMark": "the mark of a word always shown",
    # where the screens stand and how long they wait, which the screen
    # reader's mirror tells (mirror.js)
    "titleScreenWindow": "the inside of the title screen's frame: left, top, right, bottom",
    "screenFileBottomWindow": "a screen file's window below the title screen's frame",
    "waitCountMs": "milliseconds of one count of a wait a key cuts short",
    "passageViewWait": "the counts the passage view stays in play",
    # the sizes the page takes from a link or a file
    "linkLimit": "characters of address a link may take",
    "passageLimit": "bytes a link's passage (or set) may unpack to",
    "resultLimit": "bytes a result link may unpack to",
    "resultLinkLimit": "characters of the longest result link worth reading",
    "catalogCapacity": "passages a game's menu can list",
    "fileLimit": "bytes of the largest file a page opens",
    # the name the module gives the workshop's passage in its reports
    "workshopFileName": "the workshop's game file",
    # the loader's messages, which the workshop explains in the page's language
    "wordTooWide": "a word past the board line's 40 columns",
    "markTooWide": "a mark past the board line's 40 columns",
    "groupMissing": "a word with no answer group after it",
    "groupWithoutWord": "an answer group with no word before it",
    "duplicateBracket": "a second [ inside an answer group",
    "missingBracket": "an answer group left open",
    "tooManyItems": "more than 17 items on a board line",
    "tooManyParts": "more brace parts than letters",
    # what ends the passage text, as the loader and the report find it
    "passageEndMark": "the mark of the line that ends the passage",
    # the tools' English for the loader's mends and a file's refusals, which
    # the workshop shows as its own English (messages.js)
    "mendWordTooWide": "the mend of a word past the 40 columns",
    "mendMarkTooWide": "the mend of a mark past the 40 columns",
    "mendGroupMissing": "the mend of a word with no group",
    "mendGroupWithoutWord": "the mend of a group with no word",
    "mendDuplicateBracket": "the mend of a second [",
    "mendMissingBracket": "the mend of a group left open",
    "mendTooManyItems": "the mend of more than 17 items",
    "mendTooManyParts": "the mend of more brace parts than letters",
    "refusedEmpty": "an empty file",
    "refusedBinary": "a file with NUL bytes",
    "refusedBadUtf16": "a UTF-16 mark before no UTF-16",
    "refusedBadUtf8": "a UTF-8 mark before no UTF-8",
    "refusedNoEncoding": "bytes of no known encoding",
    "refusedNoPassage": "a title and no passage",
    "noFormInCodePage": "after a character the code page lacks",
    # the end-of-game report's names of its figures, in the order it writes
    # them, which the kept results use as their own (messages.js)
    "reportTotalWordsLabel": "the report's name of the passage's words",
    "reportDifferentWordsLabel": "the report's name of the passage's different words",
    "reportExposedWordsLabel": "the report's name of the words shown from the start",
    "reportCorrectGuessesLabel": "the report's name of a player's right guesses",
    "reportWrongGuessesLabel": "the report's name of a player's wrong guesses",
    "reportBoughtWordsLabel": "the report's name of a player's bought words",
    "reportBoughtLettersLabel": "the report's name of a player's bought first letters",
    "reportPassageViewsLabel": "the report's name of a player's looks at the passage",
    "reportScoreLabel": "the report's name of a player's share",
    "reportComputerLabel": "the report's name over the computer's column",
    # the most looks at the passage a player has in a game
    "passageViewLimit": "looks at the passage a player has in a game",
}

# The names whose value is a Hebrew text in screen order, which the page
# takes in reading order and as a name of its own.
READING_ORDER = {name for name in NAMES if name.startswith("report") and name.endswith("Label")}

# What a text in screen order may hold to be read by turning it around:
# Hebrew letters, blanks and the marks between them, all of which the
# right-to-left reading puts in the reverse of their screen order. A digit
# or a Latin letter would keep its own order within the run.
TURNED_AROUND = re.compile(r"[\u05d0-\u05ea \":.,\-]*")

OPERATORS = {
    ast.Add: operator.add,
    ast.Sub: operator.sub,
    ast.Mult: operator.mul,
    ast.FloorDiv: operator.floordiv,
    ast.LShift: operator.lshift,
}


def definitions(name, headers):
    """Every definition of name in the headers: (header, value text)."""
    constant = re.compile(
        r"^\s*(?:inline\s+)?(?:static\s+)?constexpr\s+[\w:<>,\s]+?\b" + name + r"\s*=\s*([^;]+);", re.M)
    enumerator = re.compile(r"^\s*" + name + r"\s*=\s*([^,;\n/]+?)\s*,?\s*(?://.*)?$", re.M)
    found = []
    for header, text in headers:
        for pattern in (constant, enumerator):
            found += [(header, m.group(1).strip()) for m in pattern.finditer(text)]
    return found


def value_of(text, known):
    """The value of a definition: a text literal (or adjacent literals, as a
    long text is written over lines), a character literal, integers joined
    by + - * / <<, or a braced list of such integers."""
    braced = re.fullmatch(r"\{(.*?),?\s*\}", re.sub(r"//[^\n]*", "", text), re.S)
    if braced:
        return [value_of(item.strip(), known) for item in braced.group(1).split(",")]
    character = re.fullmatch(r"'((?:[^'\\]|\\.)+)'", text)
    if character:
        return ast.literal_eval('"' + character.group(1) + '"')
    piece = r'"(?:[^"\\]|\\.)*"'
    if re.fullmatch(rf"{piece}(?:\s*{piece})*(?:sv)?", text):
        return "".join(ast.literal_eval(p) for p in re.findall(piece, text))
    # C++ integer suffixes and divisions become Python's
    expression = re.sub(r"\b(0[xX][0-9A-Fa-f]+|\d+)[uUlL]*\b", r"\1", text).replace("/", "//")

    def evaluate(node):
        if isinstance(node, ast.Constant) and isinstance(node.value, int):
            return node.value
        if isinstance(node, ast.Name) and node.id in known:
            return known[node.id]
        if isinstance(node, ast.BinOp) and type(node.op) in OPERATORS:
            return OPERATORS[type(node.op)](evaluate(node.left), evaluate(node.right))
        raise ValueError(text)

    return evaluate(ast.parse(expression, mode="eval").body)


def reading_order(text):
    """A screen-order Hebrew text as a page names it: in reading order, the
    blanks that align the screen's columns made one, the colon that leads
    to the figure dropped; None when the text holds what a plain turning
    around would misplace."""
    if not isinstance(text, str) or not TURNED_AROUND.fullmatch(text):
        return None
    words = " ".join(text[::-1].split())
    return words.removesuffix(":").rstrip()


def constants_js(root, names, reading=frozenset()):
    """The text of constants.js for the names, read from root's headers,
    those in reading given in reading order; exits with every name that
    could not be read."""
    headers = []
    for folder in FOLDERS:
        for header in sorted((root / folder).glob("*.h")):
            headers.append((header.relative_to(root).as_posix(), header.read_text(encoding="utf-8")))
    known = {}
    lines = [
        "// The values the page shares with the game's core, read from its",
        "// headers by web/constants.py at each build. Made, not written: change",
        "// the header instead.",
    ]
    problems = []
    for name, meaning in names.items():
        found = definitions(name, headers)
        if len(found) != 1:
            where = ", ".join(h for h, _ in found) or "no header"
            problems.append(f"{name}: defined in {where}, wanted in exactly one")
            continue
        header, text = found[0]
        try:
            known[name] = value_of(text, known)
        except (ValueError, SyntaxError):
            problems.append(f"{name} ({header}): {text} is no value the page can take")
            continue
        shown = known[name]
        if name in reading:
            shown = reading_order(shown)
            if shown is None:
                problems.append(f"{name} ({header}): {text} is no Hebrew text the page can read in reading order")
                continue
            header += ", in reading order"
        lines.append(f"export const {name} = {json.dumps(shown, ensure_ascii=False)}; // {meaning} ({header})")
    if problems:
        sys.exit("constants.py: " + "; ".join(problems))
    return "\n".join(lines) + "\n"


def main():
    pathlib.Path(sys.argv[1]).write_text(constants_js(ROOT, NAMES, READING_ORDER), encoding="utf-8")


if __name__ == "__main__":
    main()
