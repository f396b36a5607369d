// The fuzz harness of the screen files.
#pragma once

#include "console/memory_device.h"
#include "fuzz/harness_common.h"
#include "game/game_state.h"
#include "game/game_files.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace kestomar::fuzzing {

// A folder for the screen files that lives as long as the process.
inline const std::filesystem::path& screenFileFolder() {
    static const std::filesystem::path folder = [] {
        std::filesystem::path base = std::filesystem::exists("/dev/shm")
                                         ? std::filesystem::path("/dev/shm")
                                         : std::filesystem::temp_directory_path();
        std::string pattern = (base / "kestomar-screens-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        return std::filesystem::path(pattern);
    }();
    return folder;
}

inline void writeFile(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// After a screen file the window is the caller's or the bottom window, the
// cursor is inside it, no colour mark is on the screen and every cell is a
// glyph.
inline Finding checkScreenAfterFile(const Console& console, const WindowRect& callers) {
    WindowRect w = console.windowBounds();
    const bool bottom = w.x1 == 4 && w.y1 == 23 && w.x2 == 36 && w.y2 == 25;
    const bool same =
        w.x1 == callers.x1 && w.y1 == callers.y1 && w.x2 == callers.x2 && w.y2 == callers.y2;
    if (!bottom && !same) return "the screen file left a window of its own making";
    const int column = console.cursorColumn() + w.x1 - 1;
    const int row = console.cursorRow() + w.y1 - 1;
    if (column < w.x1 || column > w.x2 || row < w.y1 || row > w.y2)
        return "the cursor stands outside the window";
    constexpr std::string_view marks = "~@#$^&*|";
    for (int r = 1; r <= screenRows; ++r)
        for (int c = 1; c <= console.columns(); ++c)
            if (marks.find(static_cast<char>(console.charAt(c, r))) != std::string_view::npos)
                return "a colour mark reached the screen at column " + std::to_string(c) +
                       ", row " + std::to_string(r);
    return checkCellsAreGlyphs(console);
}

// Shows the bytes as a screen file, once as screen 2 in normal mode inside
// the title screen's frame, once as screen 1 of eclipse mode on the whole
// 80-column screen.
inline Finding showScreenFileBytes(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path& folder = screenFileFolder();
    const std::string_view bytes = asText(data, size);
    writeFile(folder / "scr2", bytes);
    writeFile(folder / "scr1", "the normal edition\r\n");
    writeFile(folder / "scr1.e", bytes);

    struct Run {
        bool eclipse;
        int number;
        std::uint8_t mode;
        WindowRect window;
    };
    constexpr Run runs[] = {
        {false, 2, mode40x25, {4, 9, 37, 19}},
        {true, 1, mode80x25, {1, 1, 80, 25}},
    };
    for (const Run& run : runs) {
        MemoryDevice device;
        Console console(device, run.mode);
        console.setTextMode(run.mode);
        Game game(console);
        game.eclipseMode = run.eclipse;
        game.folders.screenFileDir = folder.string() + "/";
        console.setWindow(run.window.x1, run.window.y1, run.window.x2, run.window.y2);
        console.textAttr = 0x70;
        console.clearWindow();
        try {
            showScreenFile(game, run.number);
        } catch (const ProgramExit& exit) {
            return "a readable screen file ended the program with code " +
                   std::to_string(exit.code);
        }
        if (Finding f = checkScreenAfterFile(console, run.window); !f.empty())
            return (run.eclipse ? "eclipse mode: " : "normal mode: ") + f;
    }
    return {};
}

} // namespace kestomar::fuzzing
