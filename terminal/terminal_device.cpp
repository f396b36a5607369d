// The real device: the emulated PC screen drawn on the user's terminal
// (ncursesw sets it up; the device's own TerminalWriter sends every update
// in the colours the terminal has), the keyboard read raw from the
// terminal and turned into PC key bytes by the KeyDecoder, time kept by
// poll().
//
// Every wait of the program (a key, a delay) is one poll() on the terminal
// and on a self-pipe that the signal handlers write to, so a wait costs
// nothing, and a resize, SIGTERM or SIGHUP wakes it at once.
#include "terminal/terminal_device.h"

#include "console/cp862.h"
#include "console/keys.h"
#include "console/pc_colours.h"
#include "console/program_exit.h"
#include "terminal/key_decoder.h"
#include "terminal/speaker.h"
#include "terminal/terminal_writer.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <iostream>
#include <string>

#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#define NCURSES_WIDECHAR 1
#define NCURSES_NOMACROS 1
#include <curses.h>

namespace kestomar {

namespace {

// ---------------------------------------------------------------- signals
//
// The handlers only note what happened and wake the wait; the device acts
// on it in the program's own flow. A crash cannot wait: its handler gives
// the terminal back with async-signal-safe calls and lets the signal end
// the process as it would have.

int wakePipe[2] = {-1, -1};
volatile std::sig_atomic_t resizePending = 0;
volatile std::sig_atomic_t endingSignal = 0;
volatile std::sig_atomic_t suspendPending = 0;   // SIGTSTP: stop when the program can
volatile std::sig_atomic_t continuedPending = 0; // SIGCONT: the terminal may be anyone's

// What a crash writes to the terminal: leave the alternate screen, cursor
// visible, colours and the bidirectional mode back. Built when the
// terminal is opened, since a signal handler cannot ask terminfo.
char crashRestore[256];
std::size_t crashRestoreLength = 0;
struct termios originalMode;
volatile std::sig_atomic_t haveOriginalMode = 0;

constexpr int endingSignals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT};
constexpr int crashSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE};

// Bidirectional reordering off (explicit mode, BDSM reset) and the
// character path left to right, so text shows in storage order; and back.
constexpr char bidiOff[] = "\x1b[8l\x1b[1 k";
constexpr char bidiBack[] = "\x1b[8h\x1b[0 k";
// The cursor shown, as the device's own writes hide it; for a terminal
// whose terminfo has no string for it.
constexpr char cursorShown[] = "\x1b[?25h";

// All of text to the terminal; a signal (a resize) may cut a write short.
void writeAll(std::string_view text) {
    while (!text.empty()) {
        ssize_t n = ::write(STDOUT_FILENO, text.data(), text.size());
        if (n > 0) {
            text.remove_prefix(static_cast<std::size_t>(n));
        } else if (n == 0 || errno != EINTR) {
            return; // the terminal is gone; the next read says so
        }
    }
}

void wake() {
    char byte = 1;
    [[maybe_unused]] auto ignored = ::write(wakePipe[1], &byte, 1);
}

void onWakingSignal(int sig) {
    int savedErrno = errno;
    if (sig == SIGWINCH) {
        resizePending = 1;
    } else if (sig == SIGTSTP) {
        suspendPending = 1;
    } else if (sig == SIGCONT) {
        continuedPending = 1;
    } else if (endingSignal == 0) {
        endingSignal = sig;
    }
    wake();
    errno = savedErrno;
}

