// A passage as its author typed it (UTF-8, reading order), loaded by the
// game's own loader, and what the loader says of it told in the author's
// terms: the line of the source, the characters it is about, the words in
// reading order and the mend. kestomar-text check and build print it; the
// workshop hands it to its page.
#pragma once

#include "passages/loader.h"
#include "passages/passage_lines.h"
#include "tools/kestomar_text.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestomar::authoring {

// The file name a passage of the workshop goes by, in reports and downloads.
inline constexpr std::string_view workshopFileName = "PASSAGE.TXT";

// One thing to tell the author about one line of the source.
struct SourceNote {
    int line = 0;        // the source's line, from 1
    int column = 0;      // for a character the code page lacks; 0 otherwise
    std::string message; // the game's message ("num of lettr > 40"), or the tool's
    std::string text;    // the offending text in reading order (UTF-8), blanks trimmed
    std::string hint;    // what the message means in reading order, and the mend
    // For a warning: what kind it is (one of the names below), a count it
    // tells (the characters of a line, the letters of an answer, the lines
    // not read) and the characters of the line it is about, in reading
    // order, first to end (end 0: none marked).
    std::string_view kind;
    int count = 0;
    std::size_t first = 0;
    std::size_t end = 0;
};

// The kinds of warning: what the game passes over without a word.
inline constexpr std::string_view warnLongLine = "longLine";       // past the 80 it reads
inline constexpr std::string_view warnLongTitle = "longTitle";     // past the 20 it shows
inline constexpr std::string_view warnUnreadLines = "unreadLines"; // after the 20th board line
inline constexpr std::string_view warnCoveredClosing = "coveredClosing"; // the 3rd closing line
inline constexpr std::string_view warnHiddenClosing = "hiddenClosing";   // a 4th closing line on
inline constexpr std::string_view warnLongClosing = "longClosing";       // past the 37 it shows
inline constexpr std::string_view warnDroppedWord = "droppedWord"; // a last word without a group
inline constexpr std::string_view warnLongAnswer = "longAnswer";   // more letters than a guess
inline constexpr std::string_view warnNoWord = "noWord";           // nothing hidden to find

// What the screens show of a passage: the title on the game screen, and
// of the closing text the lines and characters the report shows. The
// report writes three closing lines, each right-aligned in the window's
// columns 3 to 39 (its first character in reading order in column 39),
// and then its first word count over the third: the number in columns 6
// to 8, its label in 10 to 31. Of the third line's characters in reading
// order the 1st to 8th, the 31st and the 35th to 37th show; the count
// covers the 9th to 30th and the 32nd to 34th.
inline constexpr std::size_t titleShown = 20;
inline constexpr std::size_t closingLinesShown = 2;   // shown whole, of closingLinesWritten
inline constexpr std::size_t coveredClosingFirst = 9; // the label covers these characters of
inline constexpr std::size_t coveredClosingLast = 30; // the third line, in reading order
inline constexpr std::size_t countClosingFirst = 32;  // and the number these
inline constexpr std::size_t countClosingLast = 34;

// What each of the loader's messages means to someone who types in reading
// order, where the brackets the game names are the other way round, and the
// mend. kestomar-text check prints them, and the workshop shows them as its
// English (web/constants.py hands them to the page).
inline constexpr std::string_view mendWordTooWide =
    "the word, with the blanks before it, does not fit in what is left of the board line's 40 "
    "columns: start a new line before it";
inline constexpr std::string_view mendMarkTooWide =
    "the mark, with the blanks before it, does not fit in what is left of the board line's 40 "
    "columns: start a new line before it";
inline constexpr std::string_view mendGroupMissing =
    "a word must be followed by its answer group, and here this mark follows it: write the group "
    "right after the word ([] for none)";
inline constexpr std::string_view mendGroupWithoutWord =
    "an answer group with no word before it (at the start of a line, after a mark or after "
    "another group): put it right after its word";
inline constexpr std::string_view mendDuplicateBracket =
    "a second \"[\" inside an answer group: close the group with \"]\" before the next word";
inline constexpr std::string_view mendMissingBracket =
    "the answer group opened on this line is not closed with \"]\", and the next line does not "
    "begin with \"@\" to carry it on";
inline constexpr std::string_view mendTooManyItems =
    "more than 17 items on one board line (words, split-off letters, quotation marks inside "
    "words, marks): start a new line";
inline constexpr std::string_view mendTooManyParts =
    "more brace parts than the word has letters: the stem keeps at least one letter";

// The characters of the author's text a refusal is about.
struct SourceMark {
    int line = 0;          // the author's line, from 1 (the title); 0: none found
    std::size_t first = 0; // the marked characters of that line in reading
    std::size_t end = 0;   // order: first to end (not included), from 0
};

// What the game makes of a source.
struct Verdict {
    bool accepted = false;
    std::string title;                            // the title line in reading order
    std::optional<LoadedPassage> passage;         // the board the loader made, when accepted
    std::optional<PassageError> refusal;          // the loader's refusal, as it gave it
    SourceMark mark;                              // where the refusal stands in the source
    std::vector<SourceNote> errors;               // why the game refuses it; empty when accepted
    std::vector<SourceNote> warnings;             // what the game passes over without a word
    std::vector<std::string> closing;             // the closing lines as the report shows them
    std::vector<std::vector<int>> boardFileLines; // per board line (from 1) its file lines

    [[nodiscard]] int boardLines() const { return passage ? passage->board.linesUsed() : 0; }
    [[nodiscard]] int wordsToFind() const { return passage ? passage->wordsToFind : 0; }
    [[nodiscard]] bool categoryMarks() const { return passage && passage->hasCategoryMarks; }
};

// Whether a file is a source in reading order rather than a game file:
// valid UTF-8 that holds at least one Hebrew character (U+0590 .. U+05FF).
// A game file's Hebrew letters are the bytes 0x80 .. 0x9A, which UTF-8
// never has on their own.
bool isReadingOrderSource(std::string_view bytes);

// The verdict on source once it was converted into gameFile, bad listing
// the characters the conversion could not take.
Verdict checkConverted(std::string_view source, std::string_view gameFile,
                       const std::vector<Unconvertible>& bad);

// Converts the source, loads it with the game's loader, and tells what the
// loader said in the source's own lines.
inline Verdict checkSource(std::string_view source) {
    std::vector<Unconvertible> bad;
    const std::string gameFile = convertText(source, bad);
    return checkConverted(source, gameFile, bad);
}

// What the game passes over in a passage without a word: lines longer
// than it reads, a title longer than the game screen shows, lines after
// the board is full, closing lines the report does not show or cuts, a
// last word without its group, answers longer than a guess. gameFile is
// the game's file; source, when given, the text it was made from, whose
// characters the warnings then mark; passage the board the loader made
// of it, when it took it.
// boardFileLines, when given, gets for each board line (from 1; entry 0
// empty) the file lines that fill it.
std::vector<SourceNote> passageWarnings(std::string_view gameFile, std::string_view source,
                                        const LoadedPassage* passage,
                                        std::vector<std::vector<int>>* boardFileLines = nullptr);

// The closing lines of a game file as the report shows them, in reading
// order.
std::vector<std::string> shownClosingLines(std::string_view gameFile);

// Where the refusal of gameFile (made from source) stands in source.
SourceMark markOf(std::string_view source, std::string_view gameFile, const PassageError& refusal);

} // namespace kestomar::authoring
