// The one way out of the program: every ending (goodbye screen, illegal
// argument, passage error report, file error, break key) throws a
// ProgramExit, and the entry point catches it and hands it to the device's
// finish, which shows the final text as its edition does: the terminal
// is given back and the text printed, so that it stays visible in the
// shell.
#pragma once

#include "console/text_sink.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace kestomar {

// A piece of the final text: CP862 bytes (line ends as CR LF) shown in one
// PC attribute.
struct FinalTextPiece {
    std::uint8_t attribute = 0x07;
    std::string text;
    // The text is a file name as the file system holds it, printed as it is
    // rather than read as CP862 (only its control bytes are shown as glyphs).
    bool fileSystemName = false;
};

struct ProgramExit {
    int code = 0;
    std::vector<FinalTextPiece> finalText;
    // Something was printed before the final text without a line end (the
    // usage line): the final text starts on a line of its own.
    bool onALineOfItsOwn = false;

    ProgramExit(int exitCode, std::vector<FinalTextPiece> text = {})
        : code(exitCode), finalText(std::move(text)) {}
};

// The final text as plain CP862 bytes, colours dropped.
inline std::string plainText(const ProgramExit& exit) {
    std::string out;
    for (const auto& piece : exit.finalText)
        out += piece.text;
    return out;
}

// A final text as a shell receives it: UTF-8, line ends as "\n", in its
// colours when asked (a terminal's colour sequences, switched off before
// each line end).
std::string shellText(const ProgramExit& exit, bool colours);
inline void writeFinalText(const ProgramExit& exit, const TextSink& out, bool colours) {
    out(shellText(exit, colours));
}

} // namespace kestomar
