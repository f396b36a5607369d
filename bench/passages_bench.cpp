// Reading passages: the loader on the largest bundled passage and on the
// heaviest passage the format allows, and the catalog over 100 files.
#include "bench/fixtures.h"

#include "console/program_exit.h"
#include "game/game_files.h"
#include "passages/catalog.h"

#include <benchmark/benchmark.h>

namespace kestomar::bench {
namespace {

// Points the catalog of a fresh game at one file and loads it round after
// round; a load that ends the program is reported as an error.
void loadEachRound(benchmark::State& state, const std::filesystem::path& file, int expectedHidden) {
    test::Scene scene;
    Catalog& catalog = scene.game.catalog;
    listOnePassage(catalog, file.parent_path().string() + "/", file.filename().string(), "");
    try {
        for (auto _ : state) {
            loadChosenPassage(scene.game);
            benchmark::ClobberMemory();
        }
    } catch (const ProgramExit& exit) {
        state.SkipWithError(("the load ended the program: " + plainText(exit)).c_str());
        return;
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    const int hidden = hiddenTokens(scene.game);
    state.counters["hiddenTokens"] = hidden;
    state.counters["wordsToFind"] = scene.game.wordsToFind;
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(file));
    if (expectedHidden >= 0 && (hidden != expectedHidden || scene.game.wordsToFind != hidden))
        state.SkipWithError("the passage did not load into the expected board");
}

void loadLargestBundledPassage(benchmark::State& state) {
    const std::filesystem::path file = largestBundledPassage();
    if (file.empty()) {
        state.SkipWithError("no passage in data/TEXT");
        return;
    }
    loadEachRound(state, file, -1);
}
BENCHMARK(loadLargestBundledPassage);

void loadWorstCasePassage(benchmark::State& state) {
    TempDir dir;
    const auto file = dir.write("worst.txt", worstCasePassage("worst case"));
    loadEachRound(state, file, boardLines * lineSlots);
}
BENCHMARK(loadWorstCasePassage);

// The catalog reads only the first line of each file, so the passages are
// the heavy ones: a reader that read whole files would show it here.
void scanHundredPassages(benchmark::State& state) {
    TempDir dir;
    for (int n = 0; n < catalogCapacity; ++n) {
        std::string name = "p" + std::to_string(100 + n) + ".txt";
        dir.write(name, worstCasePassage("passage " + std::to_string(n)));
    }
    test::Scene scene;
    try {
        for (auto _ : state) {
            scene.game.catalog = Catalog{};
            scene.game.catalog.passageDir = std::string_view(dir.path().string());
            scanPassageDirectory(scene.game.catalog);
            benchmark::ClobberMemory();
        }
    } catch (const ProgramExit& exit) {
        state.SkipWithError(("the scan ended the program: " + plainText(exit)).c_str());
        return;
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    if (scene.game.catalog.passageCount != catalogCapacity)
        state.SkipWithError("the catalog does not hold 100 passages");
}
BENCHMARK(scanHundredPassages);

} // namespace
} // namespace kestomar::bench
