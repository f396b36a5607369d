#include "terminal/key_decoder.h"

#include "console/cp862.h"
#include "console/keys.h"

#include <array>
#include <utility>
#include <vector>

namespace kestomar {

namespace {

constexpr std::uint8_t esc = 0x1B;
constexpr std::uint8_t ctrlL = 0x0C;
constexpr std::uint8_t ctrlZ = 0x1A;
// Longer than any key sequence a terminal sends; a longer one is not a key.
constexpr std::size_t longestSequence = 32;

constexpr bool isFinalByte(std::uint8_t b) {
    return b >= 0x40 && b <= 0x7E;
}
constexpr bool isParameterByte(std::uint8_t b) {
    return b >= 0x30 && b <= 0x3F;
}
constexpr bool isIntermediateByte(std::uint8_t b) {
    return b >= 0x20 && b <= 0x2F;
}

// The continuation bytes a UTF-8 lead byte announces; 0 for a byte that
// cannot start a character.
constexpr std::size_t utf8Continuations(std::uint8_t lead) {
    if (lead >= 0xC2 && lead <= 0xDF) return 1;
    if (lead >= 0xE0 && lead <= 0xEF) return 2;
    if (lead >= 0xF0 && lead <= 0xF4) return 3;
    return 0;
}

// The scan code of the number in "CSI n ~": the VT220 editing keys of xterm,
// VTE, tmux, screen and the Linux console (1 and 4 are Home and End there),
// rxvt's Home 7 and End 8, and the function keys F1..F12 (11..15 are the
// old xterm and rxvt F1..F5; the Linux console uses 15.. as well).
std::uint8_t scanOfTilde(int n) {
    switch (n) {
    case 1:
    case 7:
        return scanHome;
    case 2:
        return scanInsert;
    case 3:
        return scanDelete;
    case 4:
    case 8:
        return scanEnd;
    case 5:
        return scanPgUp;
    case 6:
        return scanPgDn;
    case 11:
        return scanF1;
    case 12:
        return scanF2;
    case 13:
        return scanF3;
    case 14:
        return scanF4;
    case 15:
        return scanF5;
    case 17:
        return scanF6;
    case 18:
        return scanF7;
    case 19:
        return scanF8;
    case 20:
        return scanF9;
    case 21:
        return scanF10;
    case 23:
        return scanF11;
    case 24:
        return scanF12;
    default:
        return 0;
    }
}

// The cursor keys by their final letter: upper case in normal and
// application cursor mode (with or without modifiers), lower case for
// rxvt's Shift (CSI) and Ctrl (SS3) arrows.
std::uint8_t scanOfCursorFinal(std::uint8_t final) {
    switch (final) {
    case 'A':
    case 'a':
        return scanUp;
    case 'B':
    case 'b':
        return scanDown;
    case 'C':
    case 'c':
        return scanRight;
    case 'D':
    case 'd':
        return scanLeft;
    case 'H':
        return scanHome;
    case 'F':
        return scanEnd;
    default:
        return 0;
    }
}

// Keys of the numeric keypad in application keypad mode ("SS3 p" is 0, ...):
// they type what is printed on them.
std::uint8_t keypadCharacter(std::uint8_t final) {
    if (final >= 'p' && final <= 'y') return static_cast<std::uint8_t>('0' + (final - 'p'));
    switch (final) {
    case 'M':
        return keyEnter;
    case 'j':
        return '*';
    case 'k':
        return '+';
    case 'l':
        return ',';
    case 'm':
        return '-';
    case 'n':
        return '.';
    case 'o':
        return '/';
    case 'X':
        return '=';
    default:
        return 0;
    }
}

// The scan code Alt with a digit stands for: Alt+1..Alt+9 are F1..F9 and
// Alt+0 is F10, for terminals that keep the function keys for themselves.
std::uint8_t scanOfAltDigit(std::uint8_t digit) {
    if (digit == '0') return scanF10;
    return static_cast<std::uint8_t>(scanF1 + (digit - '1'));
}

// The numbers of a sequence's parameter text; empty parameters count as
// absent (-1). Returns false for a private form (a "?", "<", ">", "=" in
// it), which no key sends.
bool parseParameters(std::string_view text, std::vector<int>& numbers) {
    int current = -1;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            current = (current < 0 ? 0 : current) * 10 + (c - '0');
            if (current > 9999) current = 9999;
        } else if (c == ';' || c == ':') {
            numbers.push_back(current);
            current = -1;
        } else {
            return false;
        }
    }
    numbers.push_back(current);
    return true;
}

} // namespace

