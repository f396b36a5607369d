#include "console/program_exit.h"

#include "console/cp862.h"
#include "console/pc_colours.h"

namespace kestomar {

namespace {

// The terminal's colour sequence for a PC attribute.
std::string sgrOf(std::uint8_t attribute) {
    int fg = ansiColourOf(foregroundOf(attribute));
    int bg = ansiColourOf(backgroundOf(attribute));
    return "\x1b[0;" + std::to_string(fg < 8 ? 30 + fg : 90 + fg - 8) + ';' +
           std::to_string(40 + bg) + (blinks(attribute) ? ";5" : "") + 'm';
}

} // namespace

std::string shellText(const ProgramExit& exit, bool colours) {
    std::string out;
    if (exit.onALineOfItsOwn) out += '\n';
    for (const FinalTextPiece& piece : exit.finalText) {
        const std::string on = colours ? sgrOf(piece.attribute) : "";
        const std::string off = colours ? "\x1b[0m" : "";
        // Line ends become the shell's, with the colour switched off before
        // each so it does not run on into the shell; any other control byte
        // is shown as its glyph, so a file's bytes never reach the terminal raw.
        std::string_view text = piece.text;
        out += on;
        if (piece.fileSystemName) {
            out += visibleControls(text);
            out += off;
            continue;
        }
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\r' || text[i] == '\n') {
                if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
                out += off;
                out += '\n';
                if (i + 1 < text.size()) out += on;
            } else {
                out += utf8FromCp862(text.substr(i, 1), true);
            }
        }
        out += off;
    }
    return out;
}

} // namespace kestomar
