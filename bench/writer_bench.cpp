// The terminal writer: what one screen update costs the program, for the
// two ends of play: a typed letter on a screen full of text, and a whole
// new screen in place of another.
#include "terminal/terminal_writer.h"

#include <benchmark/benchmark.h>

namespace kestomar::bench {
namespace {

// A terminal of 80 x 25 full of Hebrew text in two colours on light grey,
// different for every seed.
TerminalPicture fullScreen(unsigned seed) {
    TerminalPicture p;
    p.lines = 25;
    p.columns = 80;
    p.cells.resize(25 * 80);
    for (std::size_t i = 0; i < p.cells.size(); ++i) {
        const unsigned n = static_cast<unsigned>(i) * 7 + seed * 13;
        p.cells[i].glyph = n % 5 == 0 ? U' ' : static_cast<char32_t>(U'\u05D0' + n % 27);
        p.cells[i].fg = n % 11 == 0 ? 1 : 4;
        p.cells[i].bg = 7;
    }
    return p;
}

void writerTypedLetter(benchmark::State& state) {
    TerminalWriter writer({true, true});
    TerminalPicture before = fullScreen(1);
    writer.update(nullptr, before);
    TerminalPicture after = before;
    std::size_t bytes = 0;
    int x = 40;
    for (auto _ : state) {
        // A letter that differs from the one there.
        TerminalCell& cell = after.cells[12 * 80 + static_cast<std::size_t>(x)];
        cell.glyph = cell.glyph == U'\u05D0' ? U'\u05D1' : U'\u05D0';
        std::string out = writer.update(&before, after);
        bytes = out.size();
        before = after;
        x = x == 10 ? 70 : x - 1;
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(writerTypedLetter);

void writerNewScreen(benchmark::State& state) {
    TerminalWriter writer({true, true});
    const TerminalPicture screens[2] = {fullScreen(1), fullScreen(2)};
    writer.update(nullptr, screens[0]);
    std::size_t bytes = 0;
    int shown = 0;
    for (auto _ : state) {
        std::string out = writer.update(&screens[shown], screens[1 - shown]);
        bytes = out.size();
        shown = 1 - shown;
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(writerNewScreen);

} // namespace
} // namespace kestomar::bench
