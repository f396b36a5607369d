// Scenes of the game against the computer: the player's turn with its second
// try, the computer's choice of a word, its typing and its reveal.
#include "game/computer.h"

#include "console/keys.h"
#include "console/screen_model.h"
#include "game/matching.h"
#include "game/report.h"
#include "game_scene.h"
#include "tests/support/scene.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

namespace kestomar {
namespace {

using test::GameScene;
using test::Keys;
using test::putWord;

// Fixture words, in storage order (the screen's left-to-right order).
constexpr std::string_view house = "תיב";
constexpr std::string_view book = "רפס";
constexpr std::string_view dog = "בלכ";
constexpr std::string_view horse = "סוס";
constexpr std::string_view sea = "םי"; // on no board: a wrong guess
constexpr std::string_view andLetter = "ו";
constexpr std::string_view theLetter = "ה";

constexpr std::uint8_t attrWhite = 0x7F;    // white on light grey
constexpr std::uint8_t attrYellow = 0x7E;   // player 1's words
constexpr std::uint8_t attrLightRed = 0x7C; // the computer's words

std::string text(std::string_view utf8) {
    return cp862(utf8);
}

// The word the computer would choose with the game's generator seeded so.
std::string choiceWithSeed(Game& game, std::uint32_t seed) {
    game.rng.seed(seed);
    return chooseComputerWord(game).str();
}

void startComputerGame(GameScene& scene) {
    scene.game.gameMode = againstComputer;
    scene.game.player1Name.assign(text("ינד"));
    setRegion(scene.console, regionScreen, true);
}

// --- a whole game -----------------------------------------------------------

TEST(ComputerGame, ComputerTypesItsWordRightToLeftAndWinsTheGame) {
    test::TempDir dir;
    dir.write("story.txt", test::cp862Lines({"story", "^^^", "the end"}));
    GameScene scene(7);
    Game& game = scene.game;
    startComputerGame(scene);
    listOnePassage(game.catalog, dir.dir(), "story.txt", "");
    putWord(game, 1, 1, 38, house);
    putWord(game, 1, 2, 34, book);
    putWord(game, 2, 1, 38, book);
    game.wordsToFind = 3;

    // The player finds the house; the only word left for the computer is
    // the book, which stands twice on the board.
    Keys(scene.device).layoutGuess(house).then().keys({' '}).then().keys({' '});
    playAgainstComputer(game);

    EXPECT_EQ(game.player1Found, 1);
    EXPECT_EQ(game.player(1).correctGuesses, 1);
    EXPECT_EQ(game.computerFound, 2);
    EXPECT_EQ(game.player(2).correctGuesses, 1); // one guess, two tokens

    // Typed from column 17 leftwards to column 15, a letter every 100 ms, in
    // white, directly left of the solving text.
    const std::string typed = text(book);
    auto atColumn17 =
        scene.device.firstShown(17, 24, static_cast<std::uint8_t>(typed[2]), attrWhite);
    auto atColumn16 =
        scene.device.firstShown(16, 24, static_cast<std::uint8_t>(typed[1]), attrWhite);
    auto atColumn15 =
        scene.device.firstShown(15, 24, static_cast<std::uint8_t>(typed[0]), attrWhite);
    ASSERT_TRUE(atColumn17 && atColumn16 && atColumn15);
    EXPECT_EQ(*atColumn16, *atColumn17 + 100);
    EXPECT_EQ(*atColumn15, *atColumn17 + 200);
    EXPECT_TRUE(scene.device.everShown(18, 24, text(" ... רתופ בשחמה")));
    EXPECT_TRUE(scene.device.everShown(15, 24, text("... הלמ שפחמ בשחמה")));
    // Revealed blinking white, as a player's guess is, before its lasting colour.
    EXPECT_TRUE(scene.device.firstShown(34, 3, static_cast<std::uint8_t>(typed[0]), 0xFF));

    // The lasting colours: the player's word yellow, the computer's light red.
    EXPECT_EQ(scene.cells(3, 38, 40), house);
    EXPECT_EQ(scene.attr(38, 3), attrYellow);
    EXPECT_EQ(scene.cells(3, 34, 36), book);
    EXPECT_EQ(scene.attr(34, 3), attrLightRed);
    EXPECT_EQ(scene.cells(4, 38, 40), book);
    EXPECT_EQ(scene.attr(40, 4), attrLightRed);
    EXPECT_EQ(scene.cells(1, 2, 4), "33%");
    EXPECT_EQ(scene.cells(1, 31, 33), "67%");

    showEndReport(game);
    EXPECT_EQ(scene.cells(24, 15, 29), "ךתוא חצינ בשחמה"); // the computer beat you
    EXPECT_EQ(scene.attr(15, 24), 0xF5);                   // blinking magenta
    EXPECT_EQ(scene.cells(12, 36, 38), "  1");             // the computer's guesses
    EXPECT_EQ(scene.cells(22, 36, 39), " 67%");
}

TEST(ComputerGame, PlayersLastGuessEndsTheGameBeforeTheComputerActs) {
    GameScene scene;
    Game& game = scene.game;
    startComputerGame(scene);
    putWord(game, 1, 1, 38, house);
    putWord(game, 1, 2, 34, book);
    putWord(game, 2, 1, 38, book);
    putWord(game, 2, 2, 36, andLetter);
    game.wordsToFind = 4;

    // The house is found; the computer takes the book, the one word of more
    // than one letter; the player finds the last word, "and".
    Keys(scene.device).layoutGuess(house).layoutGuess(andLetter);
    playAgainstComputer(game);

    EXPECT_EQ(game.player1Found, 2);
    EXPECT_EQ(game.computerFound, 2);
    EXPECT_EQ(game.player(2).correctGuesses, 1); // no turn after the last word
    // The computer's words were solved at the player's next input in light
    // red; the player's last word ends the game in yellow.
    EXPECT_FALSE(game.board.token(1, 2).hidden());
    EXPECT_EQ(scene.attr(34, 3), attrLightRed);
    EXPECT_EQ(scene.attr(38, 4), attrLightRed);
    EXPECT_EQ(scene.cells(4, 36, 36), andLetter);
    EXPECT_EQ(scene.attr(36, 4), attrYellow);
    EXPECT_EQ(scene.attr(38, 3), attrYellow);
}

TEST(ComputerGame, FifteenLetterWordPutsTheSolvingTextFromColumn30AndWraps) {
    GameScene scene;
    Game& game = scene.game;
    startComputerGame(scene);
    const std::string_view longWord = "סנמלכיטחזוהדגבא"; // 15 letters
    putWord(game, 1, 1, 26, longWord);
    game.wordsToFind = 1;

    Keys(scene.device).layoutGuess(sea).layoutGuess(sea);
    playAgainstComputer(game);

    EXPECT_EQ(game.computerFound, 1);
    EXPECT_EQ(scene.cells(24, 15, 29), longWord);
    EXPECT_EQ(scene.cells(24, 30, 40), " ... רתופ ב");
    EXPECT_EQ(scene.cells(25, 1, 4), "שחמה");
}

TEST(ComputerGame, WordLongerThan15IsTypedCutAndRevealsNothing) {
    GameScene scene;
    Game& game = scene.game;
    startComputerGame(scene);
    const std::string_view longWord = "עסנמלכיטחזוהדגבא"; // 16 letters
    putWord(game, 1, 1, 25, longWord);
    game.wordsToFind = 1;

    // Two wrong guesses pass the turn; the player's next input ends the script.
    Keys(scene.device).layoutGuess(sea).layoutGuess(sea);
    EXPECT_THROW(playAgainstComputer(game), KeyScriptExhausted);

    EXPECT_EQ(game.player(2).correctGuesses, 1);
    EXPECT_EQ(game.computerFound, 0);
    EXPECT_TRUE(game.board.token(1, 1).hidden());
    const std::string typedPart = text(longWord).substr(0, 15);
    EXPECT_TRUE(scene.device.everShown(15, 24, typedPart));
}

TEST(ComputerGame, GroupLongerThan15IsFinishedByOneOfItsWords) {
    GameScene scene;
    Game& game = scene.game;
    startComputerGame(scene);
    // "the big house in the town": three words sharing one answer group,
    // 16 characters with the blanks, the last hidden token of the game.
    const std::string_view group = "ריעבש לודגה תיבה";
    putWord(game, 1, 1, 25, group);
    game.wordsToFind = 1;

    Keys(scene.device).layoutGuess(sea).layoutGuess(sea);
    playAgainstComputer(game); // returns: the game is over

    EXPECT_EQ(game.lastGuess.str(), text("ריעבש"));
    EXPECT_EQ(game.computerFound, 1);
    EXPECT_EQ(scene.cells(24, 15, 19), "ריעבש");
    EXPECT_EQ(scene.cells(3, 25, 40), group); // the whole token is uncovered
}

// --- the player's turn: who acts next ---------------------------------------

struct TurnCase {
    const char* name;
    void (*script)(Keys&);
    int computerTurns; // before the player is asked for the input that is not scripted
    int wrongGuesses;
    int boughtWords;
    int boughtLetters;
};

const TurnCase turnCases[] = {
    {"a wrong guess gets a second try", [](Keys& in) { in.layoutGuess(sea); }, 0, 1, 0, 0},
    {"two wrong guesses pass the turn", [](Keys& in) { in.layoutGuess(sea).layoutGuess(sea); }, 1,
     2, 0, 0},
    {"a wrong guess then a found one passes",
     [](Keys& in) { in.layoutGuess(sea).layoutGuess(house); }, 1, 1, 0, 0},
    {"a found first guess passes at once", [](Keys& in) { in.layoutGuess(house); }, 1, 0, 0, 0},
    {"a word bought first does not yet pass",
     [](Keys& in) { in.then().extended(scanF4).keys({keyEnter}); }, 0, 0, 1, 0},
    {"a second bought word passes",
     [](Keys& in) {
         in.then().extended(scanF4).keys({keyEnter}).then().extended(scanF4).keys({keyEnter});
     },
     1, 0, 2, 0},
    {"the quit prompt left with Esc first does not pass",
     [](Keys& in) {
         in.then().then().keys({keyEscape, keyEscape});
     },
     0, 0, 0, 0},
    {"a wrong guess then the quit prompt left with Esc passes",
     [](Keys& in) {
         in.layoutGuess(sea).then().keys({keyEscape, keyEscape});
     },
     1, 1, 0, 0},
    {"a second first letter in one cycle is ignored",
     [](Keys& in) {
         in.then().extended(scanF3).keys({keyEnter}).then().extended(scanF3).keys({keyEnter});
     },
     0, 0, 0, 1},
};

void PrintTo(const TurnCase& c, std::ostream* out) {
    *out << c.name;
}

class PlayerTurn : public testing::TestWithParam<TurnCase> {};

TEST_P(PlayerTurn, DecidesWhoActsNext) {
    const TurnCase& c = GetParam();
    GameScene scene;
    Game& game = scene.game;
    startComputerGame(scene);
    putWord(game, 1, 1, 38, house);
    putWord(game, 1, 2, 34, book);
    putWord(game, 2, 1, 38, dog);
    putWord(game, 2, 2, 34, horse);
    game.wordsToFind = 4;
    Keys inputs(scene.device);
    c.script(inputs);

    // The script runs dry when the player is asked for one more input.
    EXPECT_THROW(playAgainstComputer(game), KeyScriptExhausted);

    EXPECT_EQ(game.player(2).correctGuesses, c.computerTurns);
    EXPECT_EQ(game.player(1).wrongGuesses, c.wrongGuesses);
    EXPECT_EQ(game.player(1).boughtWords, c.boughtWords);
    EXPECT_EQ(game.player(1).boughtLetters, c.boughtLetters);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlayerTurn, testing::ValuesIn(turnCases),
                         [](const testing::TestParamInfo<TurnCase>& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                             return name;
                         });

TEST(PlayerTurnStoryViews, FourthViewIsRefusedOnTheSecondMessageLine) {
    GameScene scene;
    Game& game = scene.game;
    startComputerGame(scene);
    game.player1Name.assign(text("לאינד")); // five letters
    putWord(game, 1, 1, 38, house);
    putWord(game, 1, 2, 34, book);
    game.wordsToFind = 2;

    Keys(scene.device)
        .then()
        .extended(scanF2)
        .then()
        .extended(scanF2)
        .then()
        .extended(scanF2)
        .then()
        .extended(scanF2);
    EXPECT_THROW(playAgainstComputer(game), KeyScriptExhausted);

    EXPECT_EQ(game.player(1).passageViews, 3);
    EXPECT_EQ(scene.device.bells(), 1);
    // The message and the name fit on row 25 without scrolling the message
    // lines: it ends in column 39 at the latest.
    const std::string message = text("בוש רופיסה תא תוארל לוכי אל התא לאינד");
    const int from = 40 - static_cast<int>(message.size());
    EXPECT_TRUE(scene.device.everShown(from, 25, message));
}

// --- the computer's choice ---------------------------------------------------

TEST(ComputerChoice, NeverTheWordThePlayerJustFound) {
    std::set<std::string> chosen;
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
        GameScene scene(seed);
        Game& game = scene.game;
        startComputerGame(scene);
        putWord(game, 1, 1, 38, house);
        putWord(game, 1, 2, 34, book);
        putWord(game, 1, 3, 30, dog);
        game.wordsToFind = 3;

        Keys(scene.device).layoutGuess(house);
        EXPECT_THROW(playAgainstComputer(game), KeyScriptExhausted);

        ASSERT_EQ(game.player(2).correctGuesses, 1);
        EXPECT_NE(game.lastGuess.str(), text(house)) << "seed " << seed;
        chosen.insert(game.lastGuess.str());
    }
    EXPECT_EQ(chosen, (std::set<std::string>{text(book), text(dog)}));
}

TEST(ComputerChoice, OneLetterWordsOnlyWhenNothingLongerIsHidden) {
    GameScene scene;
    Game& game = scene.game;
    putWord(game, 1, 1, 40, andLetter);
    putWord(game, 1, 2, 36, house);
    putWord(game, 2, 1, 40, theLetter);
    noteSingleLettersAndCheckOver(
        game); // the end-of-game test tells whether only one-letter words remain

    for (std::uint32_t seed = 1; seed <= 20; ++seed)
        EXPECT_EQ(choiceWithSeed(game, seed), text(house)) << "seed " << seed;

    game.board.token(1, 2).answers.clear(); // the house is solved
    noteSingleLettersAndCheckOver(game);
    std::set<std::string> chosen;
    for (std::uint32_t seed = 1; seed <= 20; ++seed)
        chosen.insert(choiceWithSeed(game, seed));
    EXPECT_EQ(chosen, (std::set<std::string>{text(andLetter), text(theLetter)}));
}

TEST(ComputerChoice, EachDistinctWordIsOneCandidate) {
    GameScene scene;
    Game& game = scene.game;
    for (int line = 1; line <= 5; ++line)
        putWord(game, line, 1, 38, book);
    putWord(game, 6, 1, 38, dog);

    // Two candidates, whatever the number of tokens: about half the turns
    // go to the dog (one turn in six if every token counted).
    int dogs = 0;
    for (std::uint32_t seed = 1; seed <= 600; ++seed)
        if (choiceWithSeed(game, seed) == text(dog)) ++dogs;
    EXPECT_GT(dogs, 240);
    EXPECT_LT(dogs, 360);
}

TEST(ComputerChoice, WordsSharingOneAnswerGroupAreGuessedOneWordAtATime) {
    GameScene scene;
    Game& game = scene.game;
    const std::string_view twoWords = "בלכ תיב"; // one token of two words
    putWord(game, 1, 1, 34, twoWords);
    putWord(game, 1, 2, 30, horse);

    std::set<std::string> chosen;
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
        const std::string word = choiceWithSeed(game, seed);
        EXPECT_EQ(word.find(' '), std::string::npos) << "seed " << seed;
        chosen.insert(word);
    }
    // Each word of the group alone, never the group typed whole.
    EXPECT_TRUE(chosen.contains(text(dog)));
    EXPECT_TRUE(chosen.contains(text(house)));
    EXPECT_FALSE(chosen.contains(text(twoWords)));
    for (const std::string& word : chosen)
        EXPECT_TRUE(word == text(dog) || word == text(house) || word == text(horse)) << word;
}

