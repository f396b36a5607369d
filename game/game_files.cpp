/*
 * Turns the catalog's selected file into the game's board and counters, or ends the run by
 * throwing when the loader refuses it. The selection must be made first, since both the path and
 * the reported name come from it. Screen files are shown with the game's own folders and mode.
 */
#include "game/game_files.h"

#include "console/cp862.h"
#include "console/program_exit.h"
#include "passages/screen_file.h"
#include "passages/text_file.h"

#include <string>
#include <utility>
#include <variant>

namespace kestomar {

void loadChosenPassage(Game& game) {
    game.patternText = hiddenPattern;
    TextFile file(game.catalog.selectedPath(), passageReadLimit);
    const std::string bytes = readPassageLines(file);
    file.close();
    PassageLoad load = loadPassage(bytes);
    // The report throws and never returns, so the std::get below runs only when the variant holds
    // a passage, and a refused file leaves the old board in place.
    if (const PassageError* refused = std::get_if<PassageError>(&load))
        reportPassageError(game, *refused);
    LoadedPassage& passage = std::get<LoadedPassage>(load);
    game.board = passage.board;
    game.wordsToFind = passage.wordsToFind;
    game.hasCategoryMarks = passage.hasCategoryMarks;
}

void reportPassageError(Game& game, const PassageError& error) {
    const Catalog& catalog = game.catalog;
    const int chosen = catalog.selectedPassage;
    const std::string opening = "mistake in file ";
    // The name as the file system holds it (UTF-8) for the shell, and with
    // its letters in the screen's code page for the screen.
    std::string name;
    // A selection outside 1..catalogCapacity leaves the name empty instead of indexing the catalog
    // with it.
    if (chosen >= 1 && chosen <= catalogCapacity) name = catalog.fileName(chosen);
    const std::string rest = passageErrorText(error);
    Console& con = game.console;
    ScreenDescription refusal{.screen = ScreenKind::finalText, .fileName = name};
    if (!error.pieces.empty()) refusal.items = {error.pieces.front()};
    refusal.row = error.boardLine;
    con.describe(std::move(refusal));
    con.setTextMode(mode80x25);
    con.writeText(opening + cp862(name) + rest);
    throw ProgramExit(0,
                      {{con.textAttr, opening}, {con.textAttr, name, true}, {con.textAttr, rest}});
}

void showScreenFile(Game& game, int number) {
    showScreenFile(game.console, game.folders, game.eclipseMode, number);
}

} // namespace kestomar
