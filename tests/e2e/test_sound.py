"""The speaker in a real pseudo-terminal: the intro's two tunes as the sound
card gets them, and the intro's timing with a card that plays nothing, with
the speaker switched off and on a machine without a sound card.

SDL's disk driver writes what the card would play to a file: one channel of
16-bit samples at 48 kHz, as the speaker asks for. The driver keeps its own
pace (it sleeps after each buffer, so it runs a few per cent off the clock,
and more under load), so a tone's length is not its count of samples: the
test watches the file grow while the game runs and reads the wall-clock
time of every sample off that growth.
"""

import array
import os
import sys
import time
import unittest

import harness
from harness import Terminal

RATE = 48000
FULL_SCALE = 32767

OPENING = [(262, 400), (330, 800)]
CLOSING = [(262, 200), (330, 200), (392, 400), (349, 200), (330, 200), (262, 400)]


def Folder():
    """A working directory with the six screen files and one passage."""
    return harness.game_folder({"dogs.txt": ("dogs", "[]בלכ", "^^^")})


# --------------------------------------------------------------- the samples


def half_waves(samples):
    """Runs of one sign as (sign, first sample, length); zeros are sign 0."""
    runs = []
    sign, start = None, 0
    for i, value in enumerate(samples):
        s = (value > 0) - (value < 0)
        if s != sign:
            if sign is not None:
                runs.append((sign, start, i - start))
            sign, start = s, i
    if sign is not None:
        runs.append((sign, start, len(samples) - start))
    return runs


def tones_of(samples):
    """The tones in order, as dicts of hz, start and end (samples). A tone
    ends at silence or where the half waves change length: a new pitch. The
    half wave under way at a change of pitch goes with the tone it is
    nearest to, or with neither."""
    tones, current = [], []

    def close():
        if len(current) >= 4:
            count = len(current)
            start = current[0][1]
            end = current[-1][1] + current[-1][2]
            tones.append({"hz": RATE * count / (2.0 * (end - start)), "start": start, "end": end})
        current.clear()

    runs = half_waves(samples)
    for i, run in enumerate(runs):
        if run[0] == 0:
            close()
            continue
        if current:
            # Within a tone the half waves differ by a sample at most (the
            # wave's length is seldom a whole number of samples); the notes
            # of the tunes lie at least four samples apart.
            previous = current[-1][2]
            # A half wave cut short by the fade into silence still belongs
            # to its tone.
            fading = run[2] < previous and (i + 1 == len(runs) or runs[i + 1][0] == 0)
            if abs(run[2] - previous) > 1.5 and not fading:
                close()
        current.append(run)
    close()
    return tones


class WallClock:
    """Sample positions to wall-clock times, from (time, file size) seen
    while the file grew. The driver writes through a buffer of its own, so
    the file grows in steps; times between two steps are interpolated."""

    def __init__(self, seen):
        self.points = []
        for at, size in seen:
            if size >= 0 and (not self.points or size > self.points[-1][0]):
                self.points.append((size, at))
        if len(self.points) < 3:
            raise AssertionError("the sound file hardly grew: %r" % seen)

    def at(self, sample):
        offset = sample * 2
        points = self.points
        for (s0, t0), (s1, t1) in zip(points, points[1:]):
            if offset <= s1:
                return t0 + (t1 - t0) * (offset - s0) / (s1 - s0)
        # Past the last step: at the card's own rate.
        s0, t0 = points[-1]
        return t0 + (offset - s0) / (2.0 * RATE)


# --------------------------------------------------------------- running the game


class Run:
    """The game in a pseudo-terminal with the output's arrival times."""

    def __init__(self, folder, env):
        self.started = time.monotonic()
        env = {"KESTOMAR_SOUND": None, **env}  # the speaker on unless the case turns it off
        self.t = Terminal([harness.program("kestomar"), "-DTEXT"], cwd=folder.path, env=env)
        self.chunks = []  # (time since the start, output length after it)
        self.seen_screen3 = None
        self.after_screen3 = None

    def step(self, wait=0.002):
        before = len(self.t.output)
        self.t.pump(wait)
        now = time.monotonic() - self.started
        if len(self.t.output) > before:
            self.chunks.append((now, len(self.t.output)))
            if self.seen_screen3 is None and "screen 3" in self.t.text():
                self.seen_screen3 = now
            elif self.seen_screen3 is not None and self.after_screen3 is None and \
                    now > self.seen_screen3 + 0.3:
                self.after_screen3 = now
        return now

    def frames_begin(self):
        """When the first output after the opening tune's quiet came."""
        for (a, _), (b, _) in zip(self.chunks, self.chunks[1:]):
            if b - a > 0.8:
                return b
        raise AssertionError("no quiet stretch for the opening tune: %r\n%s"
                             % (self.chunks[:10], self.t.dump()))


