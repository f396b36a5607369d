// The keys of real terminals as the game reads them: what each terminal
// family sends for a key, and the PC key bytes that come out.
#include "console/keys.h"
#include "terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kestomar {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Everything the decoder gives for input that arrived at one moment, once
// the Esc wait is long over.
Bytes decode(std::string_view input) {
    KeyDecoder decoder;
    // The decoder keeps no clock of its own: the caller passes the time in with each call. The
    // whole input carries one time stamp, so no wait runs out in the middle of it.
    decoder.feed(input, 1000);
    // Without this step a trailing lone Esc would still be held back as the possible start of a
    // sequence and would be missing from the result.
    decoder.expire(1000 + 10 * escapeWaitMs);
    Bytes out;
    while (decoder.keyWaiting())
        out.push_back(decoder.nextKeyByte());
    return out;
}

// An extended key comes out as two bytes, the prefix and then the scan code, so a reader must call
// nextKeyByte() twice for it.
Bytes ext(std::uint8_t scan) {
    return {keyExtended, scan};
}

struct KeyCase {
    const char* what;
    // A std::string and not a C string, because one case feeds a NUL byte, where a C string would
    // end.
    std::string input;
    Bytes expected;
};

void checkAll(const std::vector<KeyCase>& cases) {
    // Each case gets a fresh decoder through decode(), so a sequence left half read cannot spill
    // into the next case. EXPECT lets the remaining cases run after a failure.
    for (const KeyCase& c : cases)
        EXPECT_EQ(decode(c.input), c.expected) << c.what;
}

// The last input is written as two adjacent literals because a hex escape takes in every hex digit
// after it: "\x1cb" would be one escape, not 0x1c and then 'b'.
TEST(KeyDecoder, PlainKeysArriveAsThePcTypesThem) {
    checkAll({
        {"letters and digits", "aZ7", {'a', 'Z', '7'}},
        {"blank and punctuation", " ;,./`'~", {' ', ';', ',', '.', '/', '`', '\'', '~'}},
        {"Enter as CR", "\r", {keyEnter}},
        {"Enter as LF", "\n", {keyEnter}},
        {"Backspace as DEL", "\x7f", {keyBackspace}},
        {"Backspace as BS", "\b", {keyBackspace}},
        {"Tab", "\t", {keyTab}},
        {"Ctrl-C is the break key", "\x03", {keyBreak}},
        {"Ctrl-Space (NUL) would fake an extended key: dropped", std::string(1, '\0') + "a", {'a'}},
        {"other control keys: dropped",
         "\x01\x1a\x1c"
         "b",
         {'b'}},
    });
}

// The 27 letters lie in the same order in Unicode and in CP862, so the byte is the code point less
// 0x5D0 plus 0x80: U+05DA gives 0x8A. The trailing 'x' in the dropped cases shows that decoding
// picks up again at the right byte. The overlong forms carry real values in too many bytes: E0 97
// 90 holds 0x17 and 0x10, which is 0x5D0, alef, and E0 82 B0 holds 0xB0, the eight-bit form of
// Alt+0. They must be refused by their length, not by their value.
TEST(KeyDecoder, HebrewLettersArriveAsTheirCp862Bytes) {
    checkAll({
        {"alef", "\u05D0", {0x80}},
        {"final kaf, a final form in the middle", "\u05DA", {0x8A}},
        {"tav", "\u05EA", {0x9A}},
        {"a word, in typing order", "\u05E9\u05DC\u05D5\u05DD", {0x99, 0x8C, 0x85, 0x8D}},
        {"mixed with Latin", "a\u05D1b", {'a', 0x81, 'b'}},
        {"a Hebrew point has no key", "\u05B0x", {'x'}},
        {"Latin accents have no key", "\u00E9\u20ACx", {'x'}},
        {"a four-byte character has no key", "\U0001F600x", {'x'}},
        {"a stray continuation byte is dropped", "\x90x", {'x'}},
        {"a cut character is dropped, the next key kept", "\xD7x", {'x'}},
        {"an impossible lead byte is dropped", "\xC0\xFFx", {'x'}},
        // alef in three and four bytes, and a surrogate: no character, so no key
        {"an overlong alef has no key", "\xE0\x97\x90x", {'x'}},
        {"an overlong alef in four bytes has no key", "\xF0\x80\x97\x90x", {'x'}},
        {"an overlong Alt digit has no key", "\xE0\x82\xB0x", {'x'}},
        {"a surrogate has no key", "\xED\xA0\x80x", {'x'}},
    });
}

