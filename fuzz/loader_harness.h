// The fuzz harness of the passage loader.
#pragma once

#include "console/memory_device.h"
#include "fuzz/harness_common.h"
#include "passages/game_state.h"
#include "passages/loader.h"
#include "support/board_invariants.h"

#include <sys/mman.h>
#include <unistd.h>

namespace kestomar::fuzzing {

// The bytes as the one passage of a fresh game, loaded from an in-memory
// file. A format error must come back as the passage error report with
// exit code 0; a load that succeeds must leave a sound board.
inline Finding loadPassageBytes(const std::uint8_t* data, std::size_t size) {
    int fd = ::memfd_create("passage", MFD_CLOEXEC);
    if (fd < 0) return {}; // no memory file: nothing to test
    std::size_t written = 0;
    while (written < size) {
        ssize_t got = ::write(fd, data + written, size - written);
        if (got <= 0) break;
        written += static_cast<std::size_t>(got);
    }
    MemoryDevice device;
    Console console(device, mode40x25);
    Game game(console);
    game.catalog.passageDir = "/proc/self/fd/";
    game.catalog.fileName(1) = std::to_string(fd);
    game.catalog.title(1) = "fuzzed";
    game.catalog.passageCount = 1;
    game.catalog.selectedPassage = 1;

    Finding finding;
    try {
        loadPassage(game);
        if (::testing::AssertionResult sound = test::boardInvariantsHold(game); !sound)
            finding = std::string("the board breaks its invariants: ") + sound.message();
    } catch (const ProgramExit& exit) {
        if (exit.code != 0) {
            finding = "a readable passage ended the program with code " + std::to_string(exit.code);
        } else if (!plainText(exit).starts_with("mistake in file ")) {
            finding = "a passage ended the program without its error report";
        } else {
            finding = checkFinalText(exit);
        }
    }
    ::close(fd);
    return finding;
}

} // namespace kestomar::fuzzing
