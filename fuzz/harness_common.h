// What the fuzz targets and the regression test that replays their inputs
// share: a harness returns what it found wrong in words, or an empty text
// when the input was handled soundly; a crash or a sanitizer report is a
// finding of its own.
#pragma once

#include "console/console.h"
#include "console/cp862.h"
#include "console/program_exit.h"
#include "shell/program.h"

#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

namespace kestomar::fuzzing {
using Finding = std::string;

inline std::string_view asText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// True when a character would reach the terminal as a control: the screen
// and the final text must show every byte as a glyph.
inline bool isTerminalControl(char32_t ch) {
    return ch < 0x20 || (ch >= 0x7F && ch < 0xA0);
}

// A final text as the player's shell would receive it must carry no
// control byte but the line ends.
inline Finding checkFinalText(const ProgramExit& exit) {
    std::ostringstream out;
    writeFinalText(exit, out, false);
    std::string_view text = out.view();
    while (!text.empty()) {
        char32_t ch = takeUtf8(text);
        if (ch != U'\n' && isTerminalControl(ch))
            return "the final text carries the control character " +
                   std::to_string(static_cast<std::uint32_t>(ch));
    }
    return {};
}

// Every cell of the screen, as the terminal draws it, is a glyph.
inline Finding checkCellsAreGlyphs(const Console& console) {
    for (int row = 1; row <= screenRows; ++row)
        for (int column = 1; column <= console.columns(); ++column)
            if (isTerminalControl(glyphOf(console.charAt(column, row))))
                return "the cell at column " + std::to_string(column) + ", row " +
                       std::to_string(row) + " would reach the terminal as a control character";
    return {};
}

} // namespace kestomar::fuzzing
