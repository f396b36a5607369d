// Loading passages onto the board: words with their answer groups, marks,
// the column budget, continuation lines, split words and the board limits.
#include "passage_scene.h"

#include <gtest/gtest.h>

namespace kestomar {
namespace {

using test::bytes;
using test::PassageScene;

std::string blank(std::string_view s) {
    return " " + std::string(s) + " ";
}

// Reading order: the word "book" with an empty group, a blank, the word
// "good" accepting also its feminine form, and a full stop.
TEST(LoadPassage, BookAndGoodLoadIntoThreeTokens) {
    PassageScene s;
    s.load({bytes({0x2E, 0x5B, 0x84, 0x81, 0x85, 0x88, 0x5D, 0x81, 0x85, 0x88, 0x20, 0x5B, 0x5D,
                   0x98, 0x94, 0x91})});
    const std::string book = bytes({0x98, 0x94, 0x91});
    const std::string good = bytes({0x81, 0x85, 0x88});
    const std::string goodFeminine = bytes({0x84, 0x81, 0x85, 0x88});

    EXPECT_EQ(s.token(1, 1).word, book);
    EXPECT_EQ(s.token(1, 1).answers, blank(book));
    EXPECT_EQ(s.token(1, 1).maskOrFlag, "xxx");
    EXPECT_EQ(s.token(1, 1).column, 38);

    EXPECT_EQ(s.token(1, 2).word, good);
    EXPECT_EQ(s.token(1, 2).answers, blank(good) + goodFeminine + " ");
    EXPECT_EQ(s.token(1, 2).maskOrFlag, "xxx");
    EXPECT_EQ(s.token(1, 2).column, 34);

    EXPECT_EQ(s.token(1, 3).word, "");
    EXPECT_EQ(s.token(1, 3).answers, "");
    EXPECT_EQ(s.token(1, 3).maskOrFlag, ".");
    EXPECT_EQ(s.token(1, 3).column, 33);

    EXPECT_EQ(s.tokensOn(1), 3);
    EXPECT_EQ(s.game.wordsToFind, 2);
    EXPECT_FALSE(s.game.hasCategoryMarks);
    EXPECT_TRUE(test::boardInvariantsHold(s.game));
}

// "And the house" with three empty brace parts: the prefixes "and" and
// "the" split off as letters of their own.
TEST(LoadPassage, AndTheHouseSplitsOffItsTwoPrefixes) {
    PassageScene s;
    s.load({bytes({0x5B, 0x7B, 0x7D, 0x7B, 0x7D, 0x7B, 0x7D, 0x5D, 0x9A, 0x89, 0x81, 0x84, 0x85})});
    const std::string whole = bytes({0x9A, 0x89, 0x81, 0x84, 0x85});
    const std::string theHouse = bytes({0x9A, 0x89, 0x81, 0x84});
    const std::string house = bytes({0x9A, 0x89, 0x81});

    EXPECT_EQ(s.token(1, 1).word, house);
    EXPECT_EQ(s.token(1, 1).answers, blank(whole) + blank(theHouse) + blank(house));
    EXPECT_EQ(s.token(1, 1).maskOrFlag, "xxx");
    EXPECT_EQ(s.token(1, 1).column, 36);

    EXPECT_EQ(s.token(1, 2).word, bytes({0x84}));
    EXPECT_EQ(s.token(1, 2).answers, blank(bytes({0x84})) + blank(whole) + blank(theHouse));
    EXPECT_EQ(s.token(1, 2).maskOrFlag, "x");
    EXPECT_EQ(s.token(1, 2).column, 39);

    EXPECT_EQ(s.token(1, 3).word, bytes({0x85}));
    EXPECT_EQ(s.token(1, 3).answers, blank(bytes({0x85})) + blank(whole));
    EXPECT_EQ(s.token(1, 3).maskOrFlag, "x");
    EXPECT_EQ(s.token(1, 3).column, 40);

    EXPECT_EQ(s.tokensOn(1), 3);
    EXPECT_EQ(s.game.wordsToFind, 3);
    EXPECT_TRUE(test::boardInvariantsHold(s.game));
}

std::string repeat(char c, int n) {
    return std::string(static_cast<std::size_t>(n), c);
}

// Where a token lands: the budget runs from column 40 leftwards, blanks to
// the right of an item take columns, groups and the blanks before them do
// not.
TEST(LoadPassage, ColumnBudget) {
    struct Case {
        const char* what;
        std::string line;
        int slot;
        int column;
    };
    const Case cases[] = {
        {"a word at the right end", "[]12", 1, 39},
        {"three blanks before the first word", "[]12   ", 1, 36},
        {"two blanks between word and group take no column", "[]  12", 1, 39},
        {"a mark stands at its own column, its blank right of it", ". []12", 2, 37},
        {"a word after a blank", "[]345 []12", 2, 35},
        {"exactly 40 counted columns", "[]" + repeat('1', 40), 1, 1},
        {"a word too long to keep still counts its full width", "[]" + repeat('7', 25), 1, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PassageScene s;
        s.load({c.line});
        EXPECT_EQ(s.token(1, c.slot).column, c.column);
        EXPECT_TRUE(test::boardInvariantsHold(s.game));
    }
}

TEST(LoadPassage, LongWordsKeepTwentyCharactersAndShowFourteenX) {
    PassageScene s;
    s.load({"[]" + std::string("1234567890123456789012345")});
    EXPECT_EQ(s.token(1, 1).word, "12345678901234567890");
    EXPECT_EQ(s.token(1, 1).maskOrFlag, "xxxxxxxxxxxxxx");
    EXPECT_EQ(s.token(1, 1).answers, " 12345678901234567890 ");
}

TEST(LoadPassage, WordsSharingOneGroupFormOneTokenEachWordAccepted) {
    PassageScene s;
    s.load({"[77]56 34"});
    EXPECT_EQ(s.tokensOn(1), 1);
    EXPECT_EQ(s.token(1, 1).word, "56 34");
    EXPECT_EQ(s.token(1, 1).answers, " 56 34 77 ");
    EXPECT_EQ(s.token(1, 1).maskOrFlag, "xxxxx");
    EXPECT_EQ(s.token(1, 1).column, 36);
}

TEST(LoadPassage, WordReachingTheLeftEndWithoutGroupIsDropped) {
    PassageScene s;
    s.load({"12 []34"});
    EXPECT_EQ(s.tokensOn(1), 1);
    EXPECT_EQ(s.token(1, 1).word, "34");
    EXPECT_EQ(s.game.wordsToFind, 1);
}

TEST(LoadPassage, EveryOtherCharacterIsAMarkOfItsOwn) {
    PassageScene s;
    s.load({"x{@s[h"});
    const char* shown[] = {"h", "[", "s", "@", "{", "x"};
    ASSERT_EQ(s.tokensOn(1), 6);
    for (int slot = 1; slot <= 6; ++slot) {
        EXPECT_EQ(s.token(1, slot).maskOrFlag, shown[slot - 1]) << slot;
        EXPECT_EQ(s.token(1, slot).column, 41 - slot) << slot;
        EXPECT_TRUE(s.token(1, slot).answers.empty()) << slot;
    }
    EXPECT_EQ(s.game.wordsToFind, 0);
    EXPECT_TRUE(test::boardInvariantsHold(s.game));
}

TEST(LoadPassage, SeventeenTokensFillALine) {
    PassageScene s;
    s.load({repeat(',', 17), "[]1" + repeat(',', 16)});
    EXPECT_EQ(s.tokensOn(1), 17);
    EXPECT_EQ(s.tokensOn(2), 17);
    EXPECT_EQ(s.token(2, 17).word, "1");
    EXPECT_TRUE(test::boardInvariantsHold(s.game));
}

TEST(LoadPassage, TitleOnlyAndEmptyLinesGiveEmptyBoardLines) {
    PassageScene s;
    s.writeRaw("just a title");
    loadChosenPassage(s.game);
    for (int line = 1; line <= boardLines; ++line)
        EXPECT_EQ(s.tokensOn(line), 0) << line;
    EXPECT_EQ(s.game.wordsToFind, 0);
    EXPECT_EQ(s.game.patternText, "xxxxxxxxxxxxxx");
    EXPECT_TRUE(test::boardInvariantsHold(s.game));

    s.load({"[]1", "", "[]2"});
    EXPECT_EQ(s.tokensOn(1), 1);
    EXPECT_EQ(s.tokensOn(2), 0);
    EXPECT_EQ(s.token(3, 1).word, "2");
    EXPECT_TRUE(test::boardInvariantsHold(s.game));
}

TEST(LoadPassage, NothingOfThePreviousPassageSurvives) {
    PassageScene s;
    s.load({"[a]12 []34 .", "[{}{}]56"});
    s.game.board.token(1, 1).firstLetterShown = 1;
    s.load({"[]9"});
    EXPECT_EQ(s.tokensOn(1), 1);
    EXPECT_EQ(s.token(1, 1).word, "9");
    EXPECT_EQ(s.tokensOn(2), 0);
    EXPECT_EQ(s.game.wordsToFind, 1);
    EXPECT_TRUE(test::boardInvariantsHold(s.game));
}

TEST(LoadPassage, ALineLongerThanEightyLosesItsRightEnd) {
    PassageScene s;
    // 80 characters: a word with a long group; "[]34" beyond them is lost,
    // and so is the beginning of the line in reading order.
    s.load({"[" + repeat('a', 76) + "]12[]34", "[]5"});
    EXPECT_EQ(s.tokensOn(1), 1);
    EXPECT_EQ(s.token(1, 1).word, "12");
    EXPECT_EQ(s.token(2, 1).word, "5");
}

TEST(LoadPassage, TheEndLineStopsThePassage) {
    struct Case {
        const char* what;
        std::string endLine;
    };
    const Case cases[] = {{"a line of its own", "^^^"}, {"after passage text", "[]77 ^^^ []88"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PassageScene s;
        s.writeRaw("title ^^^ too\r\n[]1\r\n" + c.endLine + "\r\n[]2\r\nthe trailer\r\n");
        loadChosenPassage(s.game);
        EXPECT_EQ(s.tokensOn(1), 1);
        EXPECT_EQ(s.tokensOn(2), 0);
        EXPECT_EQ(s.tokensOn(3), 0);
        EXPECT_EQ(s.game.wordsToFind, 1);
        EXPECT_TRUE(test::boardInvariantsHold(s.game));
    }
}

TEST(LoadPassage, TwentyLinesAtMost) {
    // Lines 21 and 22 would be refused if they were read.
    for (const char* after : {".12", "..12@"}) {
        SCOPED_TRACE(after);
        PassageScene s;
        std::string file = "title\r\n";
        for (int line = 1; line <= 20; ++line)
            file += "[]" + std::to_string(line) + "\r\n";
        file += std::string(after) + "\r\n";
        s.writeRaw(file);
        loadChosenPassage(s.game);
        for (int line = 1; line <= 20; ++line)
            EXPECT_EQ(s.token(line, 1).word, std::to_string(line));
        EXPECT_EQ(s.game.wordsToFind, 20);
        EXPECT_TRUE(test::boardInvariantsHold(s.game));
    }
}

TEST(LoadPassage, ContinuationLinesGoOnWithTheSameBoardLine) {
    PassageScene s;
    s.load({"[]12", "[]34@", "[]5", "", "[]6@", "[]" + repeat('8', 36) + "@"});
    // line 1: "12" then "34" after it, in the same budget
    EXPECT_EQ(s.tokensOn(1), 2);
    EXPECT_EQ(s.token(1, 2).word, "34");
    EXPECT_EQ(s.token(1, 2).column, 37);
    EXPECT_EQ(s.token(2, 1).word, "5");
    // an empty line continued: its items fill that board line
    EXPECT_EQ(s.tokensOn(3), 2);
    EXPECT_EQ(s.token(3, 1).column, 40);
    EXPECT_EQ(s.token(3, 2).column, 4); // 36 characters, columns 4 to 39
    EXPECT_EQ(s.tokensOn(4), 0);
    EXPECT_TRUE(test::boardInvariantsHold(s.game));
}

TEST(LoadPassage, AContinuationMarkOnTheFirstLineIsDropped) {
    PassageScene s;
    s.load({"[]12@", "[]34"});
    EXPECT_EQ(s.tokensOn(1), 1);
    EXPECT_EQ(s.token(1, 1).word, "12");
    EXPECT_EQ(s.token(1, 1).column, 39);
    EXPECT_EQ(s.token(2, 1).word, "34");
    EXPECT_TRUE(test::boardInvariantsHold(s.game));
}

TEST(LoadPassage, AGroupGoesOnInTheNextLine) {
    PassageScene s;
    // The group "b a" ... "d c" spans the two lines; the rest of the second
    // line ("34" with its group) continues board line 1.
    s.load({"b a]12", "[]34[d c @", "[]5"});
    EXPECT_EQ(s.token(1, 1).answers, " 12 d c b a ");
    EXPECT_EQ(s.tokensOn(1), 2);
    EXPECT_EQ(s.token(1, 2).word, "34");
    EXPECT_EQ(s.token(1, 2).column, 37);
    EXPECT_EQ(s.token(2, 1).word, "5");
    EXPECT_TRUE(test::boardInvariantsHold(s.game));
}

TEST(LoadPassage, AGroupWithoutOpeningBracketInItsSecondLineEndsThere) {
    PassageScene s;
    s.load({"a]12", "b@", "[]3"});
    EXPECT_EQ(s.token(1, 1).answers, " 12 ba ");
    EXPECT_EQ(s.tokensOn(1), 1);
    EXPECT_EQ(s.token(2, 1).word, "3");
}

TEST(LoadPassage, ALongGroupKeepsTheEightyCharactersNearestTheWord) {
    PassageScene s;
    s.load({repeat('a', 70) + "]1", "[" + repeat('b', 20) + "@"});
    EXPECT_EQ(s.token(1, 1).answers, " 1 " + repeat('b', 10) + repeat('a', 70) + " ");
}

TEST(LoadPassage, CategoryMarksAnywhereInAGroup) {
    struct Case {
        std::string group;
        int slot; // the token whose answers keep the mark
        std::string kept;
    };
    const Case cases[] = {{"~", 1, "~"},
                          {"#", 1, "#"},
                          {"*", 1, "*"},
                          {"^", 1, "^"},
                          {"&", 1, "&"},
                          {"=", 1, "="},
                          {"34=", 1, "34="},
                          // inside the split-off letter's brace part: that letter's only
                          {"{}{=a }", 2, "=a "}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        PassageScene s;
        s.load({"[]5", "[" + c.group + "]12"});
        EXPECT_TRUE(s.game.hasCategoryMarks);
        EXPECT_TRUE(s.token(2, c.slot).answers.contains(c.kept));
    }
    PassageScene plain;
    plain.load({"[a!b%]12 .[-]3"});
    EXPECT_FALSE(plain.game.hasCategoryMarks);
}

// Split words: the letters split off the front of the word in reading
// order, their answers, and the quote mark between a prefix and the word.
TEST(LoadPassage, SplitWordWithPlainAnswersAndBracePartTexts) {
    PassageScene s;
    s.load({"[789 {a }{b }]345"});
    EXPECT_EQ(s.token(1, 1).word, "34");
    EXPECT_EQ(s.token(1, 1).column, 38);
    EXPECT_EQ(s.token(1, 1).maskOrFlag, "xx");
    EXPECT_EQ(s.token(1, 1).answers, " 345  34  789  78 a ");
    EXPECT_EQ(s.token(1, 2).word, "5");
    EXPECT_EQ(s.token(1, 2).column, 40);
    EXPECT_EQ(s.token(1, 2).answers, " 5  345  9  789 b ");
    EXPECT_EQ(s.game.wordsToFind, 2);
    EXPECT_TRUE(test::boardInvariantsHold(s.game));
}

TEST(LoadPassage, QuoteMarkInsideASplitWordBecomesATokenOfItsOwn) {
    struct Case {
        const char* what;
        std::string line;
        std::string stem;
        std::string letter; // empty: a single brace part splits off nothing
        int quoteSlot;
        int quoteColumn;
    };
    const Case cases[] = {
        // "and" + quote mark + "house": the mark stands between prefix and word
        {"between the prefix and the stem", cp862("[{}{}]תיב\"ו"), cp862("תיב"), cp862("ו"), 3, 39},
        // an abbreviation with a prefix: the mark stands inside the stem
        {"inside the stem", cp862("[{}{}]ל\"הצב"), cp862("להצ"), cp862("ב"), 3, 37},
        {"with a single brace part", cp862("[{}]תיב\"ו"), cp862("תיבו"), "", 2, 39},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PassageScene s;
        s.load({c.line});
        EXPECT_EQ(s.token(1, 1).word, c.stem);
        EXPECT_EQ(s.token(1, 1).column, 36);
        EXPECT_FALSE(s.token(1, 1).answers.contains("\""));
        if (!c.letter.empty()) {
            EXPECT_EQ(s.token(1, 2).word, c.letter);
            EXPECT_EQ(s.token(1, 2).column, 40);
        }
        const BoardToken& quote = s.token(1, c.quoteSlot);
        EXPECT_EQ(quote.maskOrFlag, "\"");
        EXPECT_EQ(quote.column, c.quoteColumn);
        EXPECT_TRUE(quote.word.empty());
        EXPECT_TRUE(quote.answers.empty());
        EXPECT_EQ(s.tokensOn(1), c.quoteSlot);
        EXPECT_EQ(s.game.wordsToFind, c.quoteSlot - 1);
        EXPECT_TRUE(test::boardInvariantsHold(s.game));
    }
}

// A word wider than the 20 characters a slot keeps still splits off its
// real first letter in reading order, at the word's right end.
TEST(LoadPassage, SplitWordLongerThanTwentyCharacters) {
    PassageScene s;
    s.load({"[{}{}]" + std::string("123456789012345678901234")});
    EXPECT_EQ(s.token(1, 1).column, 17);
    EXPECT_EQ(s.token(1, 1).word, "12345678901234567890");
    EXPECT_EQ(s.token(1, 1).maskOrFlag, "xxxxxxxxxxxxxx");
    EXPECT_EQ(s.token(1, 2).word, "4");
    EXPECT_EQ(s.token(1, 2).column, 40);
    EXPECT_TRUE(s.token(1, 2).answers.view().starts_with(" 4  123456789012345678901234 "));
}

TEST(WordVariants, FormsForEachPart) {
    struct Case {
        std::string text;
        int part, lastPart;
        std::string entries;
    };
    const Case cases[] = {
        {"12345", 0, 2, " 12345  1234  123 "},
        {"12345", 1, 2, " 4  12345  1234 "},
        {"12345", 2, 2, " 5  12345 "},
        // a plain answer too short for its letter: the letter entry is left out
        {"7", 1, 2, " 7   "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wordVariants(LoaderText(c.text), c.part, c.lastPart), c.entries)
            << c.text << " part " << c.part;
}

TEST(BraceParts, CountingAndTexts) {
    EXPECT_EQ(countBraceParts("{}{}{}"), 3);
    EXPECT_EQ(countBraceParts("ab{x }c{y }"), 2);
    EXPECT_EQ(countBraceParts("{{}"), 1); // the character after a "{" is skipped with it
    EXPECT_EQ(bracePartText("ab{x }c{y }", 0), "x ");
    EXPECT_EQ(bracePartText("ab{x }c{y }", 1), "y ");
    EXPECT_EQ(bracePartText("ab{x }c{y }", 2), "y ");
    EXPECT_EQ(bracePartText("ab{x", 0), "");

    LoaderText group = "  ab cd{x }ef";
    EXPECT_EQ(nextPlainAnswer(group), "ab");
    EXPECT_EQ(nextPlainAnswer(group), "cd");
    EXPECT_EQ(nextPlainAnswer(group), "");
    EXPECT_EQ(group, "{x }ef");
}

TEST(QuoteInsideWord, OnlyWhenTheNextGroupHasBraceParts) {
    EXPECT_TRUE(quoteInsideWord("[{}{}]12\""));
    EXPECT_TRUE(quoteInsideWord("[a{b}]. 12\""));
    EXPECT_FALSE(quoteInsideWord("[ab]12\""));
    EXPECT_FALSE(quoteInsideWord("{}12\""));
    EXPECT_FALSE(quoteInsideWord("[{}][ab]12\""));
}

} // namespace
} // namespace kestomar
