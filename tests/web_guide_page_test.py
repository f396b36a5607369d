#!/usr/bin/python3
"""web/guide_page.py makes the site's pages of the guides (the authors' and
the teachers'): every construct the guides use becomes its element, all
text is escaped, a link leads only to what the site ships, the real guides
come out whole, in their language's direction, and the two languages of
the teachers' guide keep one outline."""
import html.parser
import importlib.util
import pathlib
import re
import unittest

ROOT = pathlib.Path(__file__).resolve().parent.parent
module_file = importlib.util.spec_from_file_location("guide_page", ROOT / "web" / "guide_page.py")
guide_page = importlib.util.module_from_spec(module_file)
module_file.loader.exec_module(guide_page)


class Page(html.parser.HTMLParser):
    """What a reader of a page meets: the root's attributes, the headings,
    the text of each preformatted block, the links, and the text outside
    code."""

    def __init__(self, text):
        super().__init__()
        self.root, self.headings, self.blocks, self.links, self.prose = {}, [], [], [], []
        self.open = []
        self.feed(text)

    def handle_starttag(self, tag, attributes):
        attributes = dict(attributes)
        if tag == "html":
            self.root = attributes
        if tag == "a":
            self.links.append(attributes["href"])
        if tag in ("h1", "h2", "h3"):
            self.headings.append([tag, ""])
        if tag == "pre":
            self.blocks.append("")
        self.open.append(tag)

    def handle_endtag(self, tag):
        self.open.pop()

    def handle_data(self, data):
        if any(tag in ("h1", "h2", "h3") for tag in self.open):
            self.headings[-1][1] += data
        if "pre" in self.open:
            self.blocks[-1] += data
        elif "code" not in self.open:
            self.prose.append(data)


class InlineTest(unittest.TestCase):
    def test_text_is_escaped_and_marked_as_written(self):
        cases = [
            ("a <i> & b", "a &lt;i&gt; &amp; b"),
            ('"quoted"', "&quot;quoted&quot;"),
            ("a `<b>` code", "a <code>&lt;b&gt;</code> code"),
            ("`*` and `**x**`", "<code>*</code> and <code>**x**</code>"),  # no marks inside code
            ("**A line with `^^^` ends.** Then", "<strong>A line with <code>^^^</code> ends.</strong> Then"),
            ("the *last* 80", "the <em>last</em> 80"),
            ("80 התווים *האחרונים* בסדר", "80 התווים <em>האחרונים</em> בסדר"),
            ("2 * 3 * 4", "2 * 3 * 4"),  # a star with blanks round it is no mark
            ("[English](authoring.md)", '<a href="guide.en.html">English</a>'),
            ("[עברית](authoring.he.md)", '<a href="guide.he.html">עברית</a>'),
            ("[`docs/examples/first.txt`](examples/first.txt):",
             '<a href="examples/first.txt" download><code>docs/examples/first.txt</code></a>:'),
        ]
        for markdown, expected in cases:
            with self.subTest(markdown=markdown):
                self.assertEqual(guide_page.inline(markdown, 1), expected)

    def test_what_the_tool_prints_keeps_each_text_in_its_own_order(self):
        cases = [
            ('$ kestomar-text check a.txt', '$ kestomar-text check a.txt'),
            # a title or word in quotation marks, isolated in its direction
            ('a.txt: "יום חם", 2 lines', 'a.txt: &quot;<bdi>יום חם</bdi>&quot;, 2 lines'),
            ('a.txt:2: duplicate ], in word "[הלכה] הביתה[]."',
             'a.txt:2: duplicate ], in word &quot;<bdi>[הלכה] הביתה[].</bdi>&quot;'),
            # the author's line as the author reads it
            ('  2 | הילד[] הלך.', '  2 | <bdi dir="rtl">הילד[] הלך.</bdi>'),
            # a game file's text, in the order of the screen's cells
            ('.התיבה [הכלה]ךלה', '<bdo dir="ltr">.התיבה [הכלה]ךלה</bdo>'),
            ("a.txt:2: numof letter > 40, in word '\"'", "a.txt:2: numof letter &gt; 40, in word &#x27;&quot;&#x27;"),
        ]
        for line, expected in cases:
            with self.subTest(line=line):
                self.assertEqual(guide_page.console_line(line), expected)


