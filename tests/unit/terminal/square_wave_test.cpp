// The speaker's voice on its own: the samples it renders for a tone, its
// fades, a change of pitch and silence.
#include "terminal/square_wave.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace kestomar {
namespace {

constexpr int rate = 48000;

std::vector<std::int16_t> render(SquareWave& wave, int samples) {
    std::vector<std::int16_t> out(static_cast<std::size_t>(samples));
    wave.render(out);
    return out;
}

// The lengths of the runs of one sign, zeros ending a run: the half waves.
std::vector<int> halfWaves(const std::vector<std::int16_t>& samples) {
    std::vector<int> runs;
    int sign = 0, length = 0;
    for (std::int16_t s : samples) {
        const int now = (s > 0) - (s < 0);
        if (now == sign && now != 0) {
            ++length;
            continue;
        }
        if (sign != 0) runs.push_back(length);
        sign = now;
        length = 1;
    }
    if (sign != 0) runs.push_back(length);
    return runs;
}

TEST(SquareWave, SoundsTheFrequencyAskedForWithoutDrift) {
    // The intro's notes, a high one and the lowest the speaker takes.
    for (int hz : {262, 330, 349, 392, 1000, 19}) {
        SquareWave wave(rate);
        wave.play(static_cast<std::uint16_t>(hz));
        auto samples = render(wave, rate * 2);
        auto runs = halfWaves(samples);
        // Two seconds hold 2 * hz full waves; the last may be cut.
        const double halves = static_cast<double>(runs.size());
        EXPECT_NEAR(halves, 4.0 * hz, 1.0) << hz;
        // Every change of sign falls within a sample of where the exact
        // wave has it, to the end: the pitch does not wander.
        const double exact = rate / (2.0 * hz);
        double at = 0;
        for (std::size_t i = 0; i + 1 < runs.size(); ++i) {
            at += runs[i];
            ASSERT_LE(std::abs(at - exact * static_cast<double>(i + 1)), 1.0)
                << hz << " Hz, half wave " << i;
        }
    }
}

TEST(SquareWave, FadesInOverAFewMillisecondsToAModerateLevel) {
    SquareWave wave(rate);
    wave.play(262);
    auto samples = render(wave, rate / 10);
    const int ramp = wave.rampSamples();
    EXPECT_GE(ramp, rate * 2 / 1000);
    EXPECT_LE(ramp, rate * 10 / 1000);
    // No click: the first sample is barely above silence and the height
    // grows by small steps until the full level.
    EXPECT_GT(std::abs(samples[0]), 0);
    EXPECT_LE(std::abs(samples[0]), SquareWave::level / 50);
    for (int i = 1; i < ramp; ++i) {
        const int step = std::abs(samples[i]) - std::abs(samples[i - 1]);
        ASSERT_GE(step, 0) << i;
        ASSERT_LE(step, SquareWave::level / 50) << i;
    }
    for (std::size_t i = static_cast<std::size_t>(ramp) - 1; i < samples.size(); ++i)
        ASSERT_EQ(std::abs(samples[i]), SquareWave::level) << i;
    // Moderate: well below full scale, well above a whisper.
    EXPECT_LT(SquareWave::level, 32767 / 3);
    EXPECT_GT(SquareWave::level, 32767 / 20);
}

TEST(SquareWave, StopFadesOutAndThenStaysSilent) {
    SquareWave wave(rate);
    wave.play(330);
    render(wave, rate / 10);
    wave.stop();
    EXPECT_FALSE(wave.silent());
    auto samples = render(wave, rate / 10);
    const int ramp = wave.rampSamples();
    EXPECT_GT(std::abs(samples[0]), SquareWave::level * 9 / 10);
    for (int i = 1; i < ramp; ++i) {
        const int step = std::abs(samples[i - 1]) - std::abs(samples[i]);
        ASSERT_GE(step, 0) << i;
        ASSERT_LE(step, SquareWave::level / 50) << i;
    }
    for (std::size_t i = static_cast<std::size_t>(ramp) - 1; i < samples.size(); ++i)
        ASSERT_EQ(samples[i], 0) << i;
    EXPECT_TRUE(wave.silent());
    // Stopping again changes nothing.
    wave.stop();
    for (std::int16_t s : render(wave, 1000))
        ASSERT_EQ(s, 0);
}

TEST(SquareWave, IsSilentUntilATonePlays) {
    SquareWave wave(rate);
    EXPECT_TRUE(wave.silent());
    for (std::int16_t s : render(wave, 1000))
        ASSERT_EQ(s, 0);
}

TEST(SquareWave, NewFrequencyWhileSoundingChangesThePitchAtOnce) {
    SquareWave wave(rate);
    wave.play(262);
    auto before = render(wave, rate / 10);
    wave.play(392);
    auto after = render(wave, rate / 10);
    // No fade between the two: every sample stays at the full level.
    for (std::size_t i = 0; i < after.size(); ++i)
        ASSERT_EQ(std::abs(after[i]), SquareWave::level) << i;
    // The half wave under way when the pitch changed ends early; from the
    // next one on the waves are those of the new pitch.
    std::vector<std::int16_t> both(before);
    both.insert(both.end(), after.begin(), after.end());
    auto runs = halfWaves(both);
    const double oldHalf = rate / (2.0 * 262), newHalf = rate / (2.0 * 392);
    std::size_t at = 0, sum = 0;
    while (sum + static_cast<std::size_t>(runs[at]) <= before.size())
        sum += static_cast<std::size_t>(runs[at++]);
    EXPECT_LT(std::abs(runs[at - 1] - oldHalf), 1.0);
    EXPECT_LE(runs[at], static_cast<int>(oldHalf) + 1); // the wave is not broken off
    for (std::size_t i = at + 1; i + 1 < runs.size(); ++i)
        ASSERT_LT(std::abs(runs[i] - newHalf), 1.0) << i;
}

TEST(SquareWave, ToneDuringAFadeOutRisesFromWhereTheFadeHadGot) {
    SquareWave wave(rate);
    wave.play(262);
    render(wave, rate / 10);
    wave.stop();
    const int half = wave.rampSamples() / 2;
    auto fading = render(wave, half);
    wave.play(330);
    auto rising = render(wave, wave.rampSamples());
    const int last = std::abs(fading.back());
    EXPECT_GT(last, SquareWave::level / 4);
    EXPECT_LT(last, SquareWave::level * 3 / 4);
    EXPECT_LE(std::abs(std::abs(rising.front()) - last), SquareWave::level / 50);
    EXPECT_EQ(std::abs(rising.back()), SquareWave::level);
}

TEST(SquareWave, AToneAfterSilenceStartsWithAWholeHalfWave) {
    // The first tone stops part way through a wave; once it has faded out,
    // the next one begins at the start of its wave, not where the last
    // left off.
    SquareWave wave(rate);
    wave.play(262);
    render(wave, rate / 10 + 37);
    wave.stop();
    render(wave, wave.rampSamples() + 10);
    ASSERT_TRUE(wave.silent());
    wave.play(330);
    const std::vector<int> runs = halfWaves(render(wave, rate / 10));
    ASSERT_GE(runs.size(), 2u);
    const double half = rate / 330.0 / 2; // 72.7 samples
    EXPECT_NEAR(runs[0], half, 1.0);
    EXPECT_NEAR(runs[1], half, 1.0);
}

TEST(SquareWave, SamplesDoNotDependOnHowTheyAreAskedFor) {
    // The sound card asks for buffers of its own sizes.
    SquareWave whole(rate), pieces(rate);
    whole.play(349);
    pieces.play(349);
    auto expected = render(whole, rate / 2);
    whole.stop();
    auto expectedTail = render(whole, rate / 50);
    expected.insert(expected.end(), expectedTail.begin(), expectedTail.end());

    std::vector<std::int16_t> got;
    const int sizes[] = {1, 7, 256, 1000, 3};
    int total = 0, k = 0;
    while (total < rate / 2) {
        const int n = std::min(sizes[k++ % 5], rate / 2 - total);
        auto part = render(pieces, n);
        got.insert(got.end(), part.begin(), part.end());
        total += n;
    }
    pieces.stop();
    for (int i = 0; i < rate / 50; i += 10) {
        auto part = render(pieces, 10);
        got.insert(got.end(), part.begin(), part.end());
    }
    EXPECT_EQ(got, expected);
}

} // namespace
} // namespace kestomar
