// The reveal engine on the heaviest board: 340 hidden tokens, each with an
// answer list of 100 characters. Every call scans all of them.
#include "bench/fixtures.h"

#include "game/matching.h"

#include <benchmark/benchmark.h>

namespace kestomar::bench {
namespace {

constexpr std::string_view common = "\x80\x81\x82\x83";

struct FullBoard {
    test::Scene scene;
    FullBoard() { fillFullBoard(scene.game, common); }
};

// A guess no token accepts: both passes of the search find nothing, so this
// is the cost of the scan alone.
void revealMatchesMiss(benchmark::State& state) {
    FullBoard board;
    const std::string guess = hebrewWord(999999, 4);
    for (auto _ : state) {
        auto result = revealMatches(board.scene.game, guess, false, nullptr, 14);
        benchmark::DoNotOptimize(result);
    }
    if (hiddenTokens(board.scene.game) != 340) state.SkipWithError("the board is not full");
}
BENCHMARK(revealMatchesMiss);

// A guess every token accepts, at the end of each list: all 340 words are
// drawn and counted (the answers stay, so every round is the same).
void revealMatchesAll(benchmark::State& state) {
    FullBoard board;
    WordCount counter = 0;
    for (auto _ : state) {
        auto result = revealMatches(board.scene.game, common, false, &counter, 14);
        benchmark::DoNotOptimize(result);
    }
    if (hiddenTokens(board.scene.game) != 340) state.SkipWithError("the board is not full");
}
BENCHMARK(revealMatchesAll);

// The announcement's form: blinking, the 900 ms pause on the fake clock,
// and the second pass that redraws every word steadily.
void revealMatchesAllBlinking(benchmark::State& state) {
    FullBoard board;
    WordCount counter = 0;
    for (auto _ : state) {
        auto result = revealMatches(board.scene.game, common, false, &counter, 143);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(revealMatchesAllBlinking);

// The guess that clears the board, with the board refilled outside the
// timing between rounds.
void revealMatchesClearing(benchmark::State& state) {
    FullBoard board;
    Board full = board.scene.game.board;
    for (auto _ : state) {
        auto result = revealMatches(board.scene.game, common, true, nullptr, 14);
        benchmark::DoNotOptimize(result);
        state.PauseTiming();
        board.scene.game.board = full;
        state.ResumeTiming();
    }
}
BENCHMARK(revealMatchesClearing);

// The end test at its worst: every token accepts the last guess, so both
// loops run over the whole board and the answer is true.
void gameEndCheckAllAccept(benchmark::State& state) {
    FullBoard board;
    board.scene.game.lastGuess = common;
    for (auto _ : state) {
        bool over = noteSingleLettersAndCheckOver(board.scene.game);
        benchmark::DoNotOptimize(over);
    }
    if (!noteSingleLettersAndCheckOver(board.scene.game))
        state.SkipWithError("every token should accept the guess");
}
BENCHMARK(gameEndCheckAllAccept);

// The usual answer during play: the placeholder "#@#" stops the test at the
// first hidden token, after the single-letter count over the whole board.
void gameEndCheckPlaceholder(benchmark::State& state) {
    FullBoard board;
    board.scene.game.lastGuess = noGuess;
    for (auto _ : state) {
        bool over = noteSingleLettersAndCheckOver(board.scene.game);
        benchmark::DoNotOptimize(over);
    }
}
BENCHMARK(gameEndCheckPlaceholder);

} // namespace
} // namespace kestomar::bench