void onCrash(int sig) {
    [[maybe_unused]] auto ignored = ::write(STDOUT_FILENO, crashRestore, crashRestoreLength);
    if (haveOriginalMode) ::tcsetattr(STDIN_FILENO, TCSANOW, &originalMode);
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

void addCrashRestore(const char* text) {
    // terminfo answers (char*)-1 for a capability that is not a string.
    if (text == nullptr || reinterpret_cast<std::intptr_t>(text) == -1) return;
    std::size_t n = std::strlen(text);
    if (crashRestoreLength + n >= sizeof crashRestore) return;
    std::copy(text, text + n, crashRestore + crashRestoreLength);
    crashRestoreLength += n;
}

std::uint32_t nowMs() {
    using namespace std::chrono;
    return static_cast<std::uint32_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// ---------------------------------------------------------------- locale
//
// ncursesw writes UTF-8 only in a UTF-8 locale. A shell without a locale
// setting (LANG unset, as over many ssh links and in containers) mostly
// still sits in a UTF-8 terminal, so the C.UTF-8 locale is tried before
// giving up: the game cannot show Hebrew through any other encoding.
bool useUtf8Locale() {
    auto isUtf8 = [] {
        std::string codeset = nl_langinfo(CODESET);
        return codeset == "UTF-8" || codeset == "utf8";
    };
    std::setlocale(LC_ALL, "");
    // Numbers are written the same whatever the user's locale.
    std::setlocale(LC_NUMERIC, "C");
    if (isUtf8()) return true;
    for (const char* name : {"C.UTF-8", "C.utf8", "en_US.UTF-8"}) {
        if (std::setlocale(LC_CTYPE, name) != nullptr && isUtf8()) return true;
    }
    return false;
}

// ---------------------------------------------------------------- screen log
//
// A test hook: with KESTOMAR_SCREEN_LOG naming a file, one JSON line is
// appended to it whenever the screen described or its chosen item (or
// where that stands) changes,
// or the program starts to wait on it (for a key, or for a time of another
// length: a tune's notes, then the key-or-time wait's steps), so that a test driving the terminal
// waits for "a key on the menu" rather than for texts on the cells. Without
// the variable nothing is opened and a present costs one comparison.
class ScreenLog {
  public:
    ScreenLog() {
        const char* path = std::getenv("KESTOMAR_SCREEN_LOG");
        if (path != nullptr && *path != '\0')
            fd_ = ::open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    }
    ~ScreenLog() {
        if (fd_ >= 0) ::close(fd_);
    }
    ScreenLog(const ScreenLog&) = delete;
    ScreenLog& operator=(const ScreenLog&) = delete;

    void note(const ScreenDescription& shown, Waiting waiting, std::uint16_t waitMs) {
        if (fd_ < 0) return;
        if (written_ && shown.screen == screen_ && shown.chosen == chosen_ &&
            shown.row == row_ && shown.column == column_ &&
            (waiting == Waiting::nothing || (waiting == waiting_ && waitMs == waitMs_)))
            return;
        written_ = true;
        screen_ = shown.screen;
        chosen_ = shown.chosen;
        row_ = shown.row;
        column_ = shown.column;
        waiting_ = waiting;
        waitMs_ = waitMs;
        std::string line = "{\"screen\":\"";
        line += screenKindName(shown.screen);
        line += "\",\"waiting\":\"";
        line += waitingName(waiting);
        line += "\",\"waitMs\":" + std::to_string(waitMs);
        line += ",\"chosen\":" + std::to_string(shown.chosen);
        line += ",\"row\":" + std::to_string(shown.row);
        line += ",\"column\":" + std::to_string(shown.column);
        if (!shown.fileName.empty()) line += ",\"fileName\":\"" + jsonText(shown.fileName) + '"';
        line += "}\n";
        // One write of the whole line, so that a reader never sees half of it.
        [[maybe_unused]] ssize_t n = ::write(fd_, line.data(), line.size());
    }

  private:
    // Quotes, backslashes and control bytes escaped; other bytes as they are.
    static std::string jsonText(std::string_view text) {
        std::string out;
        for (char c : text) {
            const auto b = static_cast<unsigned char>(c);
            if (b == '"' || b == '\\') {
                out += '\\';
                out += c;
            } else if (b < 0x20) {
                constexpr std::string_view hex = "0123456789abcdef";
                out += "\\u00";
                out += hex[b >> 4];
                out += hex[b & 15];
            } else {
                out += c;
            }
        }
        return out;
    }

    int fd_ = -1;
    bool written_ = false;
    ScreenKind screen_ = ScreenKind::none;
    int chosen_ = -1;
    int row_ = 0;
    int column_ = 0;
    Waiting waiting_ = Waiting::nothing;
    std::uint16_t waitMs_ = 0;
};

// ---------------------------------------------------------------- Konsole
//
// Konsole lays out every line by the bidirectional algorithm whatever the
// program asks (it ignores the explicit mode), which would show each Hebrew
// word backwards. It keeps characters of no width with the cell written
// before them and lets them take part in that layout, so a left-to-right
// mark and override after the first cell of a row hold the whole row in
// the order of its cells. Only Konsole itself is told so: inside tmux or
// screen the terminal is theirs, whichever terminal they are shown in.
bool terminalReordersLines() {
    const char* konsole = std::getenv("KONSOLE_VERSION");
    const char* term = std::getenv("TERM");
    const std::string_view type = term == nullptr ? "" : term;
    return konsole != nullptr && *konsole != '\0' && std::getenv("TMUX") == nullptr &&
           std::getenv("STY") == nullptr && !type.starts_with("screen") &&
           !type.starts_with("tmux");
}

// The final text held in its order on such a terminal: the marks after the
// first character of each line (past its colour sequences).
std::string inRowOrder(std::string_view text) {
    std::string out;
    bool lineStart = true;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '\x1b' && i + 1 < text.size() && text[i + 1] == '[') {
            std::size_t end = i + 2;
            while (end < text.size() && (text[end] < 0x40 || text[end] > 0x7E))
                ++end;
            out.append(text.substr(i, end + 1 - i));
            i = end + 1;
            continue;
        }
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        length = std::min(length, text.size() - i);
        out.append(text.substr(i, length));
        i += length;
        if (lead == '\n' || lead == '\r') {
            lineStart = true;
        } else if (lineStart) {
            out += rowOrderMarks;
            lineStart = false;
        }
    }
    return out;
}

