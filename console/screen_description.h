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
};

// What the program does while the picture is shown.
enum class Waiting : std::uint8_t {
    nothing, // a step of an animation, or work under way
    key,     // waiting for a key
    timed,   // a timed wait of waitMs (a key may or may not cut it short)
};

// One player's column of the report, as the report writes it.
struct ReportColumn {
    std::string name; // as stored (CP862, screen order); empty for the computer
    bool computer = false;
    int found = 0;          // words uncovered
    std::string percentage; // as written: "58%", or empty when it has no value
    int correctGuesses = 0;
    int wrongGuesses = 0;
    int boughtWords = 0;
    int boughtLetters = 0;
    int passageViews = 0;
};

struct ScreenDescription {
    ScreenKind screen = ScreenKind::none;
    // menu: the titles of the page shown, top to bottom (CP862, screen order);
    // display options: the options' names
    std::vector<std::string> items;
    // menu: the bar's item (index into items); names: the player; guess line:
    // the player on turn; buying: the word under the cursor, as its index among
    // the board's words; display options: the option under the cursor; -1 for none
    int chosen = -1;
    // where chosen stands on the screen (from 1): menu, buying and display
    // options; 0 elsewhere
    int row = 0;
    int column = 0;
    int width = 0;
    std::string fileName;              // final text: the refused passage's file name, or empty
    int wordsToFind = 0;               // game screen and report
    std::vector<ReportColumn> report;  // report: player 1, then player 2 or the computer
};

} // namespace kestomar
