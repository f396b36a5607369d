// Fixtures the screen tests share: screen files that name themselves, a
// catalog filled by hand, a hand-made board, and reading the screen as the
// player sees it when the script of keys runs out.
#pragma once

#include "console/memory_device.h"
#include "console/screen_model.h"
#include "console/text_output.h"
#include "support/scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kestomar::test {

// scr1 .. scr6, each a single line "screen N" (scr5 also has the lines its
// second prompt stands on), in a temporary folder the game reads them from.
struct ScreenFiles {
    TempDir dir;
    ScreenFiles() {
        for (int n = 1; n <= 6; ++n)
            dir.write("scr" + std::to_string(n), "screen " + std::to_string(n) + "\r\n");
    }
    void use(Game& game) const { game.folders.screenFileDir = dir.dir(); }
};

// A catalog of count passages titled "passage N", aligned as the catalog
// aligns titles; the slots after them hold the filler.
inline void fillCatalog(Game& game, int count) {
    Catalog& catalog = game.catalog;
    for (int i = 1; i <= catalogCapacity; ++i) {
        if (i <= count) {
            ShortText<40> title("passage " + std::to_string(i));
            padText(title, 37);
            catalog.title(i) = title;
            catalog.fileName(i) = "p" + std::to_string(i) + ".txt";
        } else {
            catalog.title(i) = titleFiller;
        }
    }
    catalog.passageCount = static_cast<std::uint8_t>(count);
}

// Sets one token slot of the board.
inline void putToken(Game& game, int line, int slot, std::string_view display,
                     std::string_view word, int column) {
    BoardToken& token = game.board.token(line, slot);
    token.maskOrFlag = display;
    token.word = word;
    token.column = static_cast<std::uint8_t>(column);
    if (!display.empty() && display.front() == 'x')
        token.answers.assign(" " + std::string(word) + " ");
}

// Runs body until it asks for a key the script does not have: the screen
// then shows what the player would be looking at.
template <typename Body> void runUntilKeysRunOut(Body&& body) {
    EXPECT_THROW(body(), KeyScriptExhausted);
}

// The screen rows (from 1) whose cell at column 2 carries attribute.
inline std::vector<int> rowsWithAttribute(const Scene& s, std::uint8_t attribute) {
    std::vector<int> rows;
    for (int r = 1; r <= 25; ++r)
        if (s.attr(2, r) == attribute) rows.push_back(r);
    return rows;
}

} // namespace kestomar::test
