// The game against the computer: the player's turn, the turn at the
// keyboard with a second try after a guess that finds nothing, and the
// computer's turn, which picks a hidden word at random, types it out on the
// message lines and reveals it.
#include "game/computer.h"

#include "console/cp862.h"
#include "console/screen_model.h"
#include "console/text_output.h"
#include "game/announcements.h"
#include "game/matching.h"
#include "game/turns.h"

#include <array>
#include <string>
#include <string_view>

namespace kestomar {

namespace {

constexpr Colour colourPlayer = colourPlayer1;   // the player's lasting colour
constexpr Colour colourComputer = colourPlayer2; // the computer's lasting colour
constexpr std::uint8_t colourSearching = blinking(colourLightRed);
constexpr Colour colourTyped = colourWhite;
constexpr std::uint8_t colourReveal = blinking(colourWhite); // then steady white

// The computer's typing starts at this column of the first message line.
constexpr int typingColumn = 15;

// The player's turn: the words the computer found in its last turn are
// solved at the first input and take their lasting light red, and a first
// input that finds nothing leaves the turn a second try.
constexpr TurnRules playerRules{
    .player = 1, .previousColour = colourComputer, .secondTry = true, .refusalColumn = 7};

// "... the computer is searching for a word"
const std::string& searchingText() {
    static const std::string text = cp862("... הלמ שפחמ בשחמה");
    return text;
}
// "the computer solves ... "
const std::string& solvingText() {
    static const std::string text = cp862(" ... רתופ בשחמה");
    return text;
}
// The computer's turn; false when the game ended in it.
bool computerTurn(Game& game) {
    Console& con = game.console;
    if (gameEnds(game)) {
        showLastGuessInColour(game, colourPlayer);
        return false;
    }
    con.describe({.screen = ScreenKind::computerTurn, .wordsToFind = game.wordsToFind});
    setRegion(con, regionStatus, true);
    writeAt(con, typingColumn, 1, searchingText(), colourSearching);
    waitKeyOrTimeout(con, 1);

    // The player's words of the turn just ended are solved before the
    // computer chooses, so it never takes the word the player just found.
    finishLastGuess(game, colourPlayer);
    if (gameEnds(game)) {
        showLastGuessInColour(game, colourPlayer);
        return false;
    }

    game.lastGuess = chooseComputerWord(game);
    ++game.player(2).correctGuesses;

    const int length = static_cast<int>(game.lastGuess.length());
    writeAt(con, typingColumn, 1, std::string(18, ' '), colourComputer);
    writeAt(con, typingColumn + length, 1, solvingText(), colourComputer);
    // Typed as Hebrew is written: the last stored character, the first
    // letter in reading order, comes first, at the right end.
    for (int i = length; i >= 1; --i) {
        const char letter = static_cast<char>(game.lastGuess.at(static_cast<std::size_t>(i)));
        writeAt(con, typingColumn - 1 + i, 1, std::string_view(&letter, 1), colourTyped);
        con.delayMs(100);
    }
    waitKeyOrTimeout(con, 1);

    game.lastMatchResult =
        revealMatches(game, game.lastGuess.view(), false, &game.computerFound, colourReveal);
    drawScoreLine(game);

    if (gameEnds(game)) {
        showLastGuessInColour(game, colourComputer);
        return false;
    }
    return true;
}

// Candidate words are kept in three lists of bounded length, each word
// followed by a blank. The computer takes a word up to its first blank, so
// of a token of several words sharing one answer group it types one word,
// which that group accepts alone.
constexpr std::uint8_t candidateSeparator = ' ';
constexpr std::size_t candidateListCount = 3;
using CandidateList = ShortText<255>;

// Whether the word already stands between blanks (or at the start of a
// list and before a blank) in one of the lists.
bool isCollected(const std::array<CandidateList, candidateListCount>& lists,
                 std::string_view word) {
    const std::string entry = ' ' + std::string(word) + ' ';
    for (const CandidateList& list : lists) {
        const std::string text = ' ' + list.str();
        if (text.find(entry) != std::string::npos) return true;
    }
    return false;
}

} // namespace

void playAgainstComputer(Game& game) {
    for (;;) {
        game.letterPurchaseAllowed = true;
        if (playTurn(game, playerRules)) return;
        if (!computerTurn(game)) return;
    }
}

ShortText<30> chooseComputerWord(Game& game) {
    std::array<CandidateList, candidateListCount> lists{};
    int candidateCount = 0;

    for (int line = 1; line <= boardLines; ++line) {
        for (int slot = 1; slot <= lineSlots; ++slot) {
            const BoardToken& token = game.board.token(line, slot);
            if (!token.hidden() || token.word.empty()) continue;
            // One-letter words only once nothing longer is hidden.
            if (!game.onlySingleLetters && token.word.length() <= 1) continue;
            if (isCollected(lists, token.word.view())) continue;
            for (CandidateList& list : lists) {
                if (list.length() + token.word.length() + 2 > CandidateList::capacity) continue;
                list.append(token.word);
                list.append(candidateSeparator);
                ++candidateCount;
                break;
            }
        }
    }

    // The target-th word, counted through list 1, then 2, then 3. The walk
    // counts the words between blanks, so a group of several words counts
    // each of them, and the words collected last may lie beyond its reach.
    const int target =
        static_cast<int>(game.random(static_cast<std::uint32_t>(candidateCount))) + 1;
    std::size_t k = 0;
    for (int i = 1; i != target; ++i) {
        CandidateList& list = lists[k];
        list.erase(1, list.find(candidateSeparator));
        if (list.empty() && k + 1 < candidateListCount) ++k;
    }
    const CandidateList& chosen = lists[k];
    const std::size_t end = chosen.find(candidateSeparator);
    return chosen.substr(1, end == 0 ? chosen.length() : end - 1);
}

} // namespace kestomar