// More words than one list holds (a list takes 255 characters, a
// four-letter word and its blank five, so 140 of them fill nearly three):
// the words that went on into the second and third lists are chosen as
// well, and no turn comes back empty.
TEST(ComputerChoice, EveryWordOfABoardFullerThanOneListIsChosenAndNoneIsEmpty) {
    GameScene scene;
    Game& game = scene.game;
    const std::string letters = "אבגדהוזחטיכלמנסעפצקרשת";
    std::set<std::string> onBoard;
    for (int line = 1; line <= 20; ++line) {
        for (int slot = 1; slot <= 7; ++slot) {
            const int n = (line - 1) * 7 + slot - 1; // 140 distinct words
            const std::string word = letters.substr(2 * static_cast<std::size_t>(n % 22), 2) +
                                     letters.substr(2 * static_cast<std::size_t>(n / 22), 2) + "וש";
            putWord(game, line, slot, 40 - 5 * slot, word);
            onBoard.insert(text(word));
        }
    }
    ASSERT_EQ(onBoard.size(), 140u);
    std::set<std::string> chosen;
    for (std::uint32_t seed = 1; seed <= 4000; ++seed) {
        const std::string word = choiceWithSeed(game, seed);
        ASSERT_FALSE(word.empty()) << "seed " << seed;
        ASSERT_TRUE(onBoard.contains(word)) << "seed " << seed << ": " << word;
        chosen.insert(word);
    }
    EXPECT_EQ(chosen, onBoard);
}

TEST(ComputerChoice, NothingHiddenGivesAnEmptyWord) {
    GameScene scene;
    Game& game = scene.game;
    putWord(game, 1, 1, 38, house).answers.clear();
    noteSingleLettersAndCheckOver(game);
    EXPECT_EQ(chooseComputerWord(game).length(), 0u);
}

} // namespace
} // namespace kestomar
