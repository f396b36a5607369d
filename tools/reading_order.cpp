// The bidirectional algorithm for one right-to-left paragraph line with no
// explicit embeddings: a passage cannot hold the embedding controls (the
// code page has none), so every character starts at level 1 and only the
// weak, bracket and neutral rules, the implicit levels and the line's
// reordering remain.
#include "tools/reading_order.h"

#include "console/cp862.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace kestomar::authoring {

namespace {

enum class Bidi : std::uint8_t { l, r, en, es, et, cs, b, s, ws, on, bn };

// The bidirectional class of every character a converted line can hold:
// ASCII, the code page's upper half and the pictures of its low bytes.
Bidi bidiOf(char32_t ch) {
    if (ch >= U'\u05D0' && ch <= U'\u05EA') return Bidi::r;
    if ((ch >= U'a' && ch <= U'z') || (ch >= U'A' && ch <= U'Z')) return Bidi::l;
    if (ch >= U'0' && ch <= U'9') return Bidi::en;
    switch (ch) {
    case U'\t':
    case U'\x0B':
    case U'\x1F':
        return Bidi::s;
    case U'\n':
    case U'\r':
    case U'\x1C':
    case U'\x1D':
    case U'\x1E':
        return Bidi::b;
    case U' ':
    case U'\x0C':
        return Bidi::ws;
    case U'#':
    case U'$':
    case U'%':
    case U'\u00A2':
    case U'\u00A3':
    case U'\u00A5':
    case U'\u20A7':
    case U'\u00B1':
    case U'\u00B0':
        return Bidi::et;
    case U'+':
    case U'-':
        return Bidi::es;
    case U',':
    case U'.':
    case U'/':
    case U':':
    case U'\u00A0':
        return Bidi::cs;
    case U'\u00B2':
        return Bidi::en;
    case U'\u0192':
    case U'\u00E1':
    case U'\u00ED':
    case U'\u00F3':
    case U'\u00FA':
    case U'\u00F1':
    case U'\u00D1':
    case U'\u00AA':
    case U'\u00BA':
    case U'\u03B1':
    case U'\u00DF':
    case U'\u0393':
    case U'\u03C0':
    case U'\u03A3':
    case U'\u03C3':
    case U'\u00B5':
    case U'\u03C4':
    case U'\u03A6':
    case U'\u0398':
    case U'\u03A9':
    case U'\u03B4':
    case U'\u03C6':
    case U'\u03B5':
    case U'\u207F':
        return Bidi::l;
    default:
        break;
    }
    if (ch < 0x20 || ch == 0x7F) return Bidi::bn;
    return Bidi::on;
}

char32_t mirrorOf(char32_t ch) {
    switch (ch) {
    case U'(':
        return U')';
    case U')':
        return U'(';
    case U'[':
        return U']';
    case U']':
        return U'[';
    case U'{':
        return U'}';
    case U'}':
        return U'{';
    case U'<':
        return U'>';
    case U'>':
        return U'<';
    case U'\u00AB':
        return U'\u00BB';
    case U'\u00BB':
        return U'\u00AB';
    case U'\u2264':
        return U'\u2265';
    case U'\u2265':
        return U'\u2264';
    default:
        return ch;
    }
}

// The closing bracket an opening one pairs with; 0 for any other character.
char32_t closingOf(char32_t ch) {
    switch (ch) {
    case U'(':
        return U')';
    case U'[':
        return U']';
    case U'{':
        return U'}';
    default:
        return 0;
    }
}

bool isClosing(char32_t ch) {
    return ch == U')' || ch == U']' || ch == U'}';
}

bool isNeutral(Bidi t) {
    return t == Bidi::b || t == Bidi::s || t == Bidi::ws || t == Bidi::on;
}

// The direction a resolved class gives its neighbours: numbers count as
// right to left; none for a neutral.
std::optional<Bidi> strongOf(Bidi t) {
    if (t == Bidi::l) return Bidi::l;
    if (t == Bidi::r || t == Bidi::en) return Bidi::r;
    return std::nullopt;
}

// The weak rules on the classes of the line without its boundary-neutral
// controls; the line starts and ends on right to left.
void resolveWeak(std::vector<Bidi>& t) {
    const std::size_t n = t.size();
    // A single separator between two numbers joins them.
    for (std::size_t i = 1; i + 1 < n; ++i) {
        if ((t[i] == Bidi::es || t[i] == Bidi::cs) && t[i - 1] == Bidi::en && t[i + 1] == Bidi::en)
            t[i] = Bidi::en;
    }
    // Terminators next to a number belong to it.
    for (std::size_t i = 0; i < n;) {
        if (t[i] != Bidi::et) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < n && t[end] == Bidi::et)
            ++end;
        if ((i > 0 && t[i - 1] == Bidi::en) || (end < n && t[end] == Bidi::en))
            std::fill(t.begin() + static_cast<long>(i), t.begin() + static_cast<long>(end),
                      Bidi::en);
        i = end;
    }
    for (Bidi& c : t)
        if (c == Bidi::es || c == Bidi::et || c == Bidi::cs) c = Bidi::on;
    // Numbers after Latin text are Latin.
    Bidi last = Bidi::r;
    for (Bidi& c : t) {
        if (c == Bidi::l || c == Bidi::r) last = c;
        if (c == Bidi::en && last == Bidi::l) c = Bidi::l;
    }
}

