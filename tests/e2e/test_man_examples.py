"""Every example of both manual pages run as it is written, in order, in a
folder that holds what the examples take for granted (a passage typed in
an editor, story.txt; one pasted with niqqud, pasted.txt; a folder of
sources, my-passages; a folder of game files, my-class/TEXT), with the
built programs first on the PATH and a home of its own. A command of the
tool must end with status 0; one that starts the game must bring it to the
passage menu, and Esc must end it with 0."""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

import harness
from harness import Terminal, to_menu

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, os.pardir)
DATA = os.path.join(ROOT, "data")
# A command that starts the game (not the tool).
STARTS_GAME = re.compile(r"(^|&&\s*|\s)kestomar(\s|$)")


def examples(page):
    """The commands of a manual page's EXAMPLES section, as a shell reads
    them: each is the bold line after a .TP."""
    with open(os.path.join(ROOT, "docs", "man", page), encoding="utf-8") as f:
        lines = f.read().split("\n")
    start = lines.index(".SH EXAMPLES")
    commands = []
    for i in range(start + 1, len(lines)):
        if lines[i].startswith(".SH"):
            break
        if lines[i] == ".TP" and lines[i + 1].startswith(".B "):
            commands.append(lines[i + 1][3:].replace("\\-", "-"))
    return commands


class ManualExamples(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="kestomar-man-")
        self.addCleanup(shutil.rmtree, self.folder, True)
        for name in os.listdir(DATA):
            if name.startswith("scr"):
                shutil.copy(os.path.join(DATA, name), self.folder)
        examples_dir = os.path.join(ROOT, "docs", "examples")
        shutil.copy(os.path.join(examples_dir, "first.txt"), os.path.join(self.folder, "story.txt"))
        with open(os.path.join(self.folder, "pasted.txt"), "w", encoding="utf-8") as f:
            f.write("כותרת\nשָׁלוֹם[] בית[]־ספר[] הָאָֽרֶץ[]׃\n")
        os.makedirs(os.path.join(self.folder, "my-passages"))
        for name in ("first.txt", "prefixes.txt"):
            shutil.copy(os.path.join(examples_dir, name), os.path.join(self.folder, "my-passages"))
        shutil.copytree(os.path.join(DATA, "TEXT"), os.path.join(self.folder, "my-class", "TEXT"))
        self.home = os.path.join(self.folder, "home")
        os.makedirs(self.home)
        build = harness.binary_dir()
        harness.program("kestomar")  # built, or the test says so
        self.env = {"PATH": build + os.pathsep + os.environ.get("PATH", "/usr/bin:/bin"),
                    "HOME": self.home, "XDG_DATA_HOME": None, "KESTOMAR_SOUND": "off"}

    def run_examples(self, page, with_text):
        commands = examples(page)
        self.assertTrue(commands, page)
        if with_text:
            shutil.copytree(os.path.join(DATA, "TEXT"), os.path.join(self.folder, "TEXT"))
        for command in commands:
            with self.subTest(command=command):
                if STARTS_GAME.search(command):
                    self.play(command)
                else:
                    env = {k: v for k, v in dict(os.environ, **self.env).items() if v is not None}
                    done = subprocess.run(["bash", "-c", command], cwd=self.folder, env=env,
                                          capture_output=True, text=True)
                    self.assertEqual(done.returncode, 0, done.stdout + done.stderr)

    def play(self, command):
        with Terminal([shutil.which("bash"), "-c", command], cwd=self.folder, env=self.env) as t:
            to_menu(t, timeout=60)
            t.key("Esc")
            self.assertEqual(t.wait_exit(), 0, t.text())

    def test_the_tool_page(self):
        self.run_examples("kestomar-text.1", with_text=False)

    def test_the_game_page(self):
        self.run_examples("kestomar.6", with_text=True)


def promised_reasons():
    """The reading errors the tool's page promises, by their reason:
    {"No such file or directory": "kestomar-text: cannot read story.txt: ...", ...}."""
    with open(os.path.join(ROOT, "docs", "man", "kestomar-text.1"), encoding="utf-8") as f:
        text = f.read()
    lines = re.findall(r"^kestomar-text: cannot read (\S+): (.+)$", text, re.M)
    return {reason: (name, reason) for name, reason in lines}


def as_nobody():
    """Run as a user who cannot read root's files (the tests may run as root)."""
    if os.getuid() == 0:
        os.setgid(65534)
        os.setuid(65534)


class ReadingErrors(unittest.TestCase):
    def test_every_reading_error_is_the_pages_words_on_standard_error(self):
        reasons = promised_reasons()
        self.assertEqual(set(reasons), {"No such file or directory", "it is a folder",
                                        "Permission denied"})
        folder = tempfile.mkdtemp(prefix="kestomar-unread-")
        self.addCleanup(shutil.rmtree, folder, True)
        os.chmod(folder, 0o755)
        # The tool run as nobody, from this open folder: the build's own
        # folder may lie where nobody cannot reach (a private clone).
        tool = os.path.join(folder, "kestomar-text")
        shutil.copy(harness.program("kestomar-text"), tool)
        os.chmod(tool, 0o755)
        os.makedirs(os.path.join(folder, "my-passages"))
        locked = os.path.join(folder, "story.txt")
        shutil.copy(os.path.join(ROOT, "docs", "examples", "first.txt"), locked)
        os.chmod(locked, 0)
        cases = [
            # (what, arguments, the file named, reason)
            ("a missing file", ["check", "gone.txt"], "gone.txt", "No such file or directory"),
            ("a missing source to convert", ["convert", "gone.txt", "TEXT/gone.txt"], "gone.txt",
             "No such file or directory"),
            ("a folder", ["check", "my-passages"], "my-passages", "it is a folder"),
            ("after --, a name like an option", ["check", "--", "--plain"], "--plain",
             "No such file or directory"),
            ("after --, --plain and -- as names", ["convert", "--", "--", "out.txt"], "--",
             "No such file or directory"),
            ("a file that may not be read", ["check", "story.txt"], "story.txt",
             "Permission denied"),
            ("--plain before -- still an option", ["check", "--plain", "--", "story.txt"],
             "story.txt", "Permission denied"),
        ]
        for what, args, name, reason in cases:
            with self.subTest(what):
                done = subprocess.run([tool] + args, cwd=folder, capture_output=True, text=True,
                                      preexec_fn=as_nobody)
                example_name, words = reasons[reason]
                self.assertEqual((done.returncode, done.stdout, done.stderr),
                                 (1, "", "kestomar-text: cannot read %s: %s\n" % (name, words)))
        self.assertFalse(os.path.exists(os.path.join(folder, "TEXT")))


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0]] + [a for a in sys.argv[1:] if a.startswith("-")])