// ---------------------------------------------------------------- device

class TerminalDevice : public Device {
  public:
    TerminalDevice() = default;
    ~TerminalDevice() override {
        giveBack();
        directionBack();
    }

    void open();

    void present(const ScreenView& view) override;
    bool keyWaiting() override;
    std::uint8_t nextKeyByte() override;
    void sleepMs(std::uint16_t ms) override;
    void actOnBreaks() override { pump(0); }
    void soundOn(std::uint16_t hz) override { speaker_.sound(hz); }
    void soundOff() override { speaker_.silence(); }
    void bell() override;
    std::uint32_t clockSeed() override;
    void finish(const ProgramExit& exit) override;
    void describeEnd(const ScreenDescription& shown) override {
        screenLog_.note(shown, Waiting::nothing, 0);
    }

  private:
    void giveBack();
    void directionBack();
    void installSignals();
    void restoreSignals();
    void pump(int timeoutMs);
    void actOnSignals();
    void hangUp();
    void suspend();
    void takeTerminal();
    void redrawAll();
    [[nodiscard]] bool tooSmall() const;
    void dropKeysWhileTooSmall();
    void fitToTerminal();
    void draw();
    void drawTooSmall();
    void paintBlack();
    void drawCell(int y, int x, std::uint8_t ch, std::uint8_t attribute);
    short pairFor(int fg, int bg);

    SCREEN* screen_ = nullptr;
    bool shutDown_ = false;
    bool directionBack_ = true; // until the explicit mode is set
    bool signalsInstalled_ = false;
    bool reordersLines_ = false; // Konsole: every row held in its order
    // Whether the terminal's cursor is shown again by terminfo's own string;
    // without one (vt100) the device's own writes may have hidden it.
    bool hasCursorNormal_ = false;
    bool alternateScreen_ = false; // the screen given back on exit is the shell's
    struct sigaction savedWinch_ {};
    struct sigaction savedTstp_ {};
    struct sigaction savedCont_ {};
    struct termios gameMode_ {};
    std::array<struct sigaction, std::size(endingSignals)> savedEnding_{};
    std::array<struct sigaction, std::size(crashSignals)> savedCrash_{};

    KeyDecoder decoder_;
    Speaker speaker_;
    ScreenLog screenLog_;

    // The last screen the program presented, kept to draw it again after a
    // resize, and what the terminal shows of it, to send only the changes.
    std::array<std::uint8_t, cellArrayBytes> wanted_{};
    int wantedColumns_ = 0;
    int cursorColumn_ = 1, cursorRow_ = 1;
    bool cursorVisible_ = false;
    bool havePresented_ = false;

    bool wantedChanged_ = true; // since the terminal last showed it
    bool repaintAll_ = true;
    bool tooSmallShown_ = false;

    std::array<wchar_t, 256> glyphs_{};

    // The device writes the screen itself through a TerminalWriter, which
    // keeps the terminal's colours and cursor from one update to the next
    // (ncurses puts them back to normal at the end of every refresh, and
    // sends foreground and background as two sequences) and sends only
    // the colours the terminal has. ncurses sets the terminal up and draws
    // only the line that says the terminal is too small.
    void writePicture();
    void handBackToCurses();
    void cursesRefresh();
    bool ownWrites_ = false;        // written since ncurses last drew
    int cursesY_ = 0, cursesX_ = 0; // where ncurses believes the cursor
    TerminalWriter writer_;
    TerminalPicture shownPicture_; // what the terminal shows, once known
    TerminalPicture wantedPicture_;
    int colours_ = 0;
    std::array<short, std::size_t{16} * 8> pairs_{}; // foreground 0..15, background 0..7
    short nextPair_ = 1;
};

