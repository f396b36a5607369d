// What the screen shows, in the program's own terms: which screen is up, the
// choices it offers, and what the program waits for there. The console hands
// it to the device with every picture, so that what an edition adds around
// the game (taps, the text mirror for screen readers, the page's final view,
// kept results) and a test that plays a scene know where the game stands
// without reading the game's texts back from the cells. The terminal shows
// cells only and passes it by.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kestomar {

enum class ScreenKind : std::uint8_t {
    none,            // nothing described yet: the program is starting
    intro,           // the intro's pictures and tunes
    title,           // the title screen
    instructions,    // the instructions, at the start or recalled by F1
    menu,            // the passage menu: items, chosen (the bar's item), row
    loading,         // the chosen passage being read
    previewQuestion, // whether to look at the passage before the game
    modeChoice,      // one player, two players, against the computer
    names,           // a player's name being typed: chosen is the player (1, 2)
    displayOptions,  // eclipse mode's word display options: chosen is the option under the cursor
    guessLine,       // the game screen with the guess line waiting: chosen is the player on turn
    buying,          // a word or first letter being bought: chosen is the word under the cursor
    computerTurn,    // the computer's guess being typed
    passageView,     // the whole passage shown for a time
    quitPrompt,      // leave the game, or the program
    report,          // the end-of-game report: report holds its figures
    finalText,       // the program's end: fileName names a refused passage file
    finalBoard,      // a game's last board, until a key brings its report
};

// What the program does while the picture is shown.
enum class Waiting : std::uint8_t {
    nothing, // a step of an animation, or work under way
    key,     // waiting for a key
    timed,   // a timed wait of waitMs (a key may or may not cut it short)
};

// One player's column of the report, as the report writes it.
struct ReportColumn {
    std::string name{}; // as stored (CP862, screen order); empty for the computer
    bool computer = false;
    int found = 0;            // words uncovered
    std::string percentage{}; // as written: "58%" ("0%" when nothing was to find)
    int correctGuesses = 0;
    int wrongGuesses = 0;
    int boughtWords = 0;
    int boughtLetters = 0;
    int passageViews = 0;

    bool operator==(const ReportColumn&) const = default;
};

struct ScreenDescription {
    ScreenKind screen = ScreenKind::none;
    // menu: the titles of the page shown, top to bottom (CP862, screen order);
    // display options: the options' names; final text of a refused passage:
    // the word its report names
    std::vector<std::string> items{};
    // menu: the bar's item (index into items); names: the player; guess line:
    // the player on turn; buying: the word under the cursor, as its index among
    // the board's words (the slots that hold a word, solved or not, line by line
    // and slot by slot from 0); display options: the option under the cursor
    // (index into items); -1 for none
    int chosen = -1;
    // where chosen stands on the screen (screen cells from 1): the bar, the
    // cells the buying cursor highlights, the option's name; final text of a
    // refused passage: the board line its report names; 0 elsewhere
    int row = 0;
    int column = 0;
    int width = 0;
    // final text: the refused passage's file name as the file system holds it
    // (UTF-8), or empty
    std::string fileName{};
    int wordsToFind = 0;                // game screen and report
    std::vector<ReportColumn> report{}; // report: player 1, then player 2 or the computer
    // display options: for each of items, whether its words are shown (the
    // option stands in the left-hand column)
    std::vector<bool> optionsShown{};
    // report: the passage's word counts as its upper lines write them
    int totalWords = 0;
    int differentWords = 0;
    int exposedWords = 0;

    bool operator==(const ScreenDescription&) const = default;
};

// The names an edition's scripts and the tests' logs use for the screens
// and the waits.
constexpr std::string_view screenKindName(ScreenKind kind) {
    switch (kind) {
    case ScreenKind::none:
        return "none";
    case ScreenKind::intro:
        return "intro";
    case ScreenKind::title:
        return "title";
    case ScreenKind::instructions:
        return "instructions";
    case ScreenKind::menu:
        return "menu";
    case ScreenKind::loading:
        return "loading";
    case ScreenKind::previewQuestion:
        return "previewQuestion";
    case ScreenKind::modeChoice:
        return "modeChoice";
    case ScreenKind::names:
        return "names";
    case ScreenKind::displayOptions:
        return "displayOptions";
    case ScreenKind::guessLine:
        return "guessLine";
    case ScreenKind::buying:
        return "buying";
    case ScreenKind::computerTurn:
        return "computerTurn";
    case ScreenKind::passageView:
        return "passageView";
    case ScreenKind::quitPrompt:
        return "quitPrompt";
    case ScreenKind::report:
        return "report";
    case ScreenKind::finalText:
        return "finalText";
    case ScreenKind::finalBoard:
        return "finalBoard";
    }
    return "none";
}

constexpr std::string_view waitingName(Waiting waiting) {
    switch (waiting) {
    case Waiting::nothing:
        return "nothing";
    case Waiting::key:
        return "key";
    case Waiting::timed:
        return "timed";
    }
    return "nothing";
}

} // namespace kestomar
