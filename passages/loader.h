// The passage loader: a passage file parsed from the right end of each line
// (the start of the line in reading order) into the board.
#pragma once

#include "console/short_text.h"
#include "passages/board.h"
#include "passages/passage_lines.h"
#include "passages/text_file.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kestomar {

enum ScanResult : std::uint8_t {
    wordToken = 0,  // word characters and blanks; the ending character stays
    groupToken = 1, // an answer group's text, then the blanks right of its "]"
    markToken = 2,  // the blanks right of a mark, then the mark
    lineEnd = 3,
};

// The run of x a hidden word shows, cut to the word's length.
inline constexpr std::string_view hiddenPattern = "xxxxxxxxxxxxxx";

// A word that reached the start of its line (in screen order) without an
// answer group: the loader passes over it, and it is not on the board.
struct DroppedWord {
    int fileLine = 0; // the file line it stands in, from 1 (the title)
    std::string text; // the word, storage order
};

// A passage the loader took: the board and what the game needs of it.
struct LoadedPassage {
    Board board;
    WordCount wordsToFind = 0;
    bool hasCategoryMarks = false;
    std::vector<DroppedWord> droppedWords; // for the authors' tools; the game shows none
};

// Where and why a passage was refused: what the passage error report
// tells, and the file line for those who show it in other terms.
struct PassageError {
    int boardLine = 0;               // the board line the report names
    int fileLine = 0;                // the file line being read then, from 1 (the title)
    std::vector<std::string> pieces; // the report's lines after its heading; the message last

    [[nodiscard]] std::string_view message() const {
        return pieces.empty() ? std::string_view() : std::string_view(pieces.back());
    }
};

// The outcome of one load: the passage, or why it was refused.
using PassageLoad = std::variant<LoadedPassage, PassageError>;

// Parses a passage file (CP862, screen order, the title line first) into
// the board. Lines are split as TextLines splits them, each cut to
// lineLimit characters.
PassageLoad loadPassage(std::string_view bytes);

// The passage error report after the file's name: " in line N in word ",
// then each piece on a line of its own, every line ended by CR LF.
std::string passageErrorText(const PassageError& error);

// The lines of an open passage file the loader can reach, each cut to
// lineLimit and ended by CR LF: all of it up to the end of the board, so
// that a huge file is read only as far as a load needs.
std::string readPassageLines(TextFile& file);

// --- the pieces of one load, open to the tests

using LoaderText = ShortText<80>;

// What one load works with; it lives only while that load runs.
struct LoaderState {
    explicit LoaderState(LoadedPassage& p, TextLines* l = nullptr) : passage(p), lines(l) {}

    LoadedPassage& passage;
    TextLines* lines;      // the passage's lines; none: an open group finds no next line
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