void TerminalDevice::open() {
    if (::tcgetattr(STDIN_FILENO, &originalMode) == 0) haveOriginalMode = 1;
    if (::pipe2(wakePipe, O_NONBLOCK | O_CLOEXEC) != 0) {
        throw ProgramExit(1, {{0x07, "kestomar: cannot set up the terminal\r\n"}});
    }

    // Before ncurses starts, so that it leaves these signals to the device
    // (it only takes signals nobody handles) and nothing of its own is
    // left behind once the screen is gone.
    installSignals();
    screen_ = ::newterm(nullptr, stdout, stdin);
    if (screen_ == nullptr) {
        throw ProgramExit(1, {{0x07, "kestomar: the terminal type is not known (check TERM)\r\n"}});
    }
    ::set_term(screen_);
    // Without cursor addressing the screen cannot be drawn at all.
    const char* cup = tigetstr("cup");
    if (cup == nullptr || reinterpret_cast<std::intptr_t>(cup) == -1) {
        ::endwin();
        ::delscreen(screen_);
        screen_ = nullptr;
        throw ProgramExit(1, {{0x07, "kestomar: the terminal cannot move its cursor (check "
                                     "TERM); the game needs one that can\r\n"}});
    }
    ::raw();
    ::noecho();
    ::nonl();
    ::intrflush(stdscr, FALSE);
    ::scrollok(stdscr, FALSE);
    ::leaveok(stdscr, FALSE);
    // ncurses would cut a refresh short while keys are waiting on the
    // terminal, meaning to finish it on the next one; the device refreshes
    // only when something changed, so a cut refresh would stay half drawn.
    ::typeahead(-1);

    // Raw bytes for the decoder: no line editing, no echo, Ctrl-C as a byte,
    // no flow control, CR left as CR. ncurses keeps this as the program's
    // mode across its own refreshes.
    struct termios mode {};
    ::tcgetattr(STDIN_FILENO, &mode);
    mode.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ISIG | IEXTEN);
    mode.c_iflag &= ~static_cast<tcflag_t>(IXON | ICRNL | INLCR | IGNCR | ISTRIP | BRKINT);
    mode.c_cc[VMIN] = 1;
    mode.c_cc[VTIME] = 0;
    ::tcsetattr(STDIN_FILENO, TCSANOW, &mode);
    gameMode_ = mode;
    ::def_prog_mode();

    if (::has_colors()) {
        ::start_color();
        colours_ = COLORS;
    }
    // Of 256 colours or direct colour, the PC's own sixteen, unless the
    // player keeps the terminal's palette (KESTOMAR_COLOURS=terminal).
    const char* colourTerm = std::getenv("COLORTERM");
    const char* keep = std::getenv("KESTOMAR_COLOURS");
    const bool ownPalette = keep == nullptr || std::string_view(keep) != "terminal";
    const bool direct = colourTerm != nullptr && (std::string_view(colourTerm) == "truecolor" ||
                                                  std::string_view(colourTerm) == "24bit");
    TerminalPalette palette = colours_ >= 16  ? TerminalPalette::sixteen
                              : colours_ >= 8 ? TerminalPalette::eight
                                              : TerminalPalette::mono;
    if (ownPalette && colours_ >= 16 && direct)
        palette = TerminalPalette::pcDirect;
    else if (ownPalette && colours_ >= 256)
        palette = TerminalPalette::pc256;
    // The writer sends the standard forms of erasing and repeating, and only
    // where terminfo says the terminal has them (in those forms).
    auto has = [](const char* name, std::string_view form) {
        const char* text = tigetstr(name);
        return text != nullptr && reinterpret_cast<std::intptr_t>(text) != -1 &&
               std::string_view(text).find(form) != std::string_view::npos;
    };
    reordersLines_ = terminalReordersLines();
    writer_ =
        TerminalWriter(TerminalAbilities{tigetflag("bce") > 0 && has("ech", "\x1b[%p1%dX") &&
                                             has("el", "\x1b[K") && has("clear", "\x1b[2J"),
                                         has("rep", "\x1b[%p2%{1}%-%db"), palette, reordersLines_});
    auto isString = [](const char* name) {
        const char* text = tigetstr(name);
        return text != nullptr && reinterpret_cast<std::intptr_t>(text) != -1 && *text != '\0';
    };
    hasCursorNormal_ = isString("cnorm");
    alternateScreen_ = isString("rmcup");
    for (int b = 0; b < 256; ++b) {
        auto glyph = static_cast<wchar_t>(glyphOf(static_cast<std::uint8_t>(b)));
        // A glyph the locale would draw wider or narrower than one cell
        // would shift the rest of its row.
        glyphs_[static_cast<std::size_t>(b)] = ::wcwidth(glyph) == 1 ? glyph : L'?';
    }

    crashRestoreLength = 0;
    addCrashRestore(tigetstr("sgr0"));
    addCrashRestore(hasCursorNormal_ ? tigetstr("cnorm") : cursorShown);
    addCrashRestore(tigetstr("rmcup"));
    addCrashRestore(bidiBack);
    addCrashRestore("\r\n");

    fitToTerminal();
    paintBlack();
    ::curs_set(0);
    cursesRefresh();
    // Straight to the terminal, behind what ncurses has sent so far (putp
    // would leave it in the C library's buffer until exit).
    [[maybe_unused]] auto ignored = ::write(STDOUT_FILENO, bidiOff, sizeof bidiOff - 1);
    directionBack_ = false;
}

