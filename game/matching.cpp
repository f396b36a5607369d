// The reveal engine: which hidden tokens a text solves, drawing their words,
// and the end-of-game test built on the last guess.
#include "game/matching.h"

#include "console/screen_model.h"
#include "console/text_output.h"
#include "game/input_lines.h"

#include <algorithm>

namespace kestomar {

namespace {

constexpr std::size_t guessCapacity = 30;
constexpr std::uint8_t blinkBit = 128;
constexpr std::string_view noVariant = "#@#";

// A player types the regular form of a letter at the end of a word; the
// passage holds the final form there. Text is in screen order, so the end
// of the word in reading order is its first stored byte.
std::uint8_t finalFormOf(std::uint8_t c) {
    switch (c) {
    case 0x96: // tsadi
        return 0x95;
    case 0x94: // pe
        return 0x93;
    case 0x8B: // kaf
        return 0x8A;
    case 0x8E: // mem
        return 0x8D;
    case 0x90: // nun
        return 0x8F;
    default:
        return 0;
    }
}

ShortText<guessCapacity> finalFormVariant(const ShortText<guessCapacity>& guess) {
    std::uint8_t replacement = finalFormOf(guess.first());
    if (replacement == 0) return ShortText<guessCapacity>(noVariant);
    ShortText<guessCapacity> variant;
    variant.append(replacement);
    variant.append(guess.view().substr(1));
    return variant;
}

// " text ", the form in which an answer stands in an answer list.
std::string spaced(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += ' ';
    out += text;
    out += ' ';
    return out;
}

struct Search {
    std::string guess;   // spaced
    std::string variant; // spaced
    ShortText<guessCapacity> plainGuess;
    ShortText<guessCapacity> plainVariant;

    explicit Search(std::string_view typed) {
        const ShortText<guessCapacity> shortened(typed);
        plainGuess = shortened;
        plainVariant = finalFormVariant(shortened);
        guess = spaced(shortened.view());
        variant = spaced(plainVariant.view());
    }