// The CSI numbers have gaps (15, then 17 to 21, then 23 and 24), so the key cannot be worked out
// by a single subtraction. Modifiers are read and thrown away: Ctrl+F10 gives the same two bytes
// as F10.
TEST(KeyDecoder, FunctionKeysOfEachTerminalFamily) {
    checkAll({
        // xterm, VTE, tmux, screen: F1..F4 as SS3, F5.. as CSI n ~
        {"F1 SS3", "\x1bOP", ext(scanF1)},
        {"F2 SS3", "\x1bOQ", ext(scanF2)},
        {"F3 SS3", "\x1bOR", ext(scanF3)},
        {"F4 SS3", "\x1bOS", ext(scanF4)},
        {"F5", "\x1b[15~", ext(scanF5)},
        {"F6", "\x1b[17~", ext(scanF6)},
        {"F7", "\x1b[18~", ext(scanF7)},
        {"F8", "\x1b[19~", ext(scanF8)},
        {"F9", "\x1b[20~", ext(scanF9)},
        {"F10", "\x1b[21~", ext(scanF10)},
        {"F11", "\x1b[23~", ext(scanF11)},
        {"F12", "\x1b[24~", ext(scanF12)},
        // xterm with modifiers
        {"Shift+F1 xterm", "\x1b[1;2P", ext(scanF1)},
        {"Ctrl+F4 xterm", "\x1b[1;5S", ext(scanF4)},
        {"Ctrl+F10 xterm", "\x1b[21;5~", ext(scanF10)},
        {"Shift+F1 old xterm SS3", "\x1bO2P", ext(scanF1)},
        // rxvt: F1..F4 as CSI 11~..14~, Ctrl "^", Shift "$", both "@"
        {"F1 rxvt", "\x1b[11~", ext(scanF1)},
        {"F4 rxvt", "\x1b[14~", ext(scanF4)},
        {"Ctrl+F2 rxvt", "\x1b[12^", ext(scanF2)},
        {"Shift+F11 rxvt", "\x1b[23$", ext(scanF11)},
        {"Ctrl+Shift+F12 rxvt", "\x1b[24@", ext(scanF12)},
        // the Linux console: F1..F5 as CSI [ A..E
        {"F1 Linux", "\x1b[[A", ext(scanF1)},
        {"F2 Linux", "\x1b[[B", ext(scanF2)},
        {"F5 Linux", "\x1b[[E", ext(scanF5)},
    });
}