void TerminalDevice::installSignals() {
    struct sigaction waking {};
    waking.sa_handler = onWakingSignal;
    sigemptyset(&waking.sa_mask);
    ::sigaction(SIGWINCH, &waking, &savedWinch_);
    ::sigaction(SIGTSTP, &waking, &savedTstp_);
    ::sigaction(SIGCONT, &waking, &savedCont_);
    for (std::size_t i = 0; i < std::size(endingSignals); ++i)
        ::sigaction(endingSignals[i], &waking, &savedEnding_[i]);

    struct sigaction crash {};
    crash.sa_handler = onCrash;
    sigemptyset(&crash.sa_mask);
    crash.sa_flags = SA_RESETHAND;
    for (std::size_t i = 0; i < std::size(crashSignals); ++i)
        ::sigaction(crashSignals[i], &crash, &savedCrash_[i]);
    signalsInstalled_ = true;
}

void TerminalDevice::restoreSignals() {
    if (!signalsInstalled_) return;
    ::sigaction(SIGWINCH, &savedWinch_, nullptr);
    ::sigaction(SIGTSTP, &savedTstp_, nullptr);
    ::sigaction(SIGCONT, &savedCont_, nullptr);
    for (std::size_t i = 0; i < std::size(endingSignals); ++i)
        ::sigaction(endingSignals[i], &savedEnding_[i], nullptr);
    for (std::size_t i = 0; i < std::size(crashSignals); ++i)
        ::sigaction(crashSignals[i], &savedCrash_[i], nullptr);
    signalsInstalled_ = false;
}

// The terminal given back first, its text direction still as the game set
// it, so that the final text, which is in screen order like every text of
// the game, is stored as it is shown; the direction only after it. Standard
// output is the terminal (the device opens only on one), so the text is
// printed in its colours.
//
// Without an alternate screen the game's last screen stays on the terminal
// with the cursor on its last row: the final text starts on the line below.
void TerminalDevice::finish(const ProgramExit& exit) {
    const bool ownScreenStays = screen_ != nullptr && !alternateScreen_;
    const bool reorders = reordersLines_;
    giveBack();
    std::string text = shellText(exit, true);
    if (text.empty()) {
        directionBack();
        return;
    }
    if (ownScreenStays) text.insert(0, "\r\n");
    if (reorders) text = inRowOrder(text);
    std::cout << text << std::flush;
    directionBack();
}

void TerminalDevice::giveBack() {
    if (shutDown_) return;
    shutDown_ = true;
    speaker_.close();
    if (screen_ != nullptr) {
        handBackToCurses();
        ::curs_set(1);
        ::endwin();
        ::delscreen(screen_);
        screen_ = nullptr;
        if (!hasCursorNormal_) writeAll(cursorShown);
    }
    // Keys typed but never read are dropped rather than left for the shell.
    if (haveOriginalMode) ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &originalMode);
    restoreSignals();
    for (int& fd : wakePipe) {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
}

// The final text is printed in the explicit mode, in which it is stored as
// it stands, like every screen of the game; a terminal that keeps each
// line's mode from when it was written goes on showing it so.
void TerminalDevice::directionBack() {
    if (directionBack_) return;
    directionBack_ = true;
    [[maybe_unused]] auto ignored = ::write(STDOUT_FILENO, bidiBack, sizeof bidiBack - 1);
}

// ---------------------------------------------------------------- waiting and keys

