// A full board holds more words to find than a byte can count.
#include "game/announcements.h"
#include "passage_scene.h"

#include <gtest/gtest.h>

namespace kestomar {
namespace {

TEST(WordsToFind, BoardOfThreeHundredFortyOneLetterWordsCountsThemAll) {
    test::PassageScene s;
    // Seventeen one-letter words (alef), each with an empty group, a blank
    // between them: 33 columns and 67 characters of the line.
    std::string line = "[]\x80";
    for (int i = 1; i < lineSlots; ++i)
        line = "[]\x80 " + line;
    std::string file = "title\r\n";
    for (int l = 0; l < boardLines; ++l)
        file += line + "\r\n";
    s.writeRaw(file);
    loadChosenPassage(s.game);
    EXPECT_TRUE(test::boardInvariantsHold(s.game));
    EXPECT_EQ(s.game.wordsToFind, 340);
    EXPECT_EQ(scorePercentage(170, s.game.wordsToFind), "50%");
    EXPECT_EQ(scorePercentage(340, s.game.wordsToFind), "100%");
}

} // namespace
} // namespace kestomar