def strays(run):
    """Lines of the sound libraries' complaints that reached the terminal."""
    out = bytes(run.t.output)
    found = []
    for word in (b"ALSA", b"SDL", b"CRITICAL", b"PulseAudio", b"pipewire"):
        at = out.find(word)
        if at >= 0:
            found.append(out[at:out.find(b"\n", at)][:100])
    return found


def kill(run):
    run.t.close()


class IntroTunes(unittest.TestCase):
    def setUp(self):
        self.folder = Folder()
        self.addCleanup(self.folder.remove)

    def test_the_card_gets_both_tunes_at_their_pitches_and_lengths_with_silence_after(self):
        sound_file = os.path.join(self.folder.path, "card.raw")
        run = Run(self.folder, {"SDL_AUDIODRIVER": "disk", "SDL_DISKAUDIOFILE": sound_file})
        self.addCleanup(kill, run)
        seen = []
        deadline = time.monotonic() + 15
        quiet_since = None
        while time.monotonic() < deadline:
            now = run.step(0.001)
            try:
                size = os.stat(sound_file).st_size
            except FileNotFoundError:
                size = -1
            if not seen or size != seen[-1][1]:
                seen.append((now, size))
                quiet_since = now
            # The card is given back two seconds after the last tone, and the
            # file stops growing.
            if run.seen_screen3 is not None and size > 0 and now - quiet_since > 0.5:
                break
        else:
            self.fail("the sound file never stopped growing: %r" % seen[-5:])
        self.assertIsNotNone(run.seen_screen3, run.t.dump())
        frames_at = run.frames_begin()
        # Nothing but the game's own screen reached the terminal.
        self.assertEqual(strays(run), [])

        samples = array.array("h")
        with open(sound_file, "rb") as f:
            samples.frombytes(f.read())
        if sys.byteorder != "little":
            samples.byteswap()
        clock = WallClock(seen)
        tones = tones_of(samples)
        summary = ["%.1f Hz from %.3f s for %.0f ms" % (
            t["hz"], clock.at(t["start"]), (clock.at(t["end"]) - clock.at(t["start"])) * 1000)
            for t in tones]
        self.assertEqual(len(tones), len(OPENING) + len(CLOSING), "\n".join(summary))

        for tone, (hz, ms) in zip(tones, OPENING + CLOSING):
            heard = (clock.at(tone["end"]) - clock.at(tone["start"])) * 1000
            with self.subTest(hz=hz, ms=ms):
                self.assertLess(abs(tone["hz"] - hz), 0.02 * hz, "\n".join(summary))
                self.assertLess(abs(heard - ms), 0.10 * ms, "\n".join(summary))

        # Between the tones only silence, but for the half wave a change of
        # pitch cuts short; after the closing tune silence to the end, a
        # second of it at least.
        for before, after in zip(tones, tones[1:]):
            between = samples[before["end"]:after["start"]]
            self.assertLessEqual(
                sum(1 for v in between if v != 0), RATE // (2 * 262) + 1,
                "sound between the tones at %d..%d: %r" % (
                    before["end"], after["start"],
                    half_waves(samples[before["end"] - 200:after["start"] + 200])))
        self.assertEqual(sum(1 for v in samples[:tones[0]["start"]] if v != 0), 0)
        last = tones[-1]["end"]
        self.assertEqual(sum(1 for v in samples[last:] if v != 0), 0, "sound after the closing tune")
        self.assertGreater(len(samples) - last, RATE, "too little silence after the closing tune")

        # The opening tune ends as the frames begin; the closing one begins
        # as screen file 3 is shown.
        self.assertLess(abs(clock.at(tones[1]["end"]) - frames_at), 0.04, "\n".join(summary))
        self.assertLess(abs(clock.at(tones[2]["start"]) - run.seen_screen3), 0.04,
                        "\n".join(summary))

        # A moderate level, faded in and out: the first sample after silence
        # and the last before it are far below the tone's height.
        peak = max(abs(v) for v in samples)
        self.assertGreater(peak, FULL_SCALE // 20)
        self.assertLess(peak, FULL_SCALE // 3)
        for edge in (tones[0]["start"], last - 1):
            self.assertLess(abs(samples[edge]), peak // 10, "a click at sample %d" % edge)
        self.assertEqual(abs(samples[tones[0]["start"] + RATE // 50]), peak)


class EndingDuringATune(unittest.TestCase):
    def setUp(self):
        self.folder = Folder()
        self.addCleanup(self.folder.remove)

    def test_the_break_key_mid_tone_fades_the_tone_out_and_gives_everything_back(self):
        sound_file = os.path.join(self.folder.path, "card.raw")
        run = Run(self.folder, {"SDL_AUDIODRIVER": "disk", "SDL_DISKAUDIOFILE": sound_file})
        self.addCleanup(kill, run)
        # Into the opening tune's first tone, the card playing.
        while not os.path.exists(sound_file) or os.stat(sound_file).st_size < 8192:
            run.step(0.005)
            self.assertLess(time.monotonic() - run.started, 5, "the card never played")
        run.t.key("CtrlC")
        self.assertEqual(run.t.wait_exit(timeout=3), 255)
        self.assertTrue(run.t.restored(), run.t.problems())
        self.assertIn("^C", run.t.text())
        # The card's last buffers come after the game has ended.
        size, since = -1, time.monotonic()
        while time.monotonic() - since < 0.3:
            time.sleep(0.01)
            if os.stat(sound_file).st_size != size:
                size, since = os.stat(sound_file).st_size, time.monotonic()
            self.assertLess(time.monotonic() - run.started, 10, "the card was never given back")

        samples = array.array("h")
        with open(sound_file, "rb") as f:
            samples.frombytes(f.read())
        sounding = [i for i, v in enumerate(samples) if v != 0]
        self.assertTrue(sounding)
        peak = max(abs(v) for v in samples)
        # The tone was cut by the end of the program, yet it fades: the last
        # samples before silence are far below its height.
        self.assertLess(abs(samples[sounding[-1]]), peak // 10)
        self.assertGreater(len(samples), sounding[-1] + 1, "no silence after the tone")


class IntroTiming(unittest.TestCase):
    """The tunes last as long with or without a sound card."""

    def setUp(self):
        self.folder = Folder()
        self.addCleanup(self.folder.remove)

    def test_a_card_that_plays_nothing_no_card_and_sound_off_keep_the_intro_s_timing(self):
        # ALSA with an empty configuration knows no device and complains
        # about it on standard error, as on a machine without a sound card.
        empty = os.path.join(self.folder.path, "alsa.conf")
        with open(empty, "w"):
            pass
        settings = {
            "a card that plays nothing": {"SDL_AUDIODRIVER": "dummy"},
            "no sound card": {"SDL_AUDIODRIVER": "alsa", "ALSA_CONFIG_PATH": empty},
            "KESTOMAR_SOUND=off": {"KESTOMAR_SOUND": "off", "SDL_AUDIODRIVER": "dummy"},
        }
        runs = {}
        for name, env in settings.items():
            runs[name] = Run(self.folder, env)
            self.addCleanup(kill, runs[name])
        # All three side by side: the same load on each. Once screen file 3
        # shows, a key every 20 ms: the intro drops the keys typed while its
        # closing tune plays, and the first one after it ends the wait that
        # follows, within 50 ms.
        deadline = time.monotonic() + 30
        last_key = {name: 0.0 for name in runs}
        while time.monotonic() < deadline and any(r.after_screen3 is None for r in runs.values()):
            for name, run in runs.items():
                now = run.step(0.001)
                if run.seen_screen3 is not None and run.after_screen3 is None and \
                        now - last_key[name] > 0.02:
                    run.t.send(b" ")
                    last_key[name] = now
        figures = {}
        for name, run in runs.items():
            self.assertIsNotNone(run.after_screen3, "%s:\n%s" % (name, run.t.dump()))
            opening = run.frames_begin() - run.chunks[0][0]
            closing = run.after_screen3 - run.seen_screen3
            figures[name] = (opening, closing)
            self.assertEqual(strays(run), [], name)
        report = "\n".join("%s: opening %.3f s, closing %.3f s" % (n, o, c)
                           for n, (o, c) in figures.items())
        opening_tune = sum(ms for _, ms in OPENING) / 1000.0
        closing_tune = sum(ms for _, ms in CLOSING) / 1000.0
        for name, (opening, closing) in figures.items():
            with self.subTest(name):
                self.assertGreaterEqual(opening, opening_tune - 0.01, report)
                self.assertLess(opening, opening_tune + 0.15, report)
                self.assertGreaterEqual(closing, closing_tune - 0.01, report)
                self.assertLess(closing, closing_tune + 0.15, report)
        for phase in (0, 1):
            values = [f[phase] for f in figures.values()]
            self.assertLess(max(values) - min(values), 0.1, report)

        # And each game goes on to the menu and ends as it should.
        for name, run in runs.items():
            with self.subTest(name):
                # The last key of the intro's loop ended its wait, or the
                # instructions after it.
                if run.t.wait_one_of("instructions", "menu") == "instructions":
                    run.t.send(b" ")
                    run.t.wait_screen("menu")
                self.assertIn("dogs", run.t.grid_line(3))
                run.t.key("Esc")
                self.assertEqual(run.t.wait_exit(), 0)
                self.assertTrue(run.t.restored(), run.t.problems())
                self.assertEqual(strays(run), [])


if __name__ == "__main__":
    harness.main()
