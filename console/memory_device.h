// The in-memory device: a scripted keyboard, a fake clock that a delay
// advances at once, and a record of bells and tones. Tests play whole games
// on it in milliseconds.
#pragma once

#include "console/device.h"
#include "console/keys.h"
#include "console/text_sink.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace kestomar {

// Thrown when the program reads a key the script does not have: the test
// fails at once instead of hanging.
struct KeyScriptExhausted : std::runtime_error {
    KeyScriptExhausted()
        : std::runtime_error("the key script ran dry: the program wanted another key") {}
};

struct ToneRecord {
    std::uint16_t hz;
    std::uint32_t startMs;
    std::uint32_t durationMs;
};

class MemoryDevice : public Device {
  public:
    explicit MemoryDevice(std::uint32_t seed = 1) : seed_(seed) {}

    // --- the script. Keys are available at once unless given a time.
    MemoryDevice& key(std::uint8_t byte) { return keyAt(0, byte); }
    MemoryDevice& keyAt(std::uint32_t atMs, std::uint8_t byte);
    // Each byte of text as typed (Latin keys go through the game's layout).
    MemoryDevice& type(std::string_view text);
    MemoryDevice& extended(std::uint8_t scanCode) { return key(0).key(scanCode); }
    MemoryDevice& extendedAt(std::uint32_t atMs, std::uint8_t scanCode) {
        return keyAt(atMs, 0).keyAt(atMs, scanCode);
    }
    MemoryDevice& enter() { return key(keyEnter); }
    MemoryDevice& escape() { return key(keyEscape); }
    [[nodiscard]] std::size_t keysLeft() const { return keys_.size(); }
    // Where finish also prints the final text, as the terminal does but
    // without colours, so that a test of a whole run reads it there.
    MemoryDevice& printFinalTextTo(TextSink out) {
        finalTextOut_ = std::move(out);
        return *this;
    }

    // --- what happened
    [[nodiscard]] std::uint32_t nowMs() const { return nowMs_; }
    [[nodiscard]] int bells() const { return bells_; }
    [[nodiscard]] const std::vector<ToneRecord>& tones() const { return tones_; }
    [[nodiscard]] int presents() const { return presents_; }
    // Animation steps shown; they take no time on the fake clock, so a
    // game's timings stay those of its waits.
    [[nodiscard]] int framesShown() const { return framesShown_; }
    // How the program ended, once it has.
    [[nodiscard]] const std::optional<ProgramExit>& finished() const { return finished_; }
    [[nodiscard]] bool soundIsOn() const { return soundOn_; }
    // The screens presented, in order: a new entry whenever the description
    // changes, or the program starts to wait for a key or for a time on the
    // same screen (a step of work between the waits of one screen adds
    // none). The final text's description comes last.
    struct PresentedScreen {
        ScreenDescription shown;
        Waiting waiting;
    };
    [[nodiscard]] const std::vector<PresentedScreen>& screenLog() const { return screenLog_; }
    // The description and the wait of the latest picture.
    [[nodiscard]] const ScreenDescription& lastShown() const { return lastShown_; }
    [[nodiscard]] Waiting lastWaiting() const { return lastWaiting_; }
    // Whether the program ever waited for a key on the screen.
    [[nodiscard]] bool waitedForKeyOn(ScreenKind screen) const;

    // --- Device
    void present(const ScreenView& view) override;
    void showFrame(const ScreenView& view) override {
        present(view);
        ++framesShown_;
    }
    bool keyWaiting() override;
    std::uint8_t nextKeyByte() override;
    void sleepMs(std::uint16_t ms) override { nowMs_ += ms; }
    void soundOn(std::uint16_t hz) override;
    void soundOff() override;
    void bell() override { ++bells_; }
    std::uint32_t clockSeed() override { return seed_; }
    void finish(const ProgramExit& exit) override;
    void describeEnd(const ScreenDescription& shown) override;

  private:
    struct ScriptedKey {
        std::uint32_t atMs;
        std::uint8_t byte;
    };
    std::deque<ScriptedKey> keys_;
    std::uint32_t seed_;
    std::uint32_t nowMs_ = 0;
    int bells_ = 0;
    int presents_ = 0;
    int framesShown_ = 0;
    std::optional<ProgramExit> finished_;
    std::optional<TextSink> finalTextOut_;
    bool soundOn_ = false;
    std::uint16_t soundHz_ = 0;
    std::uint32_t soundStart_ = 0;
    std::vector<ToneRecord> tones_;
    std::vector<PresentedScreen> screenLog_;
    ScreenDescription lastShown_;
    Waiting lastWaiting_ = Waiting::nothing;
};

} // namespace kestomar
