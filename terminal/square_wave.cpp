#include "terminal/square_wave.h"

#include <algorithm>

namespace kestomar {

SquareWave::SquareWave(int sampleRate)
    : sampleRate_(sampleRate), rampSamples_(std::max(1, sampleRate * rampMs / 1000)) {}

void SquareWave::play(std::uint16_t hz) {
    // 2^32 * hz / rate, rounded: the frequency comes out exact to far
    // better than a hundredth of a hertz.
    const std::uint64_t turn = std::uint64_t{1} << 32;
    step_ = static_cast<std::uint32_t>((turn * hz + static_cast<std::uint64_t>(sampleRate_) / 2) /
                                       static_cast<std::uint64_t>(sampleRate_));
    on_ = true;
}

void SquareWave::stop() {
    on_ = false;
}

void SquareWave::render(std::span<std::int16_t> out) {
    for (std::int16_t& sample : out) {
        // The gain moves before the sample is taken, so a tone's first
        // sample is already above silence and its last one is silence.
        if (on_) {
            if (gain_ < rampSamples_) ++gain_;
        } else if (gain_ > 0) {
            --gain_;
        }
        if (gain_ == 0) {
            // A tone after silence begins at the start of a wave.
            phase_ = 0;
            sample = 0;
            continue;
        }
        const int height = level * gain_ / rampSamples_;
        sample = static_cast<std::int16_t>(phase_ < 0x80000000u ? height : -height);
        phase_ += step_;
    }
}

} // namespace kestomar
