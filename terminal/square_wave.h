// The speaker's voice: a square wave at the frequency asked for, at a
// moderate level, faded in and out over a few milliseconds so that it does
// not click. A new frequency while it sounds changes the pitch at once,
// with the wave's phase carried on. Pure sample arithmetic, no device: the
// terminal's speaker feeds what it renders to the sound card.
#pragma once

#include <cstdint>
#include <span>

namespace kestomar {

class SquareWave {
  public:
    // The height of the wave once faded in, of a full scale of 32767:
    // about -15 dB, loud enough to hear, soft enough for a square wave.
    static constexpr std::int16_t level = 6000;
    // The fade at each start and stop.
    static constexpr int rampMs = 4;

    explicit SquareWave(int sampleRate);

    // Sounds hz (above 0): fades in from silence, or from wherever a fade
    // out had got to, or changes the pitch of the tone already sounding.
    void play(std::uint16_t hz);
    // Fades the tone out; silence follows.
    void stop();
    // The next samples, one channel.
    void render(std::span<std::int16_t> out);
    // True once a stopped tone has faded out completely.
    [[nodiscard]] bool silent() const { return !on_ && gain_ == 0; }
    [[nodiscard]] int rampSamples() const { return rampSamples_; }

  private:
    int sampleRate_;
    int rampSamples_;
    std::uint32_t phase_ = 0; // a full turn is 2^32; the first half is the high half
    std::uint32_t step_ = 0;  // phase advance per sample
    int gain_ = 0;            // 0 (silent) to rampSamples_ (full level)
    bool on_ = false;
};

} // namespace kestomar
