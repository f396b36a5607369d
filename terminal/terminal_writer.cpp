#include "terminal/terminal_writer.h"

#include "console/colours.h"
#include "console/cp862.h"
#include "console/pc_colours.h"

#include <algorithm>
#include <array>
#include <optional>

namespace kestomar {

namespace {

std::string csi(int n, char final) {
    return "\x1b[" + std::to_string(n) + final;
}

// A count of 1 is the default and goes without its number.
std::string csiCount(int n, char final) {
    return n == 1 ? std::string("\x1b[") + final : csi(n, final);
}

std::string absoluteMove(int y, int x) {
    if (x == 0) return y == 0 ? std::string("\x1b[H") : csi(y + 1, 'H');
    return "\x1b[" + std::to_string(y + 1) + ';' + std::to_string(x + 1) + 'H';
}

int foregroundCode(int fg) {
    return fg < 8 ? 30 + fg : 90 + fg - 8;
}

// The PC's sixteen colours in terminal colour order (red-green-blue).
constexpr std::array<std::uint32_t, 16> vgaColours = [] {
    std::array<std::uint32_t, 16> colours{};
    for (int pc = 0; pc < 16; ++pc)
        colours[static_cast<std::size_t>(ansiColourOf(pc))] = vgaPalette[static_cast<std::size_t>(pc)];
    return colours;
}();

// xterm's colours 16..255: a 6 x 6 x 6 cube, then 24 greys.
constexpr std::uint32_t xterm256(int index) {
    if (index >= 232) {
        const auto level = static_cast<std::uint32_t>(8 + 10 * (index - 232));
        return level << 16 | level << 8 | level;
    }
    constexpr std::uint32_t steps[6] = {0, 95, 135, 175, 215, 255};
    const int n = index - 16;
    return steps[n / 36] << 16 | steps[n / 6 % 6] << 8 | steps[n % 6];
}

constexpr int distance(std::uint32_t a, std::uint32_t b) {
    int sum = 0;
    for (int shift : {16, 8, 0}) {
        const int d = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
        sum += d * d;
    }
    return sum;
}

std::string rgbParameters(std::uint32_t rgb) {
    return std::to_string(rgb >> 16) + ';' + std::to_string((rgb >> 8) & 0xFF) + ';' +
           std::to_string(rgb & 0xFF);
}

} // namespace

std::uint32_t pcRgbOf(int terminalColour) {
    return vgaColours[static_cast<std::size_t>(terminalColour & 15)];
}

int pc256IndexOf(int terminalColour) {
    static const std::array<int, 16> nearest = [] {
        std::array<int, 16> table{};
        for (int colour = 0; colour < 16; ++colour) {
            const std::uint32_t wanted = vgaColours[static_cast<std::size_t>(colour)];
            int best = 16;
            for (int index = 17; index < 256; ++index)
                if (distance(xterm256(index), wanted) < distance(xterm256(best), wanted))
                    best = index;
            table[static_cast<std::size_t>(colour)] = best;
        }
        return table;
    }();
    return nearest[static_cast<std::size_t>(terminalColour & 15)];
}

void TerminalWriter::handedBack(int y, int x, bool cursorVisible) {
    state_ = State{};
    state_.y = y;
    state_.x = x;
    state_.cursorShown = cursorVisible ? 1 : 0;
}

TerminalCell TerminalWriter::asShown(const TerminalCell& cell) const {
    if (abilities_.palette != TerminalPalette::mono) return cell;
    TerminalCell shown = cell;
    shown.fg = cell.fg >= 8 ? 15 : 7;
    shown.bg = cell.bg == 0 || cell.bg == 7 ? cell.bg : 1;
    return shown;
}

TerminalPicture TerminalWriter::asShown(const TerminalPicture& picture) const {
    TerminalPicture shown = picture;
    for (TerminalCell& cell : shown.cells)
        cell = asShown(cell);
    return shown;
}

std::string TerminalWriter::update(const TerminalPicture* shownPicture,
                                   const TerminalPicture& wantedPicture) {
    if (shownPicture != nullptr && (shownPicture->lines != wantedPicture.lines ||
                                    shownPicture->columns != wantedPicture.columns))
        shownPicture = nullptr;
    // Without colours, cells that differ only in what the terminal cannot
    // show are the same cell.
    std::optional<TerminalPicture> shownMono, wantedMono;
    if (abilities_.palette == TerminalPalette::mono) {
        if (shownPicture != nullptr) shownMono = asShown(*shownPicture);
        wantedMono = asShown(wantedPicture);
    }
    const TerminalPicture* shown = shownMono ? &*shownMono : shownPicture;
    const TerminalPicture& wanted = wantedMono ? *wantedMono : wantedPicture;

    std::string best;
    State bestState;
    bool have = false;
    if (shown != nullptr) {
        State s = state_;
        best = encode(shown, wanted, s);
        bestState = s;
        have = true;
        if (best.empty()) return best;
    }
    if (abilities_.eraseInColour) {
        // The other way: the whole terminal erased in the background most of
        // its blanks have, then what differs from that.
        std::array<int, 8> blanks{};
        for (const TerminalCell& cell : wanted.cells)
            if (cell.isBlank()) ++blanks[cell.bg & 7];
        const auto bg = static_cast<std::uint8_t>(std::max_element(blanks.begin(), blanks.end()) -
                                                  blanks.begin());
        const TerminalCell erasedCell{U' ', 7, bg, false};
        // Every run of cells that are not such blanks costs at least a byte:
        // a small change (a typed letter) need not try this way at all.
        std::size_t runs = 0;
        for (std::size_t i = 0; i < wanted.cells.size(); ++i)
            runs += !wanted.cells[i].looksLike(erasedCell) &&
                    (i == 0 || !wanted.cells[i - 1].looksLike(wanted.cells[i]));
        if (have && best.size() <= 4 + runs) {
            state_ = bestState;
            return best;
        }
        State s = state_;
        std::string out;
        setColours(out, s, erasedCell);
        out += "\x1b[2J";
        TerminalPicture erased = wanted;
        std::fill(erased.cells.begin(), erased.cells.end(), erasedCell);
        out += encode(&erased, wanted, s);
        if (!have || out.size() < best.size()) {
            best = std::move(out);
            bestState = s;
            have = true;
        }
    }
    if (!have) {
        bestState = state_;
        best = encode(nullptr, wanted, bestState);
    }
    state_ = bestState;
    return best;
}

std::string TerminalWriter::encode(const TerminalPicture* before, const TerminalPicture& wanted,
                                   State& s) const {
    std::string out;
    if (!wanted.cursorVisible && s.cursorShown != 0) {
        out += "\x1b[?25l";
        s.cursorShown = 0;
    }
    auto changed = [&](int y, int x) {
        return before == nullptr || !before->at(y, x).looksLike(wanted.at(y, x));
    };
    for (int y = 0; y < wanted.lines; ++y) {
        for (int x = 0; x < wanted.columns;) {
            if (!changed(y, x)) {
                ++x;
                continue;
            }
            const TerminalCell& cell = wanted.at(y, x);
            int length = 1;
            while (x + length < wanted.columns && changed(y, x + length) &&
                   wanted.at(y, x + length).looksLike(cell))
                ++length;
            moveTo(out, s, y, x, wanted);
            setColours(out, s, cell);
            writeRun(out, s, wanted, y, x, length);
            x += length;
        }
    }
    if (wanted.cursorVisible) {
        moveTo(out, s, wanted.cursorY, wanted.cursorX, wanted);
        if (s.cursorShown != 1) {
            out += "\x1b[?25h";
            s.cursorShown = 1;
        }
    }
    return out;
}

// The cheapest way to (y, x): an absolute move, a move along the row (or to
// its start), a line end to the next row's start, or, going right, writing
// the cells in between once more.
void TerminalWriter::moveTo(std::string& out, State& s, int y, int x,
                            const TerminalPicture& wanted) const {
    if (s.y == y && s.x == x) return;
    std::string best = absoluteMove(y, x);
    auto consider = [&best](std::string candidate) {
        if (candidate.size() < best.size()) best = std::move(candidate);
    };
    if (s.y == y && s.x >= 0) {
        const int d = x - s.x;
        if (d > 0) {
            consider(csiCount(d, 'C'));
        } else {
            consider(std::string(static_cast<std::size_t>(-d), '\b'));
            consider(csiCount(-d, 'D'));
        }
        consider(x == 0 ? std::string("\r") : csi(x + 1, 'G'));
    } else if (s.y >= 0 && s.y + 1 == y && x == 0) {
        consider("\r\n");
    }
    if (s.y == y && s.x >= 0 && s.x < x) {
        State rewritten = s;
        std::string again;
        for (int c = s.x; c < x && again.size() < best.size(); ++c) {
            setColours(again, rewritten, wanted.at(y, c));
            appendUtf8(again, wanted.at(y, c).glyph);
            if (c == 0 && abilities_.holdsRowOrder) again += rowOrderMarks;
        }
        if (again.size() < best.size()) {
            out += again;
            s = rewritten;
            s.x = x;
            return;
        }
    }
    out += best;
    s.y = y;
    s.x = x;
}

std::string TerminalWriter::backgroundParameters(int from, int bg) const {
    switch (abilities_.palette) {
    case TerminalPalette::sixteen:
    case TerminalPalette::eight:
        return std::to_string(40 + bg);
    case TerminalPalette::pc256:
        return "48;5;" + std::to_string(pc256IndexOf(bg));
    case TerminalPalette::pcDirect:
        return "48;2;" + rgbParameters(pcRgbOf(bg));
    case TerminalPalette::mono:
        break;
    }
    // Light grey as reverse video, any other colour as underlined.
    std::string parts;
    const bool reverse = bg == 7, underline = bg != 0 && bg != 7;
    if (from < 0 || (from == 7) != reverse) parts = reverse ? "7" : "27";
    if (from < 0 || (from != 0 && from != 7) != underline)
        parts += std::string(parts.empty() ? "" : ";") + (underline ? "4" : "24");
    return parts;
}

std::string TerminalWriter::foregroundParameters(int fg) const {
    switch (abilities_.palette) {
    case TerminalPalette::pc256:
        return "38;5;" + std::to_string(pc256IndexOf(fg));
    case TerminalPalette::pcDirect:
        return "38;2;" + rgbParameters(pcRgbOf(fg));
    default:
        return std::to_string(foregroundCode(fg));
    }
}

// One sequence for the colours a cell needs that are not set already: the
// parts that differ, or a reset and the cell's own, whichever is shorter.
// A blank needs only its background.
void TerminalWriter::setColours(std::string& out, State& s, const TerminalCell& cell) const {
    const TerminalPalette palette = abilities_.palette;
    if (cell.isBlank()) {
        if (s.bg != cell.bg) out += "\x1b[" + backgroundParameters(s.bg, cell.bg) + 'm';
        s.bg = cell.bg;
        return;
    }
    std::string parts;
    auto add = [&parts](const std::string& n) {
        if (!parts.empty()) parts += ';';
        parts += n;
    };
    const bool bright = cell.fg >= 8;
    const bool ownColours = palette == TerminalPalette::sixteen ||
                            palette == TerminalPalette::pc256 ||
                            palette == TerminalPalette::pcDirect;
    if (ownColours) {
        if (s.fg != cell.fg) add(foregroundParameters(cell.fg));
    } else if (s.fg != cell.fg) {
        // Brightness as bold, and of eight colours the foreground's own.
        if (s.fg < 0 || (s.fg >= 8) != bright) add(bright ? "1" : "22");
        if (palette == TerminalPalette::eight && (s.fg < 0 || (s.fg & 7) != (cell.fg & 7)))
            add(std::to_string(30 + (cell.fg & 7)));
    }
    if (s.bg != cell.bg) add(backgroundParameters(s.bg, cell.bg));
    if (s.blink != (cell.blink ? 1 : 0)) add(cell.blink ? "5" : "25");
    if (parts.empty()) return;
    std::string reset = "0";
    switch (palette) {
    case TerminalPalette::sixteen:
    case TerminalPalette::pc256:
    case TerminalPalette::pcDirect:
        reset += ';' + foregroundParameters(cell.fg) + ';' + backgroundParameters(-1, cell.bg);
        break;
    case TerminalPalette::eight:
        reset += std::string(bright ? ";1;" : ";") + std::to_string(30 + (cell.fg & 7)) + ';' +
                 std::to_string(40 + cell.bg);
        break;
    case TerminalPalette::mono:
        reset += std::string(bright ? ";1" : "") + (cell.bg == 7 ? ";7" : "") +
                 (cell.bg != 0 && cell.bg != 7 ? ";4" : "");
        break;
    }
    if (cell.blink) reset += ";5";
    out += "\x1b[" + (reset.size() < parts.size() ? reset : parts) + 'm';
    s.fg = cell.fg;
    s.bg = cell.bg;
    s.blink = cell.blink ? 1 : 0;
}

// A run of one same cell: its characters, or one and a repeat of it, or for
// blanks an erase of the run (to the end of the row when it reaches there),
// which leaves the cursor where it is.
void TerminalWriter::writeRun(std::string& out, State& s, const TerminalPicture& wanted, int y,
                              int x, int length) const {
    const TerminalCell& cell = wanted.at(y, x);
    std::string glyph;
    appendUtf8(glyph, cell.glyph);
    std::string best;
    for (int i = 0; i < length; ++i) {
        best += glyph;
        if (x + i == 0 && abilities_.holdsRowOrder) best += rowOrderMarks;
    }
    bool advances = true;
    // A terminal that repeats (tmux among them) may repeat only ASCII.
    if (abilities_.repeat && length > 1 && cell.glyph < 0x80) {
        std::string repeated = glyph + csiCount(length - 1, 'b');
        if (repeated.size() < best.size()) best = std::move(repeated);
    }
    if (cell.isBlank() && abilities_.eraseInColour) {
        std::string erase =
            x + length == wanted.columns ? std::string("\x1b[K") : csiCount(length, 'X');
        if (erase.size() < best.size()) {
            best = std::move(erase);
            advances = false;
        }
    }
    out += best;
    s.y = y;
    s.x = x;
    if (advances) {
        s.x = x + length;
        // After the last column the terminal waits to wrap: where its
        // cursor then is depends on the terminal.
        if (s.x >= wanted.columns) s.y = s.x = -1;
    }
}

} // namespace kestomar
