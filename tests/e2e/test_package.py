"""Installed use: the Debian package made with cpack from the build and
unpacked into a temporary root, and cmake --install into a temporary
prefix. Each installed game is played from an unrelated working directory,
so that it finds its own screen files and passages."""

import glob
import gzip
import os
import re
import shutil
import struct
import subprocess
import tempfile
import unittest

import harness
from harness import Terminal

FAREWELL = "תוארתהלו םולש"


def needed(tool):
    """The path of a packaging tool; a missing one skips the test, except
    in CI, where it is a fault of the set-up."""
    path = shutil.which(tool)
    if path is None:
        if os.environ.get("CI") == "true":
            raise AssertionError("%s is not installed (scripts/install-packages.sh)" % tool)
        raise unittest.SkipTest("%s is not installed" % tool)
    return path


def project_version(build):
    with open(os.path.join(build, "CMakeCache.txt"), encoding="utf-8") as cache:
        for line in cache:
            if line.startswith("CMAKE_PROJECT_VERSION:"):
                return line.split("=", 1)[1].strip()
    raise AssertionError("the build knows no project version")


def play_to_the_menu_and_out(test, game, passages):
    """Starts game from an empty folder, checks the menu lists the first of
    the installed passages, and leaves through the goodbye screen."""
    names = sorted(os.listdir(passages), key=os.fsencode)
    with open(os.path.join(passages, names[0]), "rb") as f:
        first_title = f.readline().rstrip(b"\r\n").decode("cp862").strip()
    elsewhere = tempfile.mkdtemp(prefix="kestomar-elsewhere-")
    test.addCleanup(shutil.rmtree, elsewhere, True)
    with Terminal([game], cwd=elsewhere) as t:
        harness.to_menu(t, timeout=60)
        # The installed passages are on the menu, in the order of their names.
        test.assertEqual(t.grid_line(3)[1:39].strip(), first_title[-37:].strip())
        t.key("Esc")
        test.assertEqual(t.wait_exit(), 0)
        test.assertIn(FAREWELL, t.text())
        test.assertTrue(t.restored(), t.problems())


