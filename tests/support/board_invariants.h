// What every successful load leaves on the board, as one check that any test
// can run after loading a passage:
//  - the used slots of a line are 1 to k without gaps, the rest fully empty;
//  - every token lies within columns 1 to 40, in reading order (a split
//    word's letters to the right of its stem, its quote mark inside the
//    word), and tokens do not overlap except a split word's quote mark
//    under its stem;
//  - a token has answers exactly when it has a word; a word shows one x per
//    character (at most 14), a mark one character that is not a word
//    character or a blank;
//  - no first letter is bought yet, and wordsToFind counts the tokens with
//    answers.
#pragma once

#include "console/cp862.h"
#include "game/game_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace kestomar::test {

namespace detail {

inline bool isWordByte(std::uint8_t c) {
    return isHebrewLetter(c) || (c >= '0' && c <= '9');
}

inline bool isEmptySlot(const BoardToken& t) {
    return t.word.empty() && t.answers.empty() && t.maskOrFlag.empty() && t.column == 0 &&
           t.firstLetterShown == 0;
}

inline bool isQuoteToken(const BoardToken& t) {
    return t.word.empty() && t.maskOrFlag == "\"";
}

inline bool isSplitLetter(const BoardToken& t) {
    return t.word.length() == 1 && t.hidden() && t.maskOrFlag == "x";
}

inline int widthOf(const BoardToken& t) {
    return t.word.empty() ? 1 : static_cast<int>(t.word.length());
}

} // namespace detail

inline ::testing::AssertionResult boardInvariantsHold(const Game& game) {
    using namespace detail;
    int hiddenTokens = 0;
    for (int line = 1; line <= boardLines; ++line) {
        auto fail = [line](int slot) {
            return ::testing::AssertionFailure() << "line " << line << " slot " << slot << ": ";
        };
        int used = 0;
        while (used < lineSlots && !game.board.token(line, used + 1).maskOrFlag.empty())
            ++used;
        for (int slot = used + 1; slot <= lineSlots; ++slot)
            if (!isEmptySlot(game.board.token(line, slot)))
                return fail(slot) << "a slot after the line's last token is not empty";

        int readLeft = 41;                 // leftmost column of the groups before
        int groupLeft = 0, groupRight = 0; // the columns of the current group
        int prevColumn = 0;
        for (int slot = 1; slot <= used; ++slot) {
            const BoardToken& t = game.board.token(line, slot);
            const int width = widthOf(t);
            if (t.column < 1 || t.column + width - 1 > 40)
                return fail(slot) << "columns " << int(t.column) << ".." << t.column + width - 1
                                  << " leave the 40 columns";
            if (t.firstLetterShown != 0) return fail(slot) << "first letter marked as bought";
            if (t.hidden() != !t.word.empty())
                return fail(slot) << "answers and word disagree (word \"" << t.word.str()
                                  << "\", answers \"" << t.answers.str() << "\")";
            if (!t.word.empty()) {
                ++hiddenTokens;
                std::string run(std::min<std::size_t>(t.word.length(), 14), 'x');
                if (t.maskOrFlag != run)
                    return fail(slot) << "mask or flag \"" << t.maskOrFlag.str() << "\"";
                if (t.answers.first() != ' ')
                    return fail(slot) << "answers do not start with a blank";
            } else if (t.maskOrFlag.length() != 1 || t.maskOrFlag.first() == ' ' ||
                       isWordByte(t.maskOrFlag.first())) {
                return fail(slot) << "mark token shows \"" << t.maskOrFlag.str() << "\"";
            }

            const int right = t.column + width - 1;
            const bool letterOfSplit = slot > 1 && isSplitLetter(t) && t.column > prevColumn;
            const bool quoteOfSplit = slot > 1 && isQuoteToken(t) && groupLeft > 0 &&
                                      t.column >= groupLeft && t.column <= groupRight;
            if (letterOfSplit || quoteOfSplit) {
                groupRight = std::max(groupRight, right);
            } else {
                readLeft = std::min(readLeft, groupLeft > 0 ? groupLeft : 41);
                if (right >= readLeft)
                    return fail(slot) << "column " << int(t.column)
                                      << " is not left of the tokens read before it";
                groupLeft = t.column;
                groupRight = right;
                // A word of 20 characters may have been cut to them: as
                // written it may reach as far as the tokens read before it,
                // and its quote mark may stand there.
                if (t.word.length() == 20) groupRight = readLeft - 1;
            }
            prevColumn = t.column;

            for (int other = 1; other < slot; ++other) {
                const BoardToken& o = game.board.token(line, other);
                const int oRight = o.column + widthOf(o) - 1;
                const bool overlap = t.column <= oRight && o.column <= right;
                const bool quoteUnderStem = isQuoteToken(t) && o.hidden();
                if (overlap && !quoteUnderStem) return fail(slot) << "overlaps slot " << other;
            }
        }
    }
    if (hiddenTokens != game.wordsToFind)
        return ::testing::AssertionFailure() << "wordsToFind is " << int(game.wordsToFind)
                                             << " but " << hiddenTokens << " tokens have answers";
    return ::testing::AssertionSuccess();
}

} // namespace kestomar::test
