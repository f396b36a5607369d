// A passage file in a temporary folder, chosen in the catalog as passage 1,
// ready to be loaded on a fresh game: by the loader from its bytes, or as
// the game loads its chosen passage.
#pragma once

#include "game/game_files.h"
#include "passages/loader.h"
#include "support/board_invariants.h"
#include "support/scene.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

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
        listOnePassage(game.catalog, dir.dir(), "story.txt", "");
    }

    std::string fileBytes; // what the passage file holds

    // The file as it is: title line and passage lines, line ends included.
    void writeRaw(std::string_view bytes) {
        fileBytes = bytes;
        dir.write("story.txt", bytes);
    }

    // A title line, then each passage line (CP862 bytes) ended by CR LF.
    void write(std::initializer_list<std::string_view> lines) {
        std::string file = "title\r\n";
        for (std::string_view line : lines)
            (file += line) += "\r\n";
        writeRaw(file);
    }

    // Loads the lines with the loader and puts the passage on the game's
    // board; every load that succeeds must leave the board in order.
    void load(std::initializer_list<std::string_view> lines) {
        write(lines);
        PassageLoad result = loadPassage(fileBytes);
        ASSERT_TRUE(std::holds_alternative<LoadedPassage>(result))
            << std::get<PassageError>(result).message();
        const LoadedPassage& passage = std::get<LoadedPassage>(result);
        game.board = passage.board;
        game.wordsToFind = passage.wordsToFind;
        game.hasCategoryMarks = passage.hasCategoryMarks;
        EXPECT_TRUE(boardInvariantsHold(game));
    }

    // The loader's refusal of the file as written; none when it loads.
    std::optional<PassageError> refusal() const {
        PassageLoad result = loadPassage(fileBytes);
        if (const PassageError* error = std::get_if<PassageError>(&result)) return *error;
        return std::nullopt;
    }

    // Loads lines that must be refused as the game loads them; the exit the
    // report ended with.
    std::optional<ProgramExit> refuse(std::initializer_list<std::string_view> lines) {
        write(lines);
        return exitOf([&] { loadChosenPassage(game); });
    }

    const BoardToken& token(int line, int slot) const { return game.board.token(line, slot); }

    // The number of used slots of a board line.
    int tokensOn(int line) const {
        int used = 0;
        while (used < lineSlots && !token(line, used + 1).maskOrFlag.empty())
            ++used;
        return used;
    }
};

} // namespace kestomar::test
