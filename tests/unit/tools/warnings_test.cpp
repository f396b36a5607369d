// What the game passes over without a word, told to the author where it
// stands; and the answers a hidden word accepts, as the game's own test
// finds them.
#include "console/cp862.h"
#include "game/matching.h"
#include "tools/source_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace kestomar {
namespace {

using authoring::checkSource;
using authoring::SourceNote;
using authoring::Verdict;

std::string repeated(const std::string& text, int n) {
    std::string out;
    for (int i = 0; i < n; ++i)
        out += text;
    return out;
}

// Line n of source (from 1) as code points, and its characters first to end
// back in UTF-8.
std::string markedText(const std::string& source, const SourceNote& note) {
    std::string_view rest = source;
    for (int i = 1; i < note.line; ++i)
        rest.remove_prefix(rest.find('\n') + 1);
    rest = rest.substr(0, rest.find('\n'));
    std::u32string line;
    while (!rest.empty())
        line += takeUtf8(rest);
    std::string out;
    for (std::size_t i = note.first; i < note.end && i < line.size(); ++i)
        appendUtf8(out, line[i]);
    return out;
}

const std::string sixteen = "אבגדהוזחטיכלמנסע"; // 16 letters, one more than a guess

TEST(PassageWarnings, EachThingTheGamePassesOverIsToldOnItsLine) {
    struct Case {
        const char* what;
        std::string source;
        std::string_view kind;
        int line;
        int count;
        std::string marked; // the characters the warning marks
        std::string text;   // the word or answer it names
    };
    const std::vector<Case> cases = {
        {"a title past the game screen's 20 characters", "בוקר של יום ראשון בכפר\nטוב[]\n",
         authoring::warnLongTitle, 1, 22, "פר", ""},
        {"a last word without its group", "כותרת\nספר[] טוב\n", authoring::warnDroppedWord, 2, 0,
         "טוב", "טוב"},
        {"a line after the board's 20", "כותרת\n" + repeated("טוב[]\n", 21),
         authoring::warnUnreadLines, 22, 1, "", ""},
        {"a carried line after the board's 20", "כותרת\n" + repeated("טוב[]\n", 20) + "@ רע[]\n",
         authoring::warnUnreadLines, 22, 1, "", ""},
        // The report's first word count covers the third line from its 9th
        // character in reading order.
        {"a third closing line of 12 characters", "כותרת\nטוב[]\n^^^\nאחת\nשתיים\nאבגדהוזחטיכל\n",
         authoring::warnCoveredClosing, 6, 12, "טיכל", ""},
        {"a third closing line of 40 characters",
         "כותרת\nטוב[]\n^^^\nאחת\nשתיים\n" + repeated("אבגדהוזחטי", 4) + "\n",
         authoring::warnCoveredClosing, 6, 40, repeated("אבגדהוזחטי", 3).substr(16), ""},
        {"a fourth closing line", "כותרת\nטוב[]\n^^^\nאחת\nשתיים\nשלוש\nארבע\n",
         authoring::warnHiddenClosing, 7, 4, "", ""},
        {"a closing line past the report's 37 characters",
         "כותרת\nטוב[]\n^^^\n" + repeated("א", 37) + "בגד\n", authoring::warnLongClosing, 4, 40,
         "בגד", ""},
        {"an answer longer than a guess", "כותרת\nטוב[" + sixteen + "]\n",
         authoring::warnLongAnswer, 2, 16, sixteen, sixteen},
        {"a word longer than a guess", "כותרת\n" + sixteen + "[]\n", authoring::warnLongAnswer, 2,
         16, sixteen, sixteen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Verdict verdict = checkSource(c.source);
        ASSERT_TRUE(verdict.accepted) << (verdict.errors.empty() ? "" : verdict.errors[0].message);
        ASSERT_EQ(verdict.warnings.size(), 1u);
        const SourceNote& note = verdict.warnings[0];
        EXPECT_EQ(note.kind, c.kind);
        EXPECT_EQ(note.line, c.line);
        EXPECT_EQ(note.count, c.count);
        EXPECT_EQ(markedText(c.source, note), c.marked);
        EXPECT_EQ(note.text, c.text);
        EXPECT_FALSE(note.hint.empty());
    }
}

TEST(PassageWarnings, WhatTheGameTakesWholeIsNotWarnedAbout) {
    const std::vector<std::string> sources = {
        // 20 characters of title, a 15-letter answer, two closing lines of 37
        "בוקר של יום ראשון בכ\nטוב[" + sixteen.substr(0, 30) + "]\n^^^\n" + repeated("א", 37) +
            "\n" + repeated("ב", 37) + "\n\n\n",
        // 20 board lines, the last one's group carried on the next file line
        "כותרת\n" + repeated("טוב[]\n", 19) + "טוב[טובה\n@ טובים]\n",
        // a carried line inside the board, and a line of blanks after it
        "כותרת\nטוב[]\n@ רע[]\n   \n",
        // a third closing line of 8 characters, all beside the first count,
        // and blanks after them
        "כותרת\nטוב[]\n^^^\nאחת\nשתיים\nסוף טוב!      \n",
    };
    for (const std::string& source : sources) {
        SCOPED_TRACE(source);
        const Verdict verdict = checkSource(source);
        ASSERT_TRUE(verdict.accepted);
        for (const SourceNote& note : verdict.warnings)
            ADD_FAILURE() << note.line << ": " << note.message;
    }
}

TEST(PassageWarnings, TheThirdClosingLineIsToldWhatTheFirstCountCoversOfIt) {
    // The count's number stands in the report's columns 6 to 8 and its
    // label in 10 to 31, over a line whose first character in reading order
    // is in column 39.
    const Verdict verdict =
        checkSource("כותרת\nטוב[]\n^^^\nאחת\nשתיים\n" + repeated("אבגדהוזחטי", 3) + "\n");
    ASSERT_EQ(verdict.warnings.size(), 1u);
    const SourceNote& note = verdict.warnings[0];
    EXPECT_EQ(note.message, "closing line 3 is covered by the report's first word count");
    EXPECT_NE(note.hint.find("covers its characters 9 to 30 and 32 to 34 in reading order"),
              std::string::npos)
        << note.hint;
    EXPECT_NE(note.hint.find("only characters 1 to 8, 31 and 35 to 37 show"), std::string::npos)
        << note.hint;
    EXPECT_EQ(note.hint.find("never seen"), std::string::npos);
}

TEST(PassageWarnings, TheReportsClosingLinesAreGivenAsItShowsThem) {
    const Verdict verdict =
        checkSource("כותרת\nטוב[]\n^^^\nשלום לכם\n" + repeated("א", 37) + "בגד\nשלוש\n");
    const std::vector<std::string> shown = {"שלום לכם", repeated("א", 37)};
    EXPECT_EQ(verdict.closing, shown);
}

// The answers the stem of the first word accepts, in reading order, sorted.
std::vector<std::string> stemAnswers(const std::string& source) {
    const Verdict verdict = checkSource(source);
    EXPECT_TRUE(verdict.accepted);
    std::vector<std::string> answers;
    if (!verdict.passage) return answers;
    for (const std::string& answer : acceptedAnswers(verdict.passage->board.token(1, 1))) {
        std::string shown = authoring::showText(answer);
        while (!shown.empty() && (shown.back() == '\n' || shown.back() == ' '))
            shown.pop_back();
        answers.push_back(shown);
    }
    std::sort(answers.begin(), answers.end());
    return answers;
}

TEST(AcceptedAnswers, AreWhatTheGamesTestAcceptsAndAPlayerCanType) {
    struct Case {
        const char* what;
        std::string source;
        std::vector<std::string> answers;
    };
    const std::vector<Case> cases = {
        {"plain answers", "כ\nטוב[טובה טובים]\n", {"טוב", "טובה", "טובים"}},
        {"a brace answer with its blank before it",
         "כ\nלכיתה[{}{ כיתות}]\n",
         {"לכיתה", "כיתה", "כיתות"}},
        {"a brace answer with its blank after it is never met",
         "כ\nלכיתה[{}{כיתות }]\n",
         {"לכיתה", "כיתה"}},
        {"a category mark is no answer", "כ\nטוב[~ טובה]\n", {"טוב", "טובה"}},
        {"an answer longer than a guess", "כ\nטוב[" + sixteen + "]\n", {"טוב"}},
        {"an answer named twice is listed once", "כ\nטוב[טובה טובה]\n", {"טוב", "טובה"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> expected = c.answers;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(stemAnswers(c.source), expected);
    }
}

} // namespace
} // namespace kestomar