// Paired brackets take the embedding direction e when they enclose it, or
// the other direction when they enclose only that and it precedes them.
void resolveBrackets(const std::vector<char32_t>& ch, std::vector<Bidi>& t, Bidi e) {
    constexpr std::size_t deepest = 63;
    struct Open {
        char32_t closing;
        std::size_t at;
    };
    std::vector<Open> stack;
    std::vector<std::pair<std::size_t, std::size_t>> pairs;
    for (std::size_t i = 0; i < ch.size(); ++i) {
        if (t[i] != Bidi::on) continue;
        if (char32_t closing = closingOf(ch[i]); closing != 0) {
            if (stack.size() == deepest) break;
            stack.push_back({closing, i});
        } else if (isClosing(ch[i])) {
            for (std::size_t k = stack.size(); k-- > 0;) {
                if (stack[k].closing == ch[i]) {
                    pairs.emplace_back(stack[k].at, i);
                    stack.resize(k);
                    break;
                }
            }
        }
    }
    std::sort(pairs.begin(), pairs.end());
    for (auto [open, close] : pairs) {
        bool inner = false;
        bool opposite = false;
        for (std::size_t k = open + 1; k < close; ++k) {
            std::optional<Bidi> s = strongOf(t[k]);
            if (s && *s == e) inner = true;
            if (s && *s != e) opposite = true;
        }
        Bidi to;
        if (inner) {
            to = e;
        } else if (opposite) {
            Bidi before = Bidi::r;
            for (std::size_t k = open; k-- > 0;) {
                if (std::optional<Bidi> s = strongOf(t[k])) {
                    before = *s;
                    break;
                }
            }
            to = before != e ? before : e;
        } else {
            continue;
        }
        t[open] = to;
        t[close] = to;
    }
}

