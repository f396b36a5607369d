// Pasted characters rewritten as the game can show them, counted by kind;
// kestomar-text --plain rewrites through the same table and says what it
// changed; convert makes the folder of the game file it writes.
#include "support/read_file.h"
#include "support/scene.h"
#include "tools/kestomar_text.h"
#include "tools/plain_text.h"

#include "support/tool_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace kestomar {
namespace {

using authoring::PlainChange;
using authoring::plainText;
using authoring::runKestomarText;
using test::TempDir;

// Both the text and the list of changes are compared, so a change that is made but not counted
// fails, and so does one counted under the wrong kind. The changes are compared as a vector: their
// order is part of what is expected, and a kind that did not occur must be absent, as the last
// case's empty list shows.
TEST(PlainText, EachPastedCharacterBecomesWhatTheGameShowsAndIsCounted) {
    struct Case {
        const char* what;
        std::string pasted;
        std::string plain;
        std::vector<std::pair<std::string_view, int>> changes; // kind, count
    };
    // The counts are of pasted characters, not of what replaces them: two ellipses count 2, though
    // six full stops are written. A dropped character leaves the blanks around it alone, so the
    // paseq between two blanks gives a double blank and the nun hafukha at the end leaves a
    // trailing one. In the meteg case the 6 are three qamats, one meteg and the two dots U+05C4
    // and U+05C5.
    const std::vector<Case> cases = {
        {"niqqud dropped", "שָׁלוֹם", "שלום", {{"niqqud", 3}}},
        {"cantillation dropped, niqqud beside it",
         "בְּרֵאשִׁ֖ית",
         "בראשית",
         {{"niqqud", 5}, {"cantillation", 1}}},
        {"maqaf as a hyphen", "בית־ספר", "בית-ספר", {{"maqaf", 1}}},
        {"gershayim and geresh", "צה״ל ג׳ירפה", "צה\"ל ג'ירפה", {{"gershayim", 1}, {"geresh", 1}}},
        {"typographic quotes straight",
         "“שלום” ‘כן’ «לא»",
         "\"שלום\" 'כן' \"לא\"",
         {{"quotes", 4}, {"apostrophes", 2}}},
        {"direction marks dropped",
         "\u200Fשלום\u200E 12\u202B\u202C",
         "שלום 12",
         {{"direction", 4}}},
        {"dashes and no-break spaces", "א – ב\u00A0ג", "א - ב ג", {{"dashes", 1}, {"spaces", 1}}},
        {"an ellipsis as three full stops",
         "חיכינו… וחיכינו…",
         "חיכינו... וחיכינו...",
         {{"ellipsis", 2}}},
        {"meteg and the upper and lower dots go with the niqqud",
         "הָֽאָדָם \u05C4ו\u05C5",
         "האדם ו",
         {{"niqqud", 6}}},
        {"sof pasuq as a colon", "הָאָֽרֶץ׃", "הארץ:", {{"niqqud", 4}, {"sofpasuq", 1}}},
        {"paseq and nun hafukha dropped",
         "וַיֹּאמֶר ׀ אֱלֹהִים ׆",
         "ויאמר  אלהים ",
         {{"niqqud", 7}, {"scribal", 2}}},
        {"a plain text is left as it is", "טוב[] רע[].\n^^^\n", "טוב[] רע[].\n^^^\n", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<PlainChange> changes;
        EXPECT_EQ(plainText(c.pasted, changes), c.plain);
        // Reduced to kind and count so that == can compare them with the case's pairs; the kinds
        // are compared by their text.
        std::vector<std::pair<std::string_view, int>> counted;
        for (const PlainChange& change : changes)
            counted.emplace_back(change.kind, change.count);
        EXPECT_EQ(counted, c.changes);
    }
}

using test::ToolRun;
ToolRun run(const std::vector<std::string>& args) {
    return test::runTool(args);
}

// One source goes through the tool four times: refused as pasted, accepted by check with --plain,
// converted with --plain, and the written file checked again without the option.
TEST(PlainOption, CheckAndConvertTakeAPastedTextAndSayWhatChanged) {
    TempDir dir;
    const auto pasted = dir.write("story.txt", "כותרת\nשָׁלוֹם[] בית[]־ספר[]\n");
    // without --plain the first mark is refused
    const ToolRun refused = run({"check", pasted.string()});
    EXPECT_EQ(refused.code, 1);
    EXPECT_NE(refused.out.find("U+05B8"), std::string::npos) << refused.out;

    const ToolRun checked = run({"check", "--plain", pasted.string()});
    EXPECT_EQ(checked.code, 0) << checked.out;
    // The expected text runs from the file's name to the line's end, so a third kind of change
    // reported here would fail: three marks on the first word and one maqaf are all there is.
    EXPECT_NE(
        checked.out.find(pasted.string() + ": plain: niqqud marks dropped: 3, maqaf as \"-\": 1\n"),
        std::string::npos)
        << checked.out;
    // The three empty groups are the three words; the hyphen that replaces the maqaf stands
    // between two groups and counts as a mark, not a word.
    EXPECT_NE(checked.out.find("3 words to find"), std::string::npos) << checked.out;

    // convert makes the folder it writes into
    const auto made = dir.path() / "TEXT" / "story.txt";
    // TEXT does not exist yet in the temporary folder, which holds only story.txt.
    const ToolRun converted = run({"convert", "--plain", pasted.string(), made.string()});
    EXPECT_EQ(converted.code, 0) << converted.err;
    EXPECT_NE(converted.out.find("plain: "), std::string::npos);
    const ToolRun again = run({"check", made.string()});
    EXPECT_EQ(again.code, 0) << again.out;
}

// A verse pasted from a Bible text, with every mark such a text has: the
// tool refuses it as it stands and accepts it with --plain.
TEST(PlainOption, APastedVerseIsAcceptedWithPlain) {
    TempDir dir;
    const auto verse = dir.write("verse.txt", "בראשית א א\n"
                                              "בְּרֵאשִׁ֖ית[] בָּרָ֣א[] אֱלֹהִ֑ים[] ׀ אֵ֥ת הַשָּׁמַ֖יִם[] וְאֵ֥ת הָאָֽרֶץ[]׃ ׆\n"
                                              "וְהָאָ֗רֶץ הָיְתָ֥ה תֹ֙הוּ֙[] וָבֹ֔הוּ[]\u05C4\u05C5׃\n");
    const ToolRun refused = run({"check", verse.string()});
    EXPECT_EQ(refused.code, 1);

    // Seven words to find come from seven groups, five in the first line of the verse and two in
    // the second; the words typed without a group of their own add nothing to the count.
    const ToolRun checked = run({"check", "--plain", verse.string()});
    EXPECT_EQ(checked.code, 0) << checked.out << checked.err;
    EXPECT_NE(checked.out.find(verse.string() +
                               ": plain: niqqud marks dropped: 38, cantillation marks dropped: 11, "
                               "sof pasuq as \":\": 2, paseq and nun hafukha dropped: 2\n"),
              std::string::npos)
        << checked.out;
    EXPECT_NE(checked.out.find("7 words to find"), std::string::npos) << checked.out;
}

// The source itself is acceptable, so the failure can only come from the output side: a regular
// file already has the name TEXT, and the message must name that folder, not the file that was to
// go into it.
TEST(ConvertCommand, AFolderThatCannotBeMadeIsNamed) {
    TempDir dir;
    const auto in = dir.write("story.txt", "כותרת\nטוב[]\n");
    const auto blocker = dir.write("TEXT", "a file where the folder should be");
    const ToolRun ran = run({"convert", in.string(), (blocker / "story.txt").string()});
    EXPECT_EQ(ran.code, 1);
    EXPECT_NE(ran.err.find("cannot make the folder " + blocker.string()), std::string::npos)
        << ran.err;
}

} // namespace
} // namespace kestomar
