// The speaker itself, driven as the game drives it, with SDL's disk driver
// for a sound card: what reaches the card is the file the driver writes
// (one channel of 16-bit samples at 48 kHz).
#include "terminal/speaker.h"

#include "support/scene.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

namespace kestomar {
namespace {

using namespace std::chrono_literals;

std::vector<std::int16_t> samplesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::int16_t> samples(bytes.size() / 2);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[2 * i]) |
                                               static_cast<std::uint8_t>(bytes[2 * i + 1]) << 8);
    return samples;
}

// How many half waves of the given length (give or take a sample) the
// samples hold: runs of one sign between sign changes.
int halfWavesOf(const std::vector<std::int16_t>& samples, int length) {
    int found = 0, run = 0, sign = 0;
    for (std::int16_t s : samples) {
        const int now = (s > 0) - (s < 0);
        if (now != 0 && now == sign) {
            ++run;
            continue;
        }
        if (sign != 0 && std::abs(run - length) <= 1) ++found;
        sign = now;
        run = 1;
    }
    return found;
}

// After a tone the helper gives the card back once it has been silent
// for its idle time, and ends; a tone after that starts another helper,
// and the card plays it.
TEST(Speaker, ATonePlaysAfterTheHelperHasEndedForSilence) {
    test::TempDir dir;
    const std::filesystem::path card = dir.path() / "card.raw";
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", card.c_str(), 1);
    ::unsetenv("KESTOMAR_SOUND");
    {
        Speaker speaker;
        speaker.sound(440);
        std::this_thread::sleep_for(300ms);
        speaker.silence();
        std::this_thread::sleep_for(2600ms); // past the helper's two seconds of silence
        speaker.sound(660);
        std::this_thread::sleep_for(400ms);
        speaker.silence();
        std::this_thread::sleep_for(100ms);
    }
    std::this_thread::sleep_for(300ms); // the helper fades out and closes the card
    ::unsetenv("SDL_AUDIODRIVER");
    ::unsetenv("SDL_DISKAUDIOFILE");
    const std::vector<std::int16_t> samples = samplesOf(card);
    ASSERT_FALSE(samples.empty()) << "nothing reached the card";
    // 660 Hz at 48 kHz: half waves of 36 or 37 samples, some 500 of them in
    // 0.4 s; the count allows for the driver's own pace.
    EXPECT_GT(halfWavesOf(samples, 36), 200);
}

} // namespace
} // namespace kestomar
