// A passage file in a temporary folder, chosen in the catalog as passage 1,
// ready to be loaded on a fresh game.
#pragma once

#include "passages/loader.h"
#include "support/board_invariants.h"
#include "support/scene.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace kestomar::test {

// Bytes given by their codes, for passages quoted byte by byte.
inline std::string bytes(std::initializer_list<int> codes) {
    std::string out;
    for (int c : codes)
        out += static_cast<char>(c);
    return out;
}

struct PassageScene : Scene {
    TempDir dir;

    PassageScene() {
        console.setTextMode(mode40x25);
        game.catalog.passageDir = ShortText<255>(dir.dir());
        game.catalog.fileName(1) = "story.txt";
        game.catalog.passageCount = 1;
        game.catalog.selectedPassage = 1;
    }

    // The file as it is: title line and passage lines, line ends included.
    void writeRaw(std::string_view fileBytes) { dir.write("story.txt", fileBytes); }

    // A title line, then each passage line (CP862 bytes) ended by CR LF.
    void write(std::initializer_list<std::string_view> lines) {
        std::string file = "title\r\n";
        for (std::string_view line : lines)
            (file += line) += "\r\n";
        writeRaw(file);
    }

    // Loads the lines; every load that succeeds must leave the board in order.
    void load(std::initializer_list<std::string_view> lines) {
        write(lines);
        loadPassage(game);
        EXPECT_TRUE(boardInvariantsHold(game));
    }

    // Loads lines that must be refused; the exit the report ended with.
    std::optional<ProgramExit> refuse(std::initializer_list<std::string_view> lines) {
        write(lines);
        return exitOf([&] { loadPassage(game); });
    }

    const BoardToken& token(int line, int slot) const { return game.board.token(line, slot); }

    // The number of used slots of a board line.
    int tokensOn(int line) const {
        int used = 0;
        while (used < lineSlots && !token(line, used + 1).display.empty())
            ++used;
        return used;
    }
};

} // namespace kestomar::test
