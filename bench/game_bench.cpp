// Whole one-player games through the program's entry, on the in-memory
// console: start-up screens, menu, every word guessed, report, goodbye.
// The fake clock skips the waits, so what is left is the program's own work.
#include "bench/fixtures.h"

#include "shell/program.h"

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <memory>
#include <sstream>

namespace kestomar::bench {
namespace {

// The in-memory device fed one game's keys at a time, so that the script
// itself does not grow with the number of games. When asked to, it notes
// the heap in use at the first screen of every game after the first.
class GamesDevice : public MemoryDevice {
  public:
    GamesDevice(const PlayablePassage& passage, int games, bool watchHeap)
        : MemoryDevice(7), passage_(passage), games_(games), watchHeap_(watchHeap) {
        refill();
    }
    bool keyWaiting() override {
        refill();
        return MemoryDevice::keyWaiting();
    }
    std::uint8_t nextKeyByte() override {
        refill();
        return MemoryDevice::nextKeyByte();
    }
    // Heap in use as each game after the first starts, in bytes.
    [[nodiscard]] const std::vector<std::size_t>& heapAtGameStart() const { return heap_; }

  private:
    void refill() {
        if (keysLeft() != 0) return;
        if (scripted_ < games_) {
            if (watchHeap_ && scripted_ > 0) heap_.push_back(mallinfo2().uordblks);
            script_.addGame(*this, passage_);
            ++scripted_;
        } else if (!goodbye_) {
            script_.addGoodbye(*this);
            goodbye_ = true;
        }
    }
    const PlayablePassage& passage_;
    GameScript script_;
    int games_;
    int scripted_ = 0;
    bool watchHeap_;
    bool goodbye_ = false;
    std::vector<std::size_t> heap_;
};

// What runProgram gets to own and destroy: a stand-in passing every call to
// a device that outlives the run, so its record can be read afterwards.
class BorrowedDevice : public Device {
  public:
    explicit BorrowedDevice(Device& device) : device_(device) {}
    void present(const ScreenView& view) override { device_.present(view); }
    void showFrame(const ScreenView& view) override { device_.showFrame(view); }
    bool keyWaiting() override { return device_.keyWaiting(); }
    std::uint8_t nextKeyByte() override { return device_.nextKeyByte(); }
    void sleepMs(std::uint16_t ms) override { device_.sleepMs(ms); }
    void soundOn(std::uint16_t hz) override { device_.soundOn(hz); }
    void soundOff() override { device_.soundOff(); }
    void bell() override { device_.bell(); }
    std::uint32_t clockSeed() override { return device_.clockSeed(); }
    void finish(const ProgramExit& exit) override { device_.finish(exit); }

  private:
    Device& device_;
};

struct GameRun {
    int code = -1;
    std::size_t keysLeft = 0;
    bool finished = false;
    int presents = 0;
    std::vector<std::size_t> heap;
    std::string err;
    [[nodiscard]] bool ok() const { return code == 0 && keysLeft == 0 && finished; }
};

GameRun runGames(const PlayablePassage& passage, int games, bool watchHeap,
                 const std::vector<std::string>& args, const RunSettings& settings) {
    GamesDevice keys(passage, games, watchHeap);
    std::ostringstream out;
    std::ostringstream err;
    GameRun run;
    run.code = runProgram(
        args, [&]() -> std::unique_ptr<Device> { return std::make_unique<BorrowedDevice>(keys); },
        out, err, settings);
    run.keysLeft = keys.keysLeft();
    run.finished = keys.finished().has_value();
    run.presents = keys.presents();
    run.heap = keys.heapAtGameStart();
    run.err = err.str();
    return run;
}

void playGames(benchmark::State& state, int lines, int wordsPerLine, int games) {
    TempDir passages;
    TempDir screens;
    const PlayablePassage passage = playablePassage("game", lines, wordsPerLine);
    passages.write("game.txt", passage.bytes);
    RunSettings settings;
    settings.screenFileDir = screenFileDir(screens);
    const std::vector<std::string> args = {"-D" + passages.path().string()};

    GameRun run;
    try {
        for (auto _ : state) {
            run = runGames(passage, games, false, args, settings);
            if (!run.ok()) break;
        }
        if (run.ok()) run = runGames(passage, games, true, args, settings);
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    if (!run.ok()) {
        state.SkipWithError(("the games did not end at the goodbye screen: exit " +
                             std::to_string(run.code) + ", keys left " +
                             std::to_string(run.keysLeft) + ", " + run.err)
                                .c_str());
        return;
    }
    state.counters["games"] = games;
    state.counters["words"] = static_cast<double>(passage.words.size());
    state.counters["presents"] = run.presents;
    if (run.heap.size() >= 5) {
        // Heap in use as the last game starts, beyond its use four games
        // earlier: what games leave behind once the first few have settled
        // the containers' capacities.
        state.counters["heapGrowthLast4Games"] = static_cast<double>(run.heap.back()) -
                                                 static_cast<double>(run.heap[run.heap.size() - 5]);
    }
}

void wholeGameSmallPassage(benchmark::State& state) {
    playGames(state, 2, 3, 1);
}
BENCHMARK(wholeGameSmallPassage)->Unit(benchmark::kMillisecond);

void wholeGameFullPassage(benchmark::State& state) {
    playGames(state, 20, 4, 1);
}
BENCHMARK(wholeGameFullPassage)->Unit(benchmark::kMillisecond);

// Ten games in one run: the time per game should stay as for one game, and
// the heap in use as a game starts should not grow from game to game.
void tenGamesFullPassage(benchmark::State& state) {
    playGames(state, 20, 4, 10);
}
BENCHMARK(tenGamesFullPassage)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kestomar::bench