void KeyDecoder::feed(std::string_view bytes, std::uint32_t atMs) {
    for (char c : bytes)
        feed(static_cast<std::uint8_t>(c), atMs);
}

void KeyDecoder::feed(std::uint8_t byte, std::uint32_t atMs) {
    if (byte == keyBreak) {
        // The break key cuts through anything half read.
        reset();
        emit(keyBreak);
        return;
    }
    if (!pending_.empty() && atMs - pendingSince_ >= escapeWaitMs) expire(atMs);
    if (pending_.empty())
        start(byte, atMs);
    else if (utf8Needed_ > 0)
        continueUtf8(byte, atMs);
    else
        continueEscape(byte, atMs);
}

void KeyDecoder::expire(std::uint32_t nowMs) {
    if (pending_.empty() || nowMs - pendingSince_ < escapeWaitMs) return;
    // One Esc is the Esc key; two are the key pressed twice in quick
    // succession. Anything longer was a sequence cut short: dropped.
    if (pending_ == "\x1b") emit(keyEscape);
    if (pending_ == "\x1b\x1b") {
        emit(keyEscape);
        emit(keyEscape);
    }
    reset();
}

KeyDecoder::Request KeyDecoder::takeRequest() {
    return std::exchange(request_, Request::none);
}

std::optional<std::uint32_t> KeyDecoder::deadline() const {
    if (pending_.empty()) return std::nullopt;
    return pendingSince_ + escapeWaitMs;
}

std::uint8_t KeyDecoder::nextKeyByte() {
    std::uint8_t byte = keys_.front();
    keys_.pop_front();
    return byte;
}

void KeyDecoder::start(std::uint8_t byte, std::uint32_t atMs) {
    if (byte == esc) {
        pending_.assign(1, static_cast<char>(esc));
        pendingSince_ = atMs;
    } else if (byte == '\r' || byte == '\n') {
        emit(keyEnter);
    } else if (byte == 0x7F || byte == keyBackspace) {
        emit(keyBackspace);
    } else if (byte == keyTab) {
        emit(keyTab);
    } else if (byte == ctrlZ) {
        request_ = Request::suspend;
    } else if (byte == ctrlL) {
        request_ = Request::redraw;
    } else if (byte >= 0x20 && byte < 0x7F) {
        emit(byte);
    } else if (std::size_t n = utf8Continuations(byte); n > 0) {
        pending_.assign(1, static_cast<char>(byte));
        pendingSince_ = atMs;
        utf8Needed_ = n;
    }
    // Any other control byte (NUL from Ctrl-Space included, which would
    // look like the start of an extended key) and any stray UTF-8 byte has
    // no PC key: dropped.
}

void KeyDecoder::continueEscape(std::uint8_t byte, std::uint32_t atMs) {
    // An Esc in front of a whole sequence is rxvt's Alt: the key counts as
    // itself.
    std::size_t lead = pending_.size() >= 2 && pending_[1] == esc ? 2 : 1;
    std::string_view body = std::string_view(pending_).substr(lead);

    if (body.empty()) {
        if (byte == '[' || byte == 'O') {
            pending_ += static_cast<char>(byte);
            return;
        }
        if (lead == 2) {
            // Esc Esc and no sequence: the first was the Esc key; start again
            // from the second.
            emit(keyEscape);
            pending_.assign(1, static_cast<char>(esc));
            pendingSince_ = atMs;
            continueEscape(byte, atMs);
            return;
        }
        if (byte == esc) {
            pending_ += static_cast<char>(esc);
            return;
        }
        if (byte >= '0' && byte <= '9') {
            reset();
            emitExtended(scanOfAltDigit(byte));
            return;
        }
        if (byte < 0x20) {
            // Esc followed by a control key: the Esc key, then that key.
            reset();
            emit(keyEscape);
            start(byte, atMs);
            return;
        }
        if (std::size_t n = utf8Continuations(byte); n > 0) {
            // Alt with a non-ASCII character: read the character whole, then
            // drop it.
            pending_.assign(1, static_cast<char>(byte));
            utf8Needed_ = n;
            altCharacter_ = true;
            return;
        }
        // Alt with any other key has no PC key of its own.
        reset();
        return;
    }

    const bool csi = body[0] == '[';
    std::string_view params = body.substr(1);
    bool ends = isFinalByte(byte);
    bool belongs = isParameterByte(byte) || isIntermediateByte(byte);
    if (csi && params == "[") {
        // The Linux console's F1..F5: "CSI [ A".."CSI [ E"; one letter ends it.
        belongs = false;
    } else if (csi && params.empty() && byte == '[') {
        ends = false;
        belongs = true;
    } else if (csi && byte == '$') {
        // rxvt's Shift with a function key ends in "$".
        ends = true;
    } else if (!csi) {
        // SS3 forms carry at most a modifier in digits.
        belongs = (byte >= '0' && byte <= '9') || byte == ';';
    }
    if (ends) {
        if (pending_.size() < longestSequence) {
            pending_ += static_cast<char>(byte);
            finishSequence();
        }
        reset();
        return;
    }
    if (belongs) {
        if (pending_.size() < longestSequence)
            pending_ += static_cast<char>(byte);
        else
            pending_.back() = '?'; // too long to be a key: it will not match
        return;
    }
    // A byte that cannot be part of a sequence ends it unfinished: the
    // sequence is dropped and the byte read afresh.
    reset();
    feed(byte, atMs);
}