class BlocksTest(unittest.TestCase):
    def test_each_construct_becomes_its_element(self):
        markdown = "\n".join([
            "# Title `x`",
            "",
            "A paragraph",
            "on two lines.",
            "",
            "1. First,",
            "   going on.",
            "2. Second.",
            "",
            "- one",
            "- two",
            "",
            "| mark | words |",
            "|---|---|",
            "| `~` | nouns |",
            "",
            "```text",
            "שורה <1>",
            "```",
            "",
            "```console",
            "$ run",
            "```",
        ])
        body, title = guide_page.body_of(markdown)
        self.assertEqual(title, "Title x")
        self.assertEqual(body, "\n".join([
            "<h1>Title <code>x</code></h1>",
            "<p>A paragraph on two lines.</p>",
            "<ol>", "<li>First, going on.</li>", "<li>Second.</li>", "</ol>",
            "<ul>", "<li>one</li>", "<li>two</li>", "</ul>",
            "<table>", "<thead><tr><th>mark</th><th>words</th></tr></thead>", "<tbody>",
            "<tr><td><code>~</code></td><td>nouns</td></tr>", "</tbody>", "</table>",
            '<pre class="text" dir="rtl">שורה &lt;1&gt;</pre>',
            '<pre class="console" dir="ltr">$ run</pre>',
        ]))

    def test_what_it_cannot_render_stops_the_build_at_its_line(self):
        cases = [
            ("# T\n\n```text\nopen", "line 3: a fenced block that is not closed"),
            ("# T\n\nsee [notes](../tools/README.md)", "line 3: a link to ../tools/README.md"),
            ("# T\n\n[figures](performance.md)", "line 3: a link to performance.md"),
            ("# T\n\n[up](examples/../../secret)", "line 3: a link to examples/../../secret"),
            ("# T\n\n| a | b |\n|---|---|\n| 1 |", "line 5: 1 cells in a table of 2 columns"),
            ("# T\n\n| a | b |\n| 1 | 2 |", "line 3: a table without its line of dashes"),
            ("# T\n\na `code", "line 3: a code span that is not closed"),
            ("no heading", "line 1: a guide without a heading"),
        ]
        for markdown, message in cases:
            with self.subTest(markdown=markdown):
                with self.assertRaises(guide_page.GuideError) as raised:
                    guide_page.body_of(markdown)
                self.assertIn(message, str(raised.exception))


class GuidesTest(unittest.TestCase):
    def test_each_guide_becomes_a_whole_page_in_its_direction(self):
        for language, name, direction in [("he", "authoring.he.md", "rtl"), ("en", "authoring.md", "ltr"),
                                          ("he", "teaching.he.md", "rtl"), ("en", "teaching.md", "ltr")]:
            with self.subTest(guide=name):
                markdown = (ROOT / "docs" / name).read_text(encoding="utf-8")
                page = Page(guide_page.page_of(markdown, language))
                self.assertEqual(page.root, {"lang": language, "dir": direction})
                # every heading, in order, and every block as written
                headings = re.findall(r"^(#{1,3}) (.+)$", re.sub(r"```.*?```", "", markdown, flags=re.S),
                                      flags=re.M)
                self.assertEqual(page.headings,
                                 [[f"h{len(marks)}", text.replace("`", "")] for marks, text in headings])
                fences = re.findall(r"^```\w*\n(.*?)\n```$", markdown, flags=re.S | re.M)
                self.assertEqual(page.blocks, fences)
                # no mark of the Markdown is left over as text
                prose = "".join(page.prose)
                for mark in ("**", "](", "`"):
                    self.assertNotIn(mark, prose)
                # every link leads to a page or a file the site has
                for link in page.links:
                    self.assertTrue(link in guide_page.PAGES.values() or (ROOT / "docs" / link).is_file(), link)


def outline(markdown):
    """A guide's outline: for each heading, its level and the blocks under
    it, each by its kind (a numbered or bulleted list with its number of
    items, a paragraph, a fenced block), and the guides it links to."""
    sections, lines = [], markdown.split("\n")
    i = 0
    while i < len(lines):
        text = lines[i]
        if guide_page.HEADING.fullmatch(text):
            sections.append([len(guide_page.HEADING.fullmatch(text).group(1))])
        elif text.startswith("```"):
            i = lines.index("```", i + 1) if "```" in lines[i + 1:] else len(lines)
            sections[-1].append("fence")
        elif guide_page.NUMBERED.fullmatch(text) or guide_page.BULLET.fullmatch(text):
            pattern = guide_page.NUMBERED if guide_page.NUMBERED.fullmatch(text) else guide_page.BULLET
            items = 0
            while i < len(lines) and (pattern.fullmatch(lines[i]) or lines[i].startswith(" ")):
                items += pattern.fullmatch(lines[i]) is not None
                i += 1
            sections[-1].append(("numbered" if pattern is guide_page.NUMBERED else "bulleted", items))
            continue
        elif text.strip():
            while i + 1 < len(lines) and lines[i + 1].strip() and not guide_page.starts_block(lines[i + 1]):
                text += " " + lines[i + 1]
                i += 1
            guides = sorted(guide_page.PAGES[name].split(".")[0]
                            for name in re.findall(r"\]\(([^)]+\.md)\)", text))
            sections[-1].append(("paragraph", tuple(guides)))
        i += 1
    return sections


class TeachersGuideTest(unittest.TestCase):
    def test_both_languages_keep_one_outline(self):
        hebrew = outline((ROOT / "docs" / "teaching.he.md").read_text(encoding="utf-8"))
        english = outline((ROOT / "docs" / "teaching.md").read_text(encoding="utf-8"))
        self.assertGreater(len(hebrew), 5)
        self.assertEqual(hebrew, english)

    def test_the_outline_tells_a_changed_guide(self):
        guide = "# T\n\n[x](teaching.md)\n\n## A\n\n1. one\n   going on\n2. two\n\ntext\n"
        self.assertEqual(outline(guide), [[1, ("paragraph", ("teaching",))],
                                          [2, ("numbered", 2), ("paragraph", ())]])
        for changed in [guide.replace("2. two\n", ""), guide.replace("## A", "### A"),
                        guide.replace("text\n", "text\n\nmore\n"), guide.replace("[x](teaching.md)", "x")]:
            with self.subTest(changed=changed):
                self.assertNotEqual(outline(changed), outline(guide))


if __name__ == "__main__":
    unittest.main()
