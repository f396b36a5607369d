/*
 * Keys wait in a queue in the order the script added them, and bells aside, what the program shows
 * and sounds is logged against a clock that moves only by sleeps and by reads of keys timed ahead.
 */
#include "console/memory_device.h"

namespace kestomar {

MemoryDevice& MemoryDevice::keyAt(std::uint32_t atMs, std::uint8_t byte) {
    // Not sorted by time: a key timed at 500 holds back one added after it for 100, since only the
    // front is looked at.
    keys_.push_back({atMs, byte});
    return *this;
}

MemoryDevice& MemoryDevice::type(std::string_view text) {
    for (char c : text)
        key(static_cast<std::uint8_t>(c));
    return *this;
}

void MemoryDevice::finish(const ProgramExit& exit) {
    finished_ = exit;
    if (finalTextOut_) writeFinalText(exit, *finalTextOut_, false);
}

void MemoryDevice::present(const ScreenView& view) {
    ++presents_;
    lastShown_ = view.shown;
    lastWaiting_ = view.waiting;
    // Waiting::nothing leaves the last entry alone, so key, nothing, key on one screen logs once,
    // but key, timed, key logs three times.
    if (screenLog_.empty() || !(screenLog_.back().shown == view.shown) ||
        (view.waiting != Waiting::nothing && view.waiting != screenLog_.back().waiting))
        screenLog_.push_back({view.shown, view.waiting});
}

void MemoryDevice::describeEnd(const ScreenDescription& shown) {
    lastShown_ = shown;
    lastWaiting_ = Waiting::nothing;
    screenLog_.push_back({shown, Waiting::nothing});
}

bool MemoryDevice::waitedForKeyOn(ScreenKind screen) const {
    for (const PresentedScreen& entry : screenLog_)
        if (entry.shown.screen == screen && entry.waiting == Waiting::key) return true;
    return false;
}

bool MemoryDevice::keyWaiting() {
    return !keys_.empty() && keys_.front().atMs <= nowMs_;
}

std::uint8_t MemoryDevice::nextKeyByte() {
    if (keys_.empty()) throw KeyScriptExhausted();
    ScriptedKey next = keys_.front();
    keys_.pop_front();
    if (next.atMs > nowMs_) nowMs_ = next.atMs; // a blocking read waits for the key
    return next.byte;
}

void MemoryDevice::soundOn(std::uint16_t hz) {
    // Closes the running tone first, or its record would be lost.
    if (soundOn_) soundOff();
    soundOn_ = true;
    soundHz_ = hz;
    soundStart_ = nowMs_;
}

void MemoryDevice::soundOff() {
    if (!soundOn_) return;
    soundOn_ = false;
    // On at 100 and off at 150 records start 100, duration 50.
    tones_.push_back({soundHz_, soundStart_, nowMs_ - soundStart_});
}

} // namespace kestomar