// Modifiers are lost here too, whether they come as a parameter, a lower-case final letter or an
// extra Esc in front. The application keypad sends the plain character plus 0x40 after SS3: 'q' is
// 0x71, which gives 0x31, '1', and 'M' is 0x4D, which gives 0x0D, CR.
TEST(KeyDecoder, CursorKeysInNormalAndApplicationMode) {
    checkAll({
        {"Up normal", "\x1b[A", ext(scanUp)},
        {"Down normal", "\x1b[B", ext(scanDown)},
        {"Right normal", "\x1b[C", ext(scanRight)},
        {"Left normal", "\x1b[D", ext(scanLeft)},
        {"Up application", "\x1bOA", ext(scanUp)},
        {"Down application", "\x1bOB", ext(scanDown)},
        {"Right application", "\x1bOC", ext(scanRight)},
        {"Left application", "\x1bOD", ext(scanLeft)},
        {"Home normal", "\x1b[H", ext(scanHome)},
        {"End normal", "\x1b[F", ext(scanEnd)},
        {"Home application", "\x1bOH", ext(scanHome)},
        {"End application", "\x1bOF", ext(scanEnd)},
        {"Ctrl+Up xterm", "\x1b[1;5A", ext(scanUp)},
        {"Shift+Alt+Left xterm", "\x1b[1;4D", ext(scanLeft)},
        {"Shift+Down rxvt", "\x1b[b", ext(scanDown)},
        {"Ctrl+Right rxvt", "\x1bOc", ext(scanRight)},
        {"Alt+Up rxvt (Esc in front)", "\x1b\x1b[A", ext(scanUp)},
        {"Home tmux/screen/Linux", "\x1b[1~", ext(scanHome)},
        {"End tmux/screen/Linux", "\x1b[4~", ext(scanEnd)},
        {"Home rxvt", "\x1b[7~", ext(scanHome)},
        {"End rxvt", "\x1b[8~", ext(scanEnd)},
        {"Insert", "\x1b[2~", ext(scanInsert)},
        {"Delete", "\x1b[3~", ext(scanDelete)},
        {"PgUp", "\x1b[5~", ext(scanPgUp)},
        {"PgDn", "\x1b[6~", ext(scanPgDn)},
        {"Ctrl+PgDn xterm", "\x1b[6;5~", ext(scanPgDn)},
        {"keypad digit, application keypad", "\x1bOq", {'1'}},
        {"keypad Enter, application keypad", "\x1bOM", {keyEnter}},
    });
}

// The digit 1 is 0x31; with the eighth bit set it is 0xB1, which arrives as the UTF-8 form of
// U+00B1. Alt with a letter swallows the Esc together with the letter, so no Esc key reaches the
// game. The literals are split because "\x1b1" would be read as one hex escape.
TEST(KeyDecoder, AltDigitsStandForTheFunctionKeys) {
    checkAll({
        {"Alt+1 is F1",
         "\x1b"
         "1",
         ext(scanF1)},
        {"Alt+2 is F2",
         "\x1b"
         "2",
         ext(scanF2)},
        {"Alt+9 is F9",
         "\x1b"
         "9",
         ext(scanF9)},
        {"Alt+0 is F10",
         "\x1b"
         "0",
         ext(scanF10)},
        {"Alt+1 as xterm's eight-bit meta", "\u00B1", ext(scanF1)},
        {"Alt+9 as xterm's eight-bit meta", "\u00B9", ext(scanF9)},
        {"Alt+0 as xterm's eight-bit meta", "\u00B0", ext(scanF10)},
        {"Alt+letter has no key", "\x1bxa", {'a'}},
        {"Alt+Hebrew letter has no key", "\x1b\u05D0a", {'a'}},
    });
}

// The plain character after most sequences proves that the sequence was eaten to its final byte
// and no further. A sequence that is cut short loses only its own bytes: the Esc or the letter
// that cut it is still decoded from its start.
TEST(KeyDecoder, UnknownSequencesAreDroppedWhole) {
    checkAll({
        {"Shift+Tab", "\x1b[Za", {'a'}},
        {"keypad centre", "\x1b[Ea", {'a'}},
        {"unknown number", "\x1b[99~a", {'a'}},
        {"F13 and up", "\x1b[25~\x1b[34~a", {'a'}},
        {"a cursor report is not F3", "\x1b[24;80Ra", {'a'}},
        {"device attributes answer", "\x1b[?62;22ca", {'a'}},
        {"focus in", "\x1b[Ia", {'a'}},
        {"pasted-text marks", "\x1b[200~x\x1b[201~", {'x'}},
        {"an over-long sequence", "\x1b[" + std::string(100, '1') + "~a", {'a'}},
        {"a sequence cut by a new one", "\x1b[1\x1b[A", ext(scanUp)},
        {"a sequence cut by a Hebrew letter", "\x1b[1\u05D0", {0x80}},
    });
}

