#!/usr/bin/python3
"""Turns a guide of the site (the authors' guide, docs/authoring.md and
docs/authoring.he.md, and the teachers' guide to the workshop,
docs/teaching.md and docs/teaching.he.md) into a page of the site, so that
the workshop links to it and it reads offline.

It knows the Markdown the guides are written in and no more: headings,
paragraphs, numbered and bulleted lists (an item goes on in the lines
indented under it), tables, fenced blocks, and inline code, links, bold and
italics. All text is escaped; nothing of the guide becomes markup of its
own. A link must lead to something the site has: another guide (its page)
or an example file (shipped beside the pages, offered as a download);
anything else stops the build, as do a fence left open and a table row of
the wrong width.

Usage: guide_page.py LANGUAGE GUIDE.md PAGE.html   (LANGUAGE: he or en)
"""
import html
import re
import sys

# The direction of each language the guides are written in.
DIRECTIONS = {"he": "rtl", "en": "ltr"}

# The guides' own names and the pages the site makes of them.
PAGES = {"authoring.md": "guide.en.html", "authoring.he.md": "guide.he.html",
         "teaching.md": "teaching.en.html", "teaching.he.md": "teaching.he.html"}

# The same policy as the site's other pages, with no script at all.
POLICY = ("default-src 'self'; script-src 'none'; style-src 'self'; img-src 'self'; "
          "object-src 'none'; base-uri 'none'; form-action 'none'")

HEADING = re.compile(r"(#{1,6}) (.+)")
NUMBERED = re.compile(r"\d+\. (.*)")
BULLET = re.compile(r"- (.*)")
SEPARATOR = re.compile(r"\|(\s*:?-+:?\s*\|)+")


class GuideError(Exception):
    """A construct the converter does not render, with its line."""

    def __init__(self, line, message):
        super().__init__(f"line {line}: {message}")


# --- inline text ------------------------------------------------------------

def link_target(target, line):
    """The address on the site of a link of the guide."""
    if target in PAGES:
        return PAGES[target], False
    if target.startswith("examples/") and ".." not in target:
        return target, True
    raise GuideError(line, f"a link to {target}, which the site does not ship")


def inline(text, line):
    """The HTML of one paragraph's text: code spans first (nothing inside
    them is read as Markdown), then links, bold and italics."""
    spans = []

    def keep(fragment):
        spans.append(fragment)
        return f"\0{len(spans) - 1}\0"

    def code(match):
        return keep(f"<code>{html.escape(match.group(1))}</code>")

    text = re.sub(r"`([^`]+)`", code, text)
    if "`" in text:
        raise GuideError(line, "a code span that is not closed")
    text = html.escape(text)

    def link(match):
        address, download = link_target(html.unescape(match.group(2)), line)
        extra = " download" if download else ""
        return keep(f'<a href="{html.escape(address)}"{extra}>{match.group(1)}</a>')

    text = re.sub(r"\[([^\]]+)\]\(([^)\s]+)\)", link, text)
    text = re.sub(r"\*\*(\S(?:.*?\S)?)\*\*", r"<strong>\1</strong>", text)
    text = re.sub(r"(?<![*\w])\*(\S(?:.*?\S)?)\*(?![*\w])", r"<em>\1</em>", text)
    # a placeholder may hold another (a code span inside a link's text)
    while "\0" in text:
        text = re.sub(r"\0(\d+)\0", lambda match: spans[int(match.group(1))], text)
    return text


# --- blocks -----------------------------------------------------------------

def table_cells(row, line):
    """The cells of a table row, split at the bars outside code spans."""
    if not row.endswith("|"):
        raise GuideError(line, "a table row that does not end with |")
    cells, cell, in_code = [], "", False
    for character in row[1:-1]:
        if character == "`":
            in_code = not in_code
        if character == "|" and not in_code:
            cells.append(cell.strip())
            cell = ""
        else:
            cell += character
    cells.append(cell.strip())
    return cells


HEBREW = re.compile(r"[\u0590-\u05ff]")
QUOTED_LINE = re.compile(r"(\s*\d+ \| )(.*)")
QUOTED_HEBREW = re.compile(r'"([^"]*[\u0590-\u05ff][^"]*)"')


def console_line(line):
    """One line of what the tool prints, its Hebrew laid out as the author
    reads it: the author's line it quotes ("  2 | ...") right to left, a
    word or title in quotation marks in its own direction, and the text of
    a game file (in the order of the screen's cells, left to right) as the
    game shows it."""
    quoted = QUOTED_LINE.fullmatch(line)
    if quoted:
        number, text = quoted.groups()
        return f'{html.escape(number)}<bdi dir="rtl">{html.escape(text)}</bdi>'
    if HEBREW.search(QUOTED_HEBREW.sub("", line)):
        return f'<bdo dir="ltr">{html.escape(line)}</bdo>'
    parts, last = [], 0
    for match in QUOTED_HEBREW.finditer(line):
        parts.append(html.escape(line[last:match.start(1)]))
        parts.append(f"<bdi>{html.escape(match.group(1))}</bdi>")
        last = match.end(1)
    parts.append(html.escape(line[last:]))
    return "".join(parts)