    [[nodiscard]] bool accepts(const BoardToken& token) const {
        return token.answers.contains(guess) || token.answers.contains(variant);
    }
    [[nodiscard]] bool equalsWord(const BoardToken& token) const {
        return token.word == plainGuess || token.word == plainVariant;
    }
};

// The entries of a hidden token's answers that the game's test accepts,
// each once, in their order.
std::vector<std::string> acceptedEntries(const BoardToken& token) {
    std::vector<std::string> entries;
    if (!token.hidden()) return entries;
    std::string_view rest = token.answers.view();
    while (!rest.empty()) {
        const std::size_t blank = rest.find(' ');
        const std::string_view entry = rest.substr(0, blank);
        rest.remove_prefix(blank == std::string_view::npos ? rest.size() : blank + 1);
        if (entry.empty()) continue;
        // Longer than the search holds: no guess reaches it, but the author
        // hears of it.
        const bool accepted = entry.size() > guessCapacity ? token.answers.contains(spaced(entry))
                                                           : Search(entry).accepts(token);
        if (!accepted) continue;
        if (std::find(entries.begin(), entries.end(), entry) == entries.end())
            entries.emplace_back(entry);
    }
    return entries;
}

// A solved word that equals the guess sets the result, unless a hidden
// token was found; the last such token in board order decides.
void noteSolvedWord(const BoardToken& token, std::uint8_t& result) {
    if (result == found) return;
    result = token.maskOrFlag == "s" ? alreadyShown : alreadySolved;
}

// The bought first letter of a word: its last stored byte, in blue.
void redrawFirstLetter(Console& console, const BoardToken& token, int line) {
    const int at = token.column + static_cast<int>(token.word.length()) - 1;
    const char letter = static_cast<char>(token.word.last());
    writeAt(console, at, line, std::string_view(&letter, 1), colourBlue);
}

} // namespace

std::uint8_t revealMatches(Game& game, std::string_view guessIn, bool clearAnswers,
                           WordCount* counter, std::uint8_t colour) {
    const ShortText<guessCapacity> guess(guessIn);
    if (guess.empty()) return notFound;

    Console& console = game.console;
    std::uint8_t result = notFound;
    setRegion(console, regionBoard, false);

    const Search search(guess.view());

    for (int line = 1; line <= boardLines; ++line) {
        for (int slot = 1; slot <= lineSlots; ++slot) {
            BoardToken& token = game.board.token(line, slot);
            if (token.hidden()) {
                if (!search.accepts(token)) continue;
                result = found;
                if (clearAnswers) token.answers.clear();
                if (counter != nullptr) ++*counter;
                writeAt(console, token.column, line, token.word, colour);
                if (colour < blinkBit && token.word.length() > 1 && token.firstLetterShown != 0)
                    redrawFirstLetter(console, token, line);
            } else if (search.equalsWord(token)) {
                noteSolvedWord(token, result);
            }
        }
    }

    if (colour >= blinkBit) {
        // The found words blink for a moment, then stay in the steady colour;
        // nothing is solved here, so the same tokens still accept the guess.
        waitKeyOrTimeout(console, 1);
        const auto steady = static_cast<std::uint8_t>(colour - blinkBit);
        for (int line = 1; line <= boardLines; ++line) {
            for (int slot = 1; slot <= lineSlots; ++slot) {
                const BoardToken& token = game.board.token(line, slot);
                if (token.hidden()) {
                    if (!search.accepts(token)) continue;
                    result = found;
                    writeAt(console, token.column, line, token.word, steady);
                    if (token.word.length() > 1 && token.firstLetterShown != 0)
                        redrawFirstLetter(console, token, line);
                } else if (search.equalsWord(token)) {
                    noteSolvedWord(token, result);
                }
            }
        }
    }

    setRegion(console, regionStatus, false);
    return result;
}

bool noteSingleLettersAndCheckOver(Game& game) {
    game.onlySingleLetters = true;
    for (int line = 1; line <= boardLines; ++line) {
        for (int slot = 1; slot <= lineSlots; ++slot) {
            const BoardToken& token = game.board.token(line, slot);
            if (token.hidden() && token.word.length() > 1) game.onlySingleLetters = false;
        }
    }
    // The last guess is not yet finished when this is asked: a board where
    // every hidden token accepts it is a board it has just cleared. An empty
    // last guess (a function key or Esc with nothing typed) has found
    // nothing; as two blanks it would pass for an answer wherever a group was
    // written with a double blank.
    const std::string lastGuess = spaced(game.lastGuess.view());
    for (int line = 1; line <= boardLines; ++line) {
        for (int slot = 1; slot <= lineSlots; ++slot) {
            const BoardToken& token = game.board.token(line, slot);
            if (!token.hidden()) continue;
            if (game.lastGuess.empty() || !token.answers.contains(lastGuess)) return false;
        }
    }
    return true;
}

bool acceptsGuess(const BoardToken& token, std::string_view guess) {
    return !guess.empty() && guess.size() <= guessCapacity && Search(guess).accepts(token);
}

std::vector<std::string> acceptedAnswers(const BoardToken& token) {
    std::vector<std::string> typeable;
    for (std::string& entry : acceptedEntries(token)) {
        const bool typed = std::all_of(entry.begin(), entry.end(), [](char c) {
            return acceptedInGuess(static_cast<std::uint8_t>(c));
        });
        if (typed && entry.size() <= guessLimit) typeable.push_back(std::move(entry));
    }
    return typeable;
}

std::vector<std::string> untypeableAnswers(const BoardToken& token) {
    std::vector<std::string> tooLong;
    for (std::string& entry : acceptedEntries(token))
        if (entry.size() > guessLimit) tooLong.push_back(std::move(entry));
    return tooLong;
}

TokenClass classifyToken(const Game& game, int token, int line) {
    const BoardToken& t = game.board.token(line, token);
    if (!t.hidden()) return nothingHidden;
    if (t.word.length() > 1) return hiddenWord;
    if (t.word.length() == 1) return hiddenOneLetter;
    return nothingHidden;
}

} // namespace kestomar
