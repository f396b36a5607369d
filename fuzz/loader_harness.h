// The fuzz harness of the passage loader.
#pragma once

#include "console/memory_device.h"
#include "fuzz/harness_common.h"
#include "game/game_files.h"
#include "game/game_state.h"
#include "support/board_invariants.h"

#include <cstdlib>
#include <optional>
#include <sys/mman.h>
#include <unistd.h>

namespace kestomar::fuzzing {

// A memory file holding bytes. Without one no byte would be loaded and
// every input would pass untested, so the run stops instead.
inline int memoryFile(std::string_view bytes) {
    int fd = ::memfd_create("passage", MFD_CLOEXEC);
    if (fd < 0) std::abort();
    std::size_t written = 0;
    while (written < bytes.size()) {
        ssize_t got = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (got <= 0) std::abort();
        written += static_cast<std::size_t>(got);
    }
    return fd;
}

// The game's one passage becomes the memory file fd.
inline void choosePassageFile(Game& game, int fd) {
    listOnePassage(game.catalog, "/proc/self/fd/", std::to_string(fd), "fuzzed");
}

// Loads the game's passage: the report's text when the load ends the
// program, nothing when it succeeds.
inline std::optional<ProgramExit> loadOrReport(Game& game) {
    try {
        loadChosenPassage(game);
    } catch (const ProgramExit& exit) {
        return exit;
    }
    return std::nullopt;
}

// A passage that fills every line with words, marks and a split word, so
// that a load after it shows whatever it fails to clear.
inline std::string crowdedPassage() {
    std::string line = "[~]\x80\x81 [{}{}]\x82\x83\x84 . [&]\x85";
    std::string bytes = "crowded\r\n";
    for (int n = 0; n < 20; ++n)
        bytes += line + "\r\n";
    return bytes;
}

inline bool sameBoard(const Board& a, const Board& b) {
    for (int line = 1; line <= boardLines; ++line) {
        for (int slot = 1; slot <= lineSlots; ++slot) {
            const BoardToken& x = a.token(line, slot);
            const BoardToken& y = b.token(line, slot);
            if (!(x.word == y.word) || !(x.answers == y.answers) ||
                !(x.maskOrFlag == y.maskOrFlag) || x.column != y.column ||
                x.firstLetterShown != y.firstLetterShown)
                return false;
        }
    }
    return true;
}

// The bytes as the one passage of a fresh game, loaded from an in-memory
// file. A format error must come back as the passage error report with
// exit code 0; a load that succeeds must leave a sound board. Loaded into a
// game that has just played a crowded passage (a bought first letter
// included), the same bytes must give the same board or the same report:
// nothing of the previous game survives a load.
inline Finding loadPassageBytes(const std::uint8_t* data, std::size_t size) {
    const int fd = memoryFile(asText(data, size));
    const int crowdedFd = memoryFile(crowdedPassage());
    MemoryDevice device;
    Console console(device, mode40x25);
    Game fresh(console);
    choosePassageFile(fresh, fd);
    Game played(console);
    choosePassageFile(played, crowdedFd);

    const bool crowdedLoads = !loadOrReport(played);
    played.board.token(1, 1).firstLetterShown = 1;
    played.catalog.fileName(1) = std::to_string(fd);
    const std::optional<ProgramExit> report = loadOrReport(fresh);
    const std::optional<ProgramExit> again = loadOrReport(played);
    ::close(fd);
    ::close(crowdedFd);
    if (!crowdedLoads) return "the crowded passage was refused";

    if (report && report->code != 0)
        return "a readable passage ended the program with code " + std::to_string(report->code);
    if (report && !plainText(*report).starts_with("mistake in file "))
        return "a passage ended the program without its error report";
    if (report) {
        if (Finding f = checkFinalText(*report); !f.empty()) return f;
    } else if (::testing::AssertionResult sound = test::boardInvariantsHold(fresh); !sound) {
        return std::string("the board breaks its invariants: ") + sound.message();
    }
    if (report.has_value() != again.has_value())
        return "the passage loads in one game and is refused in another";
    if (report && plainText(*report) != plainText(*again))
        return "the same passage is reported differently after another game";
    if (!report &&
        (!sameBoard(fresh.board, played.board) || fresh.wordsToFind != played.wordsToFind))
        return "a load after another game leaves a different board";
    return {};
}

} // namespace kestomar::fuzzing