// Waits up to timeoutMs (-1: without limit) for the terminal, a signal or
// the end of the Esc wait, and decodes what arrived. Ends the program on
// the break key, an ending signal or a terminal that went away.
void TerminalDevice::pump(int timeoutMs) {
    actOnSignals();
    int wait = timeoutMs;
    if (auto deadline = decoder_.deadline()) {
        auto left = static_cast<std::int32_t>(*deadline - nowMs());
        left = std::max(left, 0);
        wait = wait < 0 ? left : std::min(wait, static_cast<int>(left));
    }
    struct pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {wakePipe[0], POLLIN, 0}};
    int ready = ::poll(fds, 2, wait);
    if (ready < 0) {
        if (errno != EINTR && errno != EAGAIN) hangUp();
        actOnSignals();
        return;
    }
    if (fds[1].revents != 0) {
        char drain[64];
        while (::read(wakePipe[0], drain, sizeof drain) > 0) {
        }
        actOnSignals();
    }
    if ((fds[0].revents & POLLIN) != 0) {
        char bytes[256];
        ssize_t n = ::read(STDIN_FILENO, bytes, sizeof bytes);
        if (n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN)) hangUp();
        if (n > 0) decoder_.feed(std::string_view(bytes, static_cast<std::size_t>(n)), nowMs());
    } else if ((fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) {
        hangUp();
    }
    decoder_.expire(nowMs());
    if (decoder_.breakSeen()) throw ProgramExit(255, {{0x07, "^C\r\n"}});
    switch (decoder_.takeRequest()) {
    case KeyDecoder::Request::suspend:
        suspend();
        break;
    case KeyDecoder::Request::redraw:
        redrawAll();
        break;
    case KeyDecoder::Request::none:
        break;
    }
    dropKeysWhileTooSmall();
}

bool TerminalDevice::tooSmall() const {
    return COLS < wantedColumns_ || LINES < screenRows;
}

// Keys typed while the game cannot be seen are not the player's answer to
// it: each is refused with the bell.
void TerminalDevice::dropKeysWhileTooSmall() {
    if (!havePresented_ || !tooSmall()) return;
    bool dropped = false;
    while (decoder_.keyWaiting()) {
        decoder_.nextKeyByte();
        dropped = true;
    }
    if (dropped) bell();
}

// Everything on the terminal drawn again, whatever it shows now.
void TerminalDevice::redrawAll() {
    fitToTerminal();
    if (havePresented_) {
        draw();
    } else {
        cursesRefresh();
    }
}

// Stops the program as the shell's job control expects: the terminal
// given back as it was, the whole process group stopped, and on the way
// back the terminal taken again and drawn whole.
void TerminalDevice::suspend() {
    speaker_.silence();
    handBackToCurses();
    ::curs_set(1);
    ::endwin();
    if (!hasCursorNormal_) writeAll(cursorShown);
    directionBack();
    if (haveOriginalMode) ::tcsetattr(STDIN_FILENO, TCSADRAIN, &originalMode);
    struct sigaction stop {};
    stop.sa_handler = SIG_DFL;
    sigemptyset(&stop.sa_mask);
    struct sigaction ours {};
    ::sigaction(SIGTSTP, &stop, &ours);
    ::kill(0, SIGTSTP);
    // Here again after SIGCONT.
    ::sigaction(SIGTSTP, &ours, nullptr);
    suspendPending = 0;
    takeTerminal();
}

// After a stop (by the program's own Ctrl-Z or anyone's SIGSTOP) the
// terminal's mode and content are whatever the shell left.
void TerminalDevice::takeTerminal() {
    continuedPending = 0;
    ::tcsetattr(STDIN_FILENO, TCSADRAIN, &gameMode_);
    ::reset_prog_mode();
    ::clearok(curscr, TRUE);
    paintBlack();
    ::curs_set(0);
    cursesRefresh();
    writeAll(bidiOff);
    directionBack_ = false;
    fitToTerminal();
    if (havePresented_) draw();
}

void TerminalDevice::actOnSignals() {
    if (endingSignal != 0) throw ProgramExit(128 + endingSignal);
    if (suspendPending != 0) suspend();
    if (continuedPending != 0) takeTerminal();
    if (resizePending != 0) {
        resizePending = 0;
        fitToTerminal();
        if (havePresented_) draw();
    }
}

// The terminal is gone (its window closed, the connection dropped): there
// is no one left to play, and nothing to read but the same end again.
void TerminalDevice::hangUp() {
    throw ProgramExit(128 + SIGHUP);
}

bool TerminalDevice::keyWaiting() {
    pump(0);
    return decoder_.keyWaiting();
}

