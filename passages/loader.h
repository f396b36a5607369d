// The passage loader: a passage file parsed from the right end of each line
// (the start of the line in reading order) into the board.
#pragma once

#include "console/program_exit.h"
#include "passages/game_state.h"
#include "passages/text_file.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kestomar {

enum ScanResult : std::uint8_t {
    wordToken = 0,  // word characters and blanks; the ending character stays
    groupToken = 1, // an answer group's text, then the blanks right of its "]"
    markToken = 2,  // the blanks right of a mark, then the mark
    lineEnd = 3,
};

// Fills the board, wordsToFind, patternText and hasCategoryMarks from the
// selected passage; a format error ends the program with its report.
void loadPassage(Game& game);

// --- the pieces of one load, open to the tests

using LoaderText = ShortText<80>;

// What one load works with; it lives only while that load runs.
struct LoaderState {
    explicit LoaderState(Game& g, TextFile* f = nullptr) : game(g), file(f) {}

    Game& game;
    TextFile* file;        // the open passage file; none: an open group finds no next line
    int lineNumber = 1;    // the board line being filled, also the line of a report
    int fileLine = 0;      // the file line last read, from 1 (the title)
    int tokenNumber = 1;   // the next free slot of that line
    int columnBudget = 41; // lowered by each token; afterwards the token's column
    LoaderText lineText;   // what is left of the file line
    LoaderText lineCopy;   // the file line as read, for reports
    LoaderText tokenText;  // what the latest scanToken took
};

// Takes the next item from the right end of state.lineText into
// state.tokenText. An answer group left open reads the next file line.
ScanResult scanToken(LoaderState& state);

// Whether the double-quote mark at the right end of lineText stays inside
// its word: true when the next group to its left has brace parts.
bool quoteInsideWord(const LoaderText& lineText);

// The number of brace parts of an answer group text.
int countBraceParts(const LoaderText& group);

struct SplitCounts {
    int slotsUsed = 0; // slots taken after the word's own slot
    int letters = 0;   // split-off letters, each a word to find
};

// Splits the word just stored in slot state.tokenNumber of line
// state.lineNumber, whose leftmost column is base, by the brace parts of
// group. word is the word as read, not cut to the 20 characters the slot
// keeps, so that the split-off letters are the word's real first letters.
SplitCounts splitWord(LoaderState& state, const LoaderText& group, const LoaderText& word,
                      int base);

// The accepted answers of part `part` of a split word (0 the stem, 1 ..
// lastPart the split-off letters).
LoaderText answerList(const LoaderText& group, const LoaderText& word, int part, int lastPart);

// The answer entries formed from one text for that part.
LoaderText wordVariants(const LoaderText& text, int part, int lastPart);

// Takes the next plain answer (one before the first "{") off the front of
// group; empty when there is none left.
LoaderText nextPlainAnswer(LoaderText& group);

// The raw text between the braces of brace part k + 1.
LoaderText bracePartText(const LoaderText& group, int k);

// Where and why a passage was refused, kept beside the report for those who
// show it to the passage's author in other terms (kestomar-text).
struct PassageError {
    int boardLine = 0;               // the line of the report
    int fileLine = 0;                // the file line being read then, from 1 (the title)
    std::vector<std::string> pieces; // as in the report; the message last
};

// The ending of a refused passage: the report as the final text, and the
// error it tells of.
struct PassageErrorExit : ProgramExit {
    PassageErrorExit(std::vector<FinalTextPiece> text, PassageError why)
        : ProgramExit(0, std::move(text)), error(std::move(why)) {}
    PassageError error;
};

// Shows the passage error report on an 80-column screen and ends the
// program with exit code 0. Each piece stands on a line of its own, the
// first one behind the heading. fileLine only goes into the PassageError.
[[noreturn]] void reportPassageError(Game& game, int lineNumber,
                                     std::initializer_list<std::string_view> pieces,
                                     int fileLine = 0);

// The messages of the report.
inline constexpr std::string_view wordTooWide = "num of lettr > 40";
inline constexpr std::string_view markTooWide = "Num Of letter > 40";
inline constexpr std::string_view groupMissing = "numof letter > 40";
inline constexpr std::string_view groupWithoutWord = "line not correct";
inline constexpr std::string_view duplicateBracket = " duplicate ]";
inline constexpr std::string_view missingBracket = " missing [";
inline constexpr std::string_view tooManyItems = "num of items > 17";
inline constexpr std::string_view tooManyParts = "num of parts > letters";

} // namespace kestomar