void KeyDecoder::continueUtf8(std::uint8_t byte, std::uint32_t atMs) {
    if ((byte & 0xC0) != 0x80) {
        reset();
        feed(byte, atMs);
        return;
    }
    pending_ += static_cast<char>(byte);
    if (--utf8Needed_ == 0) {
        finishUtf8();
        reset();
    }
}

void KeyDecoder::finishUtf8() {
    // An overlong form, a surrogate or a value past U+10FFFF reads as
    // U+FFFD, which has no key.
    std::string_view bytes(pending_);
    const char32_t value = takeUtf8(bytes);
    if (altCharacter_) return;
    if (value >= U'\u05D0' && value <= U'\u05EA') {
        emit(static_cast<std::uint8_t>(0x80 + (value - U'\u05D0')));
    } else if (value >= U'\u00B0' && value <= U'\u00B9') {
        // xterm without metaSendsEscape sends Alt+digit as the digit with
        // its top bit set, which a UTF-8 terminal encodes as U+00B0..U+00B9.
        emitExtended(scanOfAltDigit(static_cast<std::uint8_t>('0' + (value - U'\u00B0'))));
    }
    // Other characters have no key on the game's keyboard.
}

void KeyDecoder::finishSequence() {
    std::size_t lead = pending_[1] == esc ? 2 : 1;
    std::string_view body = std::string_view(pending_).substr(lead);
    const bool csi = body[0] == '[';
    const auto final = static_cast<std::uint8_t>(body.back());
    std::string_view paramText = body.substr(1, body.size() - 2);

    if (csi && paramText == "[") {
        if (final >= 'A' && final <= 'E')
            emitExtended(static_cast<std::uint8_t>(scanF1 + (final - 'A')));
        return;
    }
    std::vector<int> params;
    if (!parseParameters(paramText, params)) return;
    const int first = params[0];
    const bool noParameters = params.size() == 1 && first < 0;

    if (std::uint8_t scan = scanOfCursorFinal(final); scan != 0) {
        emitExtended(scan);
        return;
    }
    if (final >= 'P' && final <= 'S') {
        // F1..F4: "SS3 P".."SS3 S", and with modifiers "CSI 1 ; m P" (xterm).
        if (!csi || first <= 1) emitExtended(static_cast<std::uint8_t>(scanF1 + (final - 'P')));
        return;
    }
    if (csi && (final == '~' || final == '^' || final == '@' || final == '$')) {
        // "~" plain and with xterm's modifiers; rxvt's Ctrl "^", Shift "$",
        // Ctrl+Shift "@".
        if (std::uint8_t scan = scanOfTilde(first); scan != 0) emitExtended(scan);
        return;
    }
    if (!csi && noParameters) {
        if (std::uint8_t c = keypadCharacter(final); c != 0) emit(c);
    }
    // Anything else (Shift+Tab, focus reports, pasted-text marks, the
    // keypad's centre key) is not a key of the game: dropped whole.
}

void KeyDecoder::emit(std::uint8_t byte) {
    if (byte == keyBreak) breakSeen_ = true;
    keys_.push_back(byte);
}

void KeyDecoder::emitExtended(std::uint8_t scanCode) {
    keys_.push_back(keyExtended);
    keys_.push_back(scanCode);
}

void KeyDecoder::reset() {
    pending_.clear();
    utf8Needed_ = 0;
    altCharacter_ = false;
}

} // namespace kestomar