std::uint8_t TerminalDevice::nextKeyByte() {
    // A break typed behind keys already read still ends the program now.
    pump(0);
    while (!decoder_.keyWaiting())
        pump(-1);
    return decoder_.nextKeyByte();
}

void TerminalDevice::sleepMs(std::uint16_t ms) {
    // Keys typed meanwhile are decoded and kept for later reads.
    const std::uint32_t end = nowMs() + ms;
    pump(0);
    for (;;) {
        auto left = static_cast<std::int32_t>(end - nowMs());
        if (left <= 0) break;
        pump(left);
    }
}

void TerminalDevice::bell() {
    ::beep();
}

std::uint32_t TerminalDevice::clockSeed() {
    using namespace std::chrono;
    auto t = system_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(duration_cast<microseconds>(t).count()) ^ nowMs();
}

// ---------------------------------------------------------------- drawing

void TerminalDevice::fitToTerminal() {
    struct winsize size {};
    if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
        if (size.ws_row != LINES || size.ws_col != COLS) {
            ::resizeterm(size.ws_row, size.ws_col);
            writer_.cursorLost();
        }
    }
    // After a resize the terminal's own content is anyone's guess: the next
    // refresh clears it and sends every cell.
    ::clearok(stdscr, TRUE);
    repaintAll_ = true;
}

void TerminalDevice::present(const ScreenView& view) {
    if (view.cells != wanted_ || view.columns != wantedColumns_) wantedChanged_ = true;
    wanted_ = view.cells;
    wantedColumns_ = view.columns;
    cursorColumn_ = view.cursorColumn;
    cursorRow_ = view.cursorRow;
    cursorVisible_ = view.cursorVisible;
    havePresented_ = true;
    if (resizePending != 0) {
        resizePending = 0;
        fitToTerminal();
    }
    draw();
    // After the picture is sent: a test that reads the line finds the
    // picture on its terminal.
    screenLog_.note(view.shown, view.waiting, view.waitMs);
}

void TerminalDevice::paintBlack() {
    for (int y = 0; y < LINES; ++y)
        for (int x = 0; x < COLS; ++x)
            drawCell(y, x, ' ', 0x07);
}

// The grid does not fit: one line saying so, until the terminal grows.
void TerminalDevice::drawTooSmall() {
    paintBlack();
    std::string text = "Terminal too small: need " + std::to_string(wantedColumns_) + "x" +
                       std::to_string(screenRows) + ", have " + std::to_string(COLS) + "x" +
                       std::to_string(LINES);
    // Word by word, so that a narrow terminal still reads it.
    int y = 0, x = 0;
    std::size_t start = 0;
    while (start < text.size() && y < LINES) {
        std::size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        int length = static_cast<int>(end - start);
        if (x > 0 && x + length > COLS) {
            ++y;
            x = 0;
            if (y >= LINES) break;
        }
        for (std::size_t i = start; i <= end && i < text.size(); ++i) {
            if (x >= COLS) {
                ++y;
                x = 0;
                if (y >= LINES) break;
            }
            drawCell(y, x++, static_cast<std::uint8_t>(text[i]), 0x0F);
        }
        start = end + 1;
    }
    ::curs_set(0);
    cursesRefresh();
}

void TerminalDevice::draw() {
    if (COLS >= wantedColumns_ && LINES >= screenRows) {
        writePicture();
        return;
    }
    handBackToCurses();
    drawTooSmall();
    tooSmallShown_ = true;
    repaintAll_ = true;
}

void TerminalDevice::cursesRefresh() {
    ::refresh();
    // After a refresh the terminal's cursor stands at the window's, hidden
    // as far as the device's own writes go; its colours are ncurses'.
    getyx(stdscr, cursesY_, cursesX_);
    writer_.handedBack(cursesY_, cursesX_, false);
    shownPicture_ = TerminalPicture{};
}

// Before ncurses writes again: the colours back to normal, the cursor
// hidden and where ncurses last left it, and its record of the screen
// taken as out of date, so that its next refresh draws every cell.
void TerminalDevice::handBackToCurses() {
    if (!ownWrites_) return;
    ownWrites_ = false;
    writeAll("\x1b[m\x1b[?25l\x1b[" + std::to_string(cursesY_ + 1) + ';' +
             std::to_string(cursesX_ + 1) + 'H');
    ::clearok(curscr, TRUE);
}