def fence(kind, lines):
    """A fenced block: a passage is Hebrew in reading order, right to left
    on any page; what the tool prints is a terminal's, left to right."""
    if kind == "console":
        body = "\n".join(console_line(line) for line in lines)
        return f'<pre class="console" dir="ltr">{body}</pre>'
    body = html.escape("\n".join(lines))
    return f'<pre class="{kind or "text"}" dir="rtl">{body}</pre>'


def starts_block(text):
    return (text.startswith(("```", "#", "|")) or NUMBERED.fullmatch(text) is not None
            or BULLET.fullmatch(text) is not None)


def body_of(markdown):
    """The HTML of a guide's Markdown, and the text of its first heading."""
    lines = markdown.split("\n")
    out, title, i = [], None, 0
    while i < len(lines):
        text, number = lines[i], i + 1
        if not text.strip():
            i += 1
        elif text.startswith("```"):
            kind, block = text[3:].strip(), []
            i += 1
            while i < len(lines) and not lines[i].startswith("```"):
                block.append(lines[i])
                i += 1
            if i == len(lines):
                raise GuideError(number, "a fenced block that is not closed")
            out.append(fence(kind, block))
            i += 1
        elif HEADING.fullmatch(text):
            marks, words = HEADING.fullmatch(text).groups()
            level = len(marks)
            if title is None:
                title = words.replace("`", "")
            out.append(f"<h{level}>{inline(words, number)}</h{level}>")
            i += 1
        elif text.startswith("|"):
            rows = []
            while i < len(lines) and lines[i].startswith("|"):
                rows.append((i + 1, lines[i]))
                i += 1
            if len(rows) < 2 or not SEPARATOR.fullmatch(rows[1][1]):
                raise GuideError(number, "a table without its line of dashes under the heads")
            heads = table_cells(rows[0][1], rows[0][0])
            table = ["<table>", "<thead><tr>" + "".join(
                f"<th>{inline(cell, number)}</th>" for cell in heads) + "</tr></thead>", "<tbody>"]
            for row_number, row in rows[2:]:
                cells = table_cells(row, row_number)
                if len(cells) != len(heads):
                    raise GuideError(row_number, f"{len(cells)} cells in a table of {len(heads)} columns")
                table.append("<tr>" + "".join(
                    f"<td>{inline(cell, row_number)}</td>" for cell in cells) + "</tr>")
            table += ["</tbody>", "</table>"]
            out.append("\n".join(table))
        elif NUMBERED.fullmatch(text) or BULLET.fullmatch(text):
            pattern = NUMBERED if NUMBERED.fullmatch(text) else BULLET
            tag = "ol" if pattern is NUMBERED else "ul"
            items = []
            while i < len(lines) and pattern.fullmatch(lines[i]):
                item, item_line = [pattern.fullmatch(lines[i]).group(1)], i + 1
                i += 1
                while i < len(lines) and lines[i].startswith(" ") and lines[i].strip():
                    item.append(lines[i].strip())
                    i += 1
                items.append(f"<li>{inline(' '.join(item), item_line)}</li>")
            out.append(f"<{tag}>\n" + "\n".join(items) + f"\n</{tag}>")
        else:
            paragraph = [text.strip()]
            i += 1
            while i < len(lines) and lines[i].strip() and not starts_block(lines[i]):
                paragraph.append(lines[i].strip())
                i += 1
            out.append(f"<p>{inline(' '.join(paragraph), number)}</p>")
    if title is None:
        raise GuideError(1, "a guide without a heading")
    return "\n".join(out), title


def page_of(markdown, language):
    """The whole page of a guide in its language."""
    body, title = body_of(markdown)
    return f"""<!doctype html>
<html lang="{language}" dir="{DIRECTIONS[language]}">
<head>
<meta charset="utf-8">
<meta http-equiv="Content-Security-Policy" content="{POLICY}">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>{html.escape(title)}</title>
<link rel="stylesheet" href="guide.css">
</head>
<body>
<main>
{body}
</main>
</body>
</html>
"""


def main(arguments):
    if len(arguments) != 3 or arguments[0] not in DIRECTIONS:
        sys.exit("usage: guide_page.py he|en GUIDE.md PAGE.html")
    language, source, target = arguments
    with open(source, encoding="utf-8") as guide:
        markdown = guide.read()
    try:
        page = page_of(markdown, language)
    except GuideError as error:
        sys.exit(f"{source}: {error}")
    with open(target, "w", encoding="utf-8") as out:
        out.write(page)


if __name__ == "__main__":
    main(sys.argv[1:])