class Package(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.build = harness.binary_dir()
        cpack = needed("cpack")
        dpkg_deb = needed("dpkg-deb")
        needed("dpkg-shlibdeps")
        needed("file")  # cpack reads with it which files are programs
        cls.work = tempfile.mkdtemp(prefix="kestomar-package-")
        out = os.path.join(cls.work, "out")
        made = subprocess.run([cpack, "-G", "DEB", "--config",
                               os.path.join(cls.build, "CPackConfig.cmake"), "-B", out],
                              cwd=cls.work, capture_output=True, text=True)
        if made.returncode != 0:
            shutil.rmtree(cls.work, ignore_errors=True)
            raise AssertionError("cpack failed:\n" + made.stdout + made.stderr)
        cls.debs = glob.glob(os.path.join(out, "*.deb"))
        cls.root = os.path.join(cls.work, "root")
        for deb in cls.debs:
            subprocess.run([dpkg_deb, "-x", deb, cls.root], check=True)
        cls.dpkg_deb = dpkg_deb

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.work, ignore_errors=True)

    def unpacked(self, *parts):
        return os.path.join(self.root, "usr", *parts)

    def test_one_package_named_by_version_and_architecture(self):
        arch = subprocess.run(["dpkg", "--print-architecture"], capture_output=True, text=True,
                              check=True).stdout.strip()
        version = project_version(self.build)
        self.assertEqual([os.path.basename(d) for d in self.debs],
                         ["kestomar_%s_%s.deb" % (version, arch)])
        fields = subprocess.run([self.dpkg_deb, "-f", self.debs[0], "Version", "Depends"],
                                capture_output=True, text=True, check=True).stdout
        self.assertIn("Version: %s\n" % version, fields)
        # The dependencies come from the libraries the programs link.
        depends = re.search(r"^Depends: (.*)$", fields, re.M)
        self.assertIsNotNone(depends, fields)
        names = [d.split()[0] for d in depends.group(1).split(", ")]
        for library in ("libc6", "libncursesw6", "libfribidi0", "libstdc++6"):
            self.assertIn(library, names)

    def test_files_where_the_system_looks_for_them(self):
        # The game with the games, the authors' tool on every PATH (root's has
        # no /usr/games), and nothing else in either folder.
        self.assertEqual(sorted(os.listdir(self.unpacked("games"))), ["kestomar"])
        self.assertEqual(sorted(os.listdir(self.unpacked("bin"))), ["kestomar-text"])
        for path in (("games", "kestomar"), ("bin", "kestomar-text")):
            self.assertTrue(os.access(self.unpacked(*path), os.X_OK), path)
        data = self.unpacked("share", "kestomar")
        for n in range(1, 7):
            for name in ("scr%d" % n, "scr%d.e" % n):
                self.assertTrue(os.path.isfile(os.path.join(data, name)), name)
        self.assertTrue(os.listdir(os.path.join(data, "TEXT")))
        docs = self.unpacked("share", "doc", "kestomar")
        for doc in ("README.md", "docs/authoring.md", "docs/authoring.he.md", "tools/README.md",
                    "copyright", "changelog.gz"):
            self.assertTrue(os.path.isfile(os.path.join(docs, doc)), doc)
        # The developers' documents stay out of the package.
        for doc in ("performance.md", "reliability.md", "web.md"):
            for folder in ("", "docs"):
                self.assertFalse(os.path.exists(os.path.join(docs, folder, doc)), doc)
        # The manual pages, compressed, read without a complaint from the formatter.
        pages = [self.unpacked("share", "man", "man6", "kestomar.6.gz"),
                 self.unpacked("share", "man", "man1", "kestomar-text.1.gz")]
        groff = shutil.which("groff")
        for page in pages:
            self.assertTrue(os.path.isfile(page), page)
            if groff:
                with gzip.open(page) as text:
                    source = text.read()
                shown = subprocess.run([groff, "-man", "-ww", "-z"], input=source,
                                       capture_output=True)
                self.assertEqual((shown.returncode, shown.stderr), (0, b""), page)

    def test_lintian_finds_no_error_and_no_warning(self):
        lintian = needed("lintian")
        checked = subprocess.run([lintian, "--pedantic", "--fail-on", "error,warning",
                                  self.debs[0]], capture_output=True, text=True)
        complaints = [line for line in checked.stdout.splitlines()
                      if line.startswith(("E:", "W:"))]
        self.assertEqual((checked.returncode, complaints), (0, []),
                         checked.stdout + checked.stderr)

    def test_game_started_from_elsewhere_plays_to_the_menu_and_says_goodbye(self):
        play_to_the_menu_and_out(self, self.unpacked("games", "kestomar"),
                                 self.unpacked("share", "kestomar", "TEXT"))

    def test_menu_entry_opens_the_game_in_a_terminal_with_its_icon(self):
        validate = needed("desktop-file-validate")
        entry = self.unpacked("share", "applications", "kestomar.desktop")
        checked = subprocess.run([validate, entry], capture_output=True, text=True)
        # Hints are advice (an entry in two main categories shows in both).
        complaints = [line for line in (checked.stdout + checked.stderr).splitlines()
                      if "error:" in line or "warning:" in line]
        self.assertEqual((checked.returncode, complaints), (0, []), checked.stdout)
        with open(entry, encoding="utf-8") as f:
            fields = dict(line.rstrip("\n").split("=", 1) for line in f if "=" in line)
        self.assertEqual(fields["Exec"], "kestomar")
        self.assertEqual(fields["Terminal"], "true")
        self.assertEqual(fields["Categories"], "Game;Education;")
        self.assertTrue(re.search("[\u05d0-\u05ea]", fields["Name[he]"]), fields["Name[he]"])
        # The icon the entry names, at each size of the theme, a PNG of that size.
        for size in (16, 22, 24, 32, 48, 64, 128, 256):
            icon = self.unpacked("share", "icons", "hicolor", "%dx%d" % (size, size), "apps",
                                 fields["Icon"] + ".png")
            with open(icon, "rb") as f:
                head = f.read(24)
            self.assertEqual(head[:8], b"\x89PNG\r\n\x1a\n", icon)
            self.assertEqual(struct.unpack(">II", head[16:24]), (size, size), icon)

    def test_every_path_the_installed_guides_name_is_there(self):
        docs = self.unpacked("share", "doc", "kestomar")
        for guide in ("docs/authoring.md", "docs/authoring.he.md"):
            with open(os.path.join(docs, guide), encoding="utf-8") as f:
                text = f.read()
            links = re.findall(r"\]\(([^)#\s]+)\)", text)
            named = re.findall(r"\b((?:docs|tools)/[\w./-]+\w)", text)
            self.assertTrue(links and named, guide)
            for link in links:
                if "://" in link:
                    continue
                target = os.path.join(docs, os.path.dirname(guide), link)
                self.assertTrue(os.path.exists(target), "%s links to %s" % (guide, link))
            # The commands of the guide run from the documents' folder.
            for path in named:
                self.assertTrue(os.path.exists(os.path.join(docs, path)),
                                "%s names %s" % (guide, path))

    def test_unpacked_tool_accepts_the_unpacked_passages(self):
        folder = self.unpacked("share", "kestomar", "TEXT")
        files = sorted(os.path.join(folder, f) for f in os.listdir(folder))
        checked = subprocess.run([self.unpacked("bin", "kestomar-text"), "check"] + files,
                                 capture_output=True, text=True, cwd=self.work)
        self.assertEqual(checked.returncode, 0, checked.stdout + checked.stderr)
        summaries = [line for line in checked.stdout.splitlines() if "words to find" in line
                     or "word to find" in line]
        self.assertEqual(len(summaries), len(files), checked.stdout)


class Install(unittest.TestCase):
    def test_installed_game_plays_from_elsewhere(self):
        cmake = needed("cmake")
        prefix = tempfile.mkdtemp(prefix="kestomar-prefix-")
        self.addCleanup(shutil.rmtree, prefix, True)
        done = subprocess.run([cmake, "--install", harness.binary_dir(), "--prefix", prefix],
                              capture_output=True, text=True)
        self.assertEqual(done.returncode, 0, done.stdout + done.stderr)
        for page in ("share/man/man6/kestomar.6.gz", "share/man/man1/kestomar-text.1.gz",
                     "share/doc/kestomar/docs/authoring.md", "bin/kestomar-text",
                     "share/applications/kestomar.desktop",
                     "share/icons/hicolor/48x48/apps/kestomar.png"):
            self.assertTrue(os.path.isfile(os.path.join(prefix, page)), page)
        play_to_the_menu_and_out(self, os.path.join(prefix, "games", "kestomar"),
                                 os.path.join(prefix, "share", "kestomar", "TEXT"))


if __name__ == "__main__":
    harness.main()