// The whole terminal as it should look: the grid centred, black around it.
void TerminalDevice::writePicture() {
    const int left = (COLS - wantedColumns_) / 2;
    const int top = (LINES - screenRows) / 2;
    const int cursorY = top + std::clamp(cursorRow_, 1, screenRows) - 1;
    const int cursorX = left + std::clamp(cursorColumn_, 1, wantedColumns_) - 1;
    const bool known = !repaintAll_ && !tooSmallShown_ && shownPicture_.lines == LINES &&
                       shownPicture_.columns == COLS;
    // Most presents (the steps of a timed wait) find nothing new.
    if (known && !wantedChanged_ && shownPicture_.cursorVisible == cursorVisible_ &&
        (!cursorVisible_ || (shownPicture_.cursorY == cursorY && shownPicture_.cursorX == cursorX)))
        return;

    TerminalPicture& picture = wantedPicture_;
    picture.lines = LINES;
    picture.columns = COLS;
    picture.cells.assign(static_cast<std::size_t>(LINES) * static_cast<std::size_t>(COLS),
                         TerminalCell{});
    for (int r = 0; r < screenRows; ++r) {
        for (int c = 0; c < wantedColumns_; ++c) {
            std::size_t i = (static_cast<std::size_t>(r) * wantedColumns_ + c) * 2;
            const std::uint8_t attribute = wanted_[i + 1];
            TerminalCell& cell = picture.cells[static_cast<std::size_t>(top + r) * COLS +
                                               static_cast<std::size_t>(left + c)];
            cell.fg = static_cast<std::uint8_t>(ansiColourOf(foregroundOf(attribute)));
            cell.bg = static_cast<std::uint8_t>(ansiColourOf(backgroundOf(attribute)));
            cell.blink = blinks(attribute);
            // As drawCell: text in its own background colour is a blank
            // (on a terminal without colours it shows, in reverse video).
            cell.glyph = colours_ >= 8 && cell.fg == cell.bg
                             ? U' '
                             : static_cast<char32_t>(glyphs_[wanted_[i]]);
        }
    }
    picture.cursorVisible = cursorVisible_;
    picture.cursorY = cursorY;
    picture.cursorX = cursorX;

    std::string out = writer_.update(known ? &shownPicture_ : nullptr, picture);
    std::swap(shownPicture_, wantedPicture_);
    wantedChanged_ = false;
    repaintAll_ = false;
    tooSmallShown_ = false;
    if (out.empty()) return;
    ownWrites_ = true;
    writeAll(out);
}

void TerminalDevice::drawCell(int y, int x, std::uint8_t ch, std::uint8_t attribute) {
    wchar_t glyph = glyphs_[ch];
    int fg = ansiColourOf(foregroundOf(attribute));
    int bg = ansiColourOf(backgroundOf(attribute));
    attr_t attrs = blinks(attribute) ? A_BLINK : A_NORMAL;
    short pair = 0;
    if (colours_ >= 16) {
        pair = pairFor(fg, bg);
    } else if (colours_ >= 8) {
        // Eight colours: the bright foregrounds show as bold.
        if (fg >= 8) attrs |= A_BOLD;
        pair = pairFor(fg & 7, bg);
    } else {
        if (bg != 0) attrs |= A_REVERSE;
        if (fg >= 8) attrs |= A_BOLD;
    }
    if (colours_ >= 8 && fg == bg) {
        // Text in its own background colour shows nothing: draw it as a blank
        // so it cannot be copied out of the terminal either.
        glyph = L' ';
    }
    wchar_t text[2] = {glyph, L'\0'};
    cchar_t cell;
    ::setcchar(&cell, text, attrs, pair, nullptr);
    ::mvadd_wch(y, x, &cell);
}

// The colour pair of a foreground and background, made on first use.
short TerminalDevice::pairFor(int fg, int bg) {
    short& pair = pairs_[static_cast<std::size_t>(fg) * 8 + static_cast<std::size_t>(bg)];
    if (pair == 0 && nextPair_ < COLOR_PAIRS) {
        if (::init_pair(nextPair_, static_cast<short>(fg), static_cast<short>(bg)) == OK)
            pair = nextPair_++;
    }
    return pair;
}

} // namespace

std::unique_ptr<Device> openTerminalDevice() {
    if (::isatty(STDIN_FILENO) == 0 || ::isatty(STDOUT_FILENO) == 0) {
        throw ProgramExit(1,
                          {{0x07, "kestomar: needs a terminal on standard input and output\r\n"}});
    }
    if (!useUtf8Locale()) {
        throw ProgramExit(1, {{0x07, "kestomar: the terminal needs a UTF-8 locale, and none is "
                                     "installed\r\n"}});
    }
    auto device = std::make_unique<TerminalDevice>();
    device->open();
    return device;
}

} // namespace kestomar