// A run of neutrals between two of one direction takes it; any other
// takes the embedding direction e. Before the first character stands sos,
// after the last eos.
void resolveNeutrals(std::vector<Bidi>& t, Bidi e, Bidi sos, Bidi eos) {
    const std::size_t n = t.size();
    for (std::size_t i = 0; i < n;) {
        if (!isNeutral(t[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < n && isNeutral(t[end]))
            ++end;
        Bidi before = i > 0 ? strongOf(t[i - 1]).value_or(e) : sos;
        Bidi after = end < n ? strongOf(t[end]).value_or(e) : eos;
        Bidi to = before == after ? before : e;
        std::fill(t.begin() + static_cast<long>(i), t.begin() + static_cast<long>(end), to);
        i = end;
    }
}

} // namespace

namespace {

// The resolved level of every character of the line: 1 right to left, 2
// left to right, 0 for a left-to-right part after a separator.
std::vector<int> resolvedLevels(const std::u32string& logical) {
    const std::size_t n = logical.size();
    std::vector<Bidi> original(n);
    for (std::size_t i = 0; i < n; ++i)
        original[i] = bidiOf(logical[i]);

    // A paragraph separator inside the line ends the paragraph as FriBidi
    // reads it: all that follows is resolved as a second part, embedded left
    // to right, starting on right to left (the separator's level) and ending
    // on left to right; the separator stays with the first part, and later
    // separators are neutrals of the second.
    std::vector<int> levels(n, 1);
    std::size_t from = 0;
    for (int part = 0; from < n; ++part) {
        const bool first = part == 0;
        std::size_t to = from;
        while (to < n && (!first || original[to] != Bidi::b))
            ++to;
        const std::size_t end = first && to < n ? to + 1 : to;
        const Bidi e = first ? Bidi::r : Bidi::l;

        // The boundary neutrals take no part in resolving. In the first part
        // each gets the level of the character before it, in a later part
        // the part's own level, as FriBidi gives them.
        std::vector<std::size_t> kept;
        std::vector<char32_t> chars;
        std::vector<Bidi> types;
        for (std::size_t i = from; i < end; ++i) {
            if (original[i] == Bidi::bn) continue;
            kept.push_back(i);
            chars.push_back(logical[i]);
            types.push_back(original[i]);
        }
        resolveWeak(types);
        resolveBrackets(chars, types, e);
        const Bidi eos = first ? Bidi::r : Bidi::l;
        resolveNeutrals(types, e, Bidi::r, eos);

        for (std::size_t k = 0; k < kept.size(); ++k) {
            const Bidi t = types[k];
            levels[kept[k]] = first ? (t == Bidi::r ? 1 : 2)
                                    : (t == Bidi::l   ? 0
                                       : t == Bidi::r ? 1
                                                      : 2);
        }
        for (std::size_t i = from; i < end; ++i) {
            if (original[i] == Bidi::bn) levels[i] = !first ? 0 : i > from ? levels[i - 1] : 1;
        }
        from = end;
    }

    // Separators, and the blanks before them and at the end of the line,
    // go back to the line's level.
    bool trailing = true;
    for (std::size_t i = n; i-- > 0;) {
        Bidi t = original[i];
        if (t == Bidi::s || t == Bidi::b) {
            levels[i] = 1;
            trailing = true;
        } else if (t == Bidi::ws || t == Bidi::bn) {
            if (trailing) levels[i] = 1;
        } else {
            trailing = false;
        }
    }

    return levels;
}

// Where each screen cell's character stands in the line: every run at
// level 2 or more turned round, then every run at level 1 or more (the
// whole line, unless a part after a separator lies at 0).
std::vector<std::size_t> orderOfLevels(const std::vector<int>& levels) {
    const std::size_t n = levels.size();
    std::vector<std::size_t> order(n);
    for (std::size_t i = 0; i < n; ++i)
        order[i] = i;
    for (int lowest : {2, 1}) {
        for (std::size_t i = 0; i < n;) {
            if (levels[i] < lowest) {
                ++i;
                continue;
            }
            std::size_t end = i;
            while (end < n && levels[end] >= lowest)
                ++end;
            std::reverse(order.begin() + static_cast<long>(i),
                         order.begin() + static_cast<long>(end));
            i = end;
        }
    }
    return order;
}

} // namespace

std::u32string layOutRightToLeft(const std::u32string& logical) {
    const std::vector<int> levels = resolvedLevels(logical);
    std::u32string visual;
    visual.reserve(logical.size());
    for (std::size_t at : orderOfLevels(levels))
        visual += levels[at] % 2 == 1 ? mirrorOf(logical[at]) : logical[at];
    return visual;
}

std::vector<std::size_t> readingPositions(const std::u32string& logical) {
    return orderOfLevels(resolvedLevels(logical));
}

std::string convertReadingOrder(std::string_view utf8, std::vector<Unconvertible>& bad) {
    if (utf8.starts_with("\xEF\xBB\xBF")) utf8.remove_prefix(3);
    std::string out;
    int lineNumber = 0;
    // A line ends at CR, LF or CR LF, as the game reads its files.
    while (!utf8.empty()) {
        std::size_t end = utf8.find_first_of("\r\n");
        std::string_view line = utf8.substr(0, end);
        if (end == std::string_view::npos)
            end = utf8.size();
        else if (utf8[end] == '\r' && end + 1 < utf8.size() && utf8[end + 1] == '\n')
            ++end;
        utf8.remove_prefix(std::min(end + 1, utf8.size()));
        ++lineNumber;
        std::u32string logical;
        int column = 0;
        while (!line.empty()) {
            char32_t ch = takeUtf8(line);
            ++column;
            if (fileByteOf(ch))
                logical += ch;
            else
                bad.push_back({lineNumber, column, ch});
        }
        for (char32_t ch : layOutRightToLeft(logical))
            out += static_cast<char>(fileByteOf(ch).value_or(0x3F));
        out += "\r\n";
    }
    return out;
}

} // namespace kestomar::authoring

namespace kestomar::authoring {

std::optional<Unconvertible> firstControlCharacter(std::string_view utf8) {
    int line = 1;
    int column = 0;
    while (!utf8.empty()) {
        const bool crLf = utf8.size() >= 2 && utf8[0] == '\r' && utf8[1] == '\n';
        char32_t ch = takeUtf8(utf8);
        if (ch == U'\n' || (ch == U'\r' && !crLf)) {
            ++line;
            column = 0;
            continue;
        }
        ++column;
        if (ch == U'\t' || crLf) continue;
        if (ch < 0x20 || ch == 0x7F) return Unconvertible{line, column, ch};
    }
    return std::nullopt;
}

} // namespace kestomar::authoring

namespace kestomar::authoring {

std::string showReadingOrder(std::string_view cp862File) {
    std::string out;
    std::u32string line;
    auto endLine = [&] {
        for (char32_t ch : layOutRightToLeft(line))
            appendUtf8(out, ch);
        out += '\n';
        line.clear();
    };
    bool open = false; // characters seen since the last line end
    for (std::size_t i = 0; i < cp862File.size(); ++i) {
        auto byte = static_cast<std::uint8_t>(cp862File[i]);
        if (byte == 0x1A) break;
        if (byte == '\r' || byte == '\n') {
            if (byte == '\r' && i + 1 < cp862File.size() && cp862File[i + 1] == '\n') ++i;
            endLine();
            open = false;
            continue;
        }
        line += byte < 0x80 && !isPictureByte(byte) ? static_cast<char32_t>(byte) : glyphOf(byte);
        open = true;
    }
    if (open) endLine();
    return out;
}

} // namespace kestomar::authoring