TEST(KeyDecoder, BreakKeyCutsThroughAHalfReadSequence) {
    KeyDecoder decoder;
    // An unfinished sequence is pending here, so Ctrl-C arrives where a parameter or a final byte
    // would be expected.
    decoder.feed("\x1b[1", 0);
    EXPECT_FALSE(decoder.breakSeen());
    decoder.feed("\x03", 1);
    EXPECT_TRUE(decoder.breakSeen());
    ASSERT_TRUE(decoder.keyWaiting());
    EXPECT_EQ(decoder.nextKeyByte(), keyBreak);
    EXPECT_FALSE(decoder.keyWaiting());
    // No deadline is left, so the half-read sequence is gone and not merely put aside.
    EXPECT_FALSE(decoder.deadline());
}

// A request travels beside the key queue: the 'a' and 'b' around Ctrl-Z come out as usual and the
// control byte itself leaves no key. Only one request is held, so a later one replaces an earlier
// one.
TEST(KeyDecoder, CtrlZAndCtrlLAreRequestsToTheTerminalNotKeys) {
    struct Case {
        const char* what;
        std::string input;
        KeyDecoder::Request request;
        Bytes keys;
    };
    using R = KeyDecoder::Request;
    const Case cases[] = {
        {"Ctrl-Z stops the program",
         "a\x1a"
         "b",
         R::suspend,
         {'a', 'b'}},
        {"Ctrl-L draws the screen again", "\x0c", R::redraw, {}},
        {"the last of two counts", "\x1a\x0c", R::redraw, {}},
        {"other control keys ask nothing", "\x01\x1c", R::none, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KeyDecoder decoder;
        // No expire() is needed before the keys are read, since no input here holds an Esc that
        // could keep a key back.
        decoder.feed(c.input, 0);
        EXPECT_EQ(decoder.takeRequest(), c.request);
        // Told once.
        EXPECT_EQ(decoder.takeRequest(), R::none);
        Bytes keys;
        while (decoder.keyWaiting())
            keys.push_back(decoder.nextKeyByte());
        EXPECT_EQ(keys, c.keys);
    }
}

// --- the Esc key and the time between bytes

TEST(KeyDecoder, LoneEscIsTheEscKeyOnceTheWaitIsOver) {
    KeyDecoder decoder;
    // The byte that goes in is the same one that comes out at the end; the clock alone decides
    // when it counts as a key.
    decoder.feed(keyEscape, 100);
    EXPECT_FALSE(decoder.keyWaiting()) << "a sequence may still follow";
    ASSERT_TRUE(decoder.deadline());
    // The deadline is a point on the caller's clock, not a length of time left.
    EXPECT_EQ(*decoder.deadline(), 100 + escapeWaitMs);
    // The limit is exact: one millisecond before the deadline nothing happens, and at the deadline
    // itself the Esc is released.
    decoder.expire(100 + escapeWaitMs - 1);
    EXPECT_FALSE(decoder.keyWaiting());
    decoder.expire(100 + escapeWaitMs);
    ASSERT_TRUE(decoder.keyWaiting());
    EXPECT_EQ(decoder.nextKeyByte(), keyEscape);
    EXPECT_FALSE(decoder.keyWaiting());
    EXPECT_FALSE(decoder.deadline());
}

TEST(KeyDecoder, EscThenALateKeyIsTwoKeys) {
    // Esc pressed, then "[" and "A" typed a moment later: the Esc key and
    // two characters, not the Up arrow.
    KeyDecoder decoder;
    decoder.feed(keyEscape, 0);
    // No expire() comes between the two calls, so feed() must itself settle the overdue Esc by the
    // new time before it looks at the new bytes. The test relies on escapeWaitMs being no more
    // than 200.
    decoder.feed("[A", 200);
    Bytes out;
    while (decoder.keyWaiting())
        out.push_back(decoder.nextKeyByte());
    EXPECT_EQ(out, (Bytes{keyEscape, '[', 'A'}));
}

// A second Esc does not settle the first at once, because Esc Esc [ A is Alt+Up on rxvt and gives
// a single key. Only what follows decides: with '1' the first Esc is a key of its own and the
// second makes Alt+1, which is F1. Esc before Enter gives both keys, unlike Esc before a letter,
// which gives none.
TEST(KeyDecoder, EscPressedTwiceGivesTwoEscKeys) {
    EXPECT_EQ(decode("\x1b\x1b"), (Bytes{keyEscape, keyEscape}));
    EXPECT_EQ(decode("\x1b\x1b"
                     "1"),
              (Bytes{keyEscape, keyExtended, scanF1}));
    EXPECT_EQ(decode("\x1b\r"), (Bytes{keyEscape, keyEnter}));
}

TEST(KeyDecoder, SequenceSplitAcrossReadsIsOneKeyWhileTheWaitLasts) {
    struct Split {
        const char* what;
        std::string first, second;
        Bytes expected;
        // Counted from the first part. The last case sets it to the full wait, which is already
        // too late, in line with expire() acting at the deadline itself.
        std::uint32_t secondAfterMs = escapeWaitMs - 10; // the rest arrives within the wait
    };
    const Split splits[] = {
        {"Esc | [A", "\x1b", "[A", ext(scanUp)},
        {"Esc[ | A", "\x1b[", "A", ext(scanUp)},
        {"Esc[2 | 1~", "\x1b[2", "1~", ext(scanF10)},
        {"EscO | P", "\x1bO", "P", ext(scanF1)},
        {"Esc | 1 (Alt digit)", "\x1b", "1", ext(scanF1)},
        {"Hebrew letter split between its bytes", "\xD7", "\x90", {0x80}},
        {"Esc | [A just as the wait ends: the Esc key, then two letters", "\x1b", "[A",
         Bytes{keyEscape, '[', 'A'}, escapeWaitMs},
    };
    for (const Split& s : splits) {
        KeyDecoder decoder;
        decoder.feed(s.first, 500);
        // None of the first parts may give a key on its own, not even the bare Esc or the lead
        // byte of a letter.
        EXPECT_FALSE(decoder.keyWaiting()) << s.what;
        // What was read earlier must survive between calls: "2" and then "1~" have to join into
        // the number 21, which is F10.
        decoder.feed(s.second, 500 + s.secondAfterMs);
        decoder.expire(2000);
        Bytes out;
        while (decoder.keyWaiting())
            out.push_back(decoder.nextKeyByte());
        EXPECT_EQ(out, s.expected) << s.what;
    }
}

// Unlike a lone Esc, a sequence that has got past its "[" gives nothing when the wait ends: no Esc
// key, and no '[', '1', ';' or '5' as typed characters.
TEST(KeyDecoder, SequenceCutShortByTheWaitIsDroppedNotTyped) {
    KeyDecoder decoder;
    decoder.feed("\x1b[1;5", 0);
    decoder.expire(escapeWaitMs);
    EXPECT_FALSE(decoder.keyWaiting());
    EXPECT_FALSE(decoder.deadline());
    // The decoder must be back in its starting state, or this 'x' would be taken as the end of the
    // dropped sequence.
    decoder.feed("x", escapeWaitMs + 1);
    ASSERT_TRUE(decoder.keyWaiting());
    EXPECT_EQ(decoder.nextKeyByte(), 'x');
}

TEST(KeyDecoder, KeysAfterAnExtendedKeyKeepTheirOrder) {
    // Five keys come out as seven bytes. Both bytes of an extended key must stay together, or the
    // game would take a scan code for a character.
    EXPECT_EQ(decode("a\x1bOPb\x1b[Bc"),
              (Bytes{'a', keyExtended, scanF1, 'b', keyExtended, scanDown, 'c'}));
}

} // namespace
} // namespace kestomar
