// A whole one-player game through the program's entry, on the in-memory
// console: start-up screens, menu, every word guessed, report, goodbye.
// The fake clock skips the waits, so what is left is the program's own work.
#include "bench/fixtures.h"

#include "shell/program.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>

namespace kestomar::bench {
namespace {

void playWholeGame(benchmark::State& state, int lines, int wordsPerLine) {
    TempDir passages;
    TempDir screens;
    const PlayablePassage passage = playablePassage("game", lines, wordsPerLine);
    passages.write("game.txt", passage.bytes);
    RunSettings settings;
    settings.screenFileDir = screenFileDir(screens);
    const std::vector<std::string> args = {"-D" + passages.path().string()};

    int presents = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto device = std::make_unique<MemoryDevice>(7);
        MemoryDevice& keys = *device;
        scriptOnePlayerGame(keys, passage);
        std::ostringstream out;
        std::ostringstream err;
        state.ResumeTiming();

        int code = -1;
        try {
            code = runProgram(
                args, [&]() -> std::unique_ptr<Device> { return std::move(device); }, out, err,
                settings);
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            return;
        }

        state.PauseTiming();
        if (code != 0 || keys.keysLeft() != 0 || !keys.wasShutDown()) {
            state.SkipWithError(("the game did not end at the goodbye screen: exit " +
                                 std::to_string(code) + ", keys left " +
                                 std::to_string(keys.keysLeft()) + ", " + err.str())
                                    .c_str());
            return;
        }
        presents = keys.presents();
        state.ResumeTiming();
    }
    state.counters["words"] = static_cast<double>(passage.words.size());
    state.counters["presents"] = presents;
}

void wholeGameSmallPassage(benchmark::State& state) {
    playWholeGame(state, 2, 3);
}
BENCHMARK(wholeGameSmallPassage)->Unit(benchmark::kMillisecond);

void wholeGameFullPassage(benchmark::State& state) {
    playWholeGame(state, 20, 4);
}
BENCHMARK(wholeGameFullPassage)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kestomar::bench
