// A passage as its author wrote it (UTF-8, reading order) and the game file
// made from it: where the game's refusal of the file stands in the
// author's own text. The loader names a board line and the text it choked
// on, in screen order; the author thinks in the lines and words they typed.
#pragma once

#include "console/program_exit.h"
#include "passages/game_state.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kestomar::authoring {

// The file name a passage of the workshop goes by, in reports and downloads.
inline constexpr std::string_view workshopFileName = "PASSAGE.TXT";

// The ending of a passage the game refused, and the file line the loader
// was reading then (from 1, the title; 0 for a file error).
struct PassageRefusal {
    ProgramExit ending;
    int fileLine = 0;
};

// Loads the game file at path into game as the only passage of its catalog,
// its title as the menu has it. Returns the refusal when the game refuses
// the file (its report, or a file error's).
std::optional<PassageRefusal> loadOnePassage(Game& game, const std::string& path);

// A refusal told in the author's terms.
struct SourceMistake {
    int line = 0;          // the author's line, from 1 (the title)
    std::size_t first = 0; // the marked characters of that line in reading
    std::size_t end = 0;   // order: first to end (not included), from 0
    int boardLine = 0;     // the board line the report names
    std::string message;   // the report's last line, "num of lettr > 40" ...
    std::string report;    // the report as the game writes it (CP862)
};

// Where the refusal of gameFile (made from source by convertText)
// stands in source.
SourceMistake locateMistake(std::string_view source, std::string_view gameFile,
                            const PassageRefusal& refusal);

} // namespace kestomar::authoring
