// The fuzz harness of the terminal key decoder.
#pragma once

#include "terminal/key_decoder.h"
#include "console/keys.h"
#include "fuzz/harness_common.h"

#include <algorithm>

namespace kestomar::fuzzing {

// The key bytes the program can be handed: the characters of its keyboard
// and, after a 0, the scan codes of the keys a terminal can send.
inline bool isPlainKey(std::uint8_t b) {
    return b == keyBreak || b == keyBackspace || b == keyTab || b == keyEnter || b == keyEscape ||
           (b >= 0x20 && b < 0x7F) || isHebrewLetter(b);
}

inline bool isScanCode(std::uint8_t s) {
    return (s >= scanF1 && s <= scanF10) || s == scanF11 || s == scanF12 || s == scanHome ||
           s == scanUp || s == scanPgUp || s == scanLeft || s == scanRight || s == scanEnd ||
           s == scanDown || s == scanPgDn || s == scanInsert || s == scanDelete;
}

// The input is a run of bursts: a byte of delay in milliseconds, a byte of
// length, then that many bytes that arrive together. After each burst the
// waiting key bytes are taken as the terminal device would take them. The
// decoder must hand out only whole, valid PC keys, never more than two key
// bytes per byte fed, never lose a break key, and settle everything within
// its Esc wait.
inline Finding decodeKeyBytes(const std::uint8_t* data, std::size_t size) {
    KeyDecoder decoder;
    std::uint32_t now = 1000;
    std::size_t fed = 0, handedOut = 0, breaksFed = 0, breaksOut = 0;

    auto drain = [&]() -> Finding {
        while (decoder.keyWaiting()) {
            std::uint8_t b = decoder.nextKeyByte();
            ++handedOut;
            if (b == keyExtended) {
                if (!decoder.keyWaiting()) return "an extended key came without its scan code";
                std::uint8_t scan = decoder.nextKeyByte();
                ++handedOut;
                if (!isScanCode(scan))
                    return "the scan code " + std::to_string(scan) + " is no key of the PC";
            } else if (!isPlainKey(b)) {
                return "the key byte " + std::to_string(b) + " is no key of the game's keyboard";
            } else if (b == keyBreak) {
                ++breaksOut;
            }
        }
        if (handedOut > 2 * fed) return "more key bytes came out than bytes went in";
        if (auto d = decoder.deadline(); d && *d > now + escapeWaitMs)
            return "a pending sequence waits longer than the Esc wait";
        return {};
    };

    std::size_t at = 0;
    while (at + 2 <= size) {
        now += data[at];
        std::size_t length = std::min<std::size_t>(data[at + 1], size - at - 2);
        at += 2;
        if (auto d = decoder.deadline(); d && *d <= now) decoder.expire(now);
        for (std::size_t i = 0; i < length; ++i) {
            if (data[at + i] == keyBreak) ++breaksFed;
            decoder.feed(data[at + i], now);
            ++fed;
        }
        at += length;
        if (Finding f = drain(); !f.empty()) return f;
    }
    if (auto d = decoder.deadline()) {
        now = *d;
        decoder.expire(now);
    }
    if (Finding f = drain(); !f.empty()) return f;
    if (decoder.deadline()) return "a sequence is still pending after its wait";
    if (breaksOut != breaksFed) return "a break key was lost";
    if (breaksFed > 0 && !decoder.breakSeen()) return "a break key went unnoticed";
    return {};
}

} // namespace kestomar::fuzzing
