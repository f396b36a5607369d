// The keyboard as a terminal delivers it, turned into the PC's key bytes.
// A terminal sends UTF-8 characters and escape sequences; the program reads
// plain keys as one byte (CP862 for the Hebrew letters) and extended keys as
// 0 followed by the PC scan code. The decoder knows nothing of the terminal
// itself: it is fed bytes with the time they arrived and hands out key
// bytes, so every sequence can be tried without a terminal.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

namespace kestomar {

// How long an Esc waits for the rest of a sequence. A terminal sends a
// sequence in one write, so its bytes arrive together; an Esc still alone
// after this long was the Esc key itself.
constexpr std::uint32_t escapeWaitMs = 50;

class KeyDecoder {
  public:
    // Feeds one byte that arrived at atMs (any steady clock in ms).
    void feed(std::uint8_t byte, std::uint32_t atMs);
    void feed(std::string_view bytes, std::uint32_t atMs);
    // Settles what is still pending once its wait is over: a lone Esc becomes
    // the Esc key, an unfinished sequence is dropped.
    void expire(std::uint32_t nowMs);
    // When expire should be called next; none while nothing is pending.
    [[nodiscard]] std::optional<std::uint32_t> deadline() const;

    [[nodiscard]] bool keyWaiting() const { return !keys_.empty(); }
    // The next key byte; call only while keyWaiting().
    std::uint8_t nextKeyByte();
    // True once the break key (Ctrl-C) has been decoded; it also stays in
    // the key bytes as keyBreak.
    [[nodiscard]] bool breakSeen() const { return breakSeen_; }

    // What the terminal's user asks of the terminal itself rather than of
    // the game, keys the game has no use for: Ctrl-Z to stop the program
    // for a while, Ctrl-L to draw the screen again. Each is told once.
    enum class Request { none, suspend, redraw };
    Request takeRequest();

  private:
    void start(std::uint8_t byte, std::uint32_t atMs);
    void continueEscape(std::uint8_t byte, std::uint32_t atMs);
    void continueUtf8(std::uint8_t byte, std::uint32_t atMs);
    void finishSequence();
    void finishUtf8();
    void emit(std::uint8_t byte);
    void emitExtended(std::uint8_t scanCode);
    void reset();

    // The bytes of the sequence or character not yet complete.
    std::string pending_;
    std::uint32_t pendingSince_ = 0;
    // The character being read was typed with Alt (an Esc in front): it has
    // no key of its own on the PC, so it is dropped once complete.
    bool altCharacter_ = false;
    std::size_t utf8Needed_ = 0;
    std::deque<std::uint8_t> keys_;
    bool breakSeen_ = false;
    Request request_ = Request::none;
};

} // namespace kestomar
