#include "passages/loader.h"

#include "console/cp862.h"

#include <initializer_list>
#include <string>
#include <utility>

namespace kestomar {

namespace {

constexpr std::uint8_t quoteMark = 0x22;
constexpr int firstColumnBudget = boardColumns + 1;
constexpr std::string_view categoryMarks = "~#*^&=";

// A refusal on its way out of the load, from wherever the loader met it.
struct Refusal {
    PassageError error;
};

[[noreturn]] void refuse(const LoaderState& s, int lineNumber,
                         std::initializer_list<std::string_view> pieces) {
    throw Refusal{{lineNumber, s.fileLine, {pieces.begin(), pieces.end()}}};
}

bool isWordCharacter(std::uint8_t c) {
    return isHebrewLetter(c) || (c >= '0' && c <= '9');
}

// Puts c in front of text. A full text keeps what it has: the characters
// taken first, which stand nearest the word.
void putInFront(LoaderText& text, std::uint8_t c) {
    if (!text.full()) text.prepend(c);
}

// Moves group characters from the right end of lineText to the front of
// tokenText until a "[" is the last character (true) or the line is used up
// (false). A "]" on the way is a second closing bracket.
bool takeGroupText(LoaderState& s) {
    while (!s.lineText.empty()) {
        std::uint8_t c = s.lineText.last();
        if (c == '[') return true;
        if (c == ']') refuse(s, s.lineNumber, {s.lineText.view(), duplicateBracket});
        putInFront(s.tokenText, c);
        s.lineText.removeLast();
    }
    return false;
}

LoaderText wordOnly(const LoaderText& text) {
    LoaderText entry;
    entry.append(' ');
    entry.append(text);
    entry.append(' ');
    return entry;
}

bool lineHasRoom(const LoaderState& s, int slots) {
    return s.tokenNumber + slots <= lineSlots;
}

// A word taken by scanToken, with the blanks to its right (at the end of
// tokenText) and those between it and its group (at the front).
void takeWord(LoaderState& s) {
    LoadedPassage& passage = s.passage;
    s.columnBudget -= static_cast<int>(s.tokenText.length());
    if (s.columnBudget <= 0)
        refuse(s, s.lineNumber, {s.tokenText.view(), s.lineCopy.view(), wordTooWide});
    while (s.tokenText.last() == ' ')
        s.tokenText.removeLast();
    // The blanks before the group take no columns once the word has fitted.
    while (s.tokenText.first() == ' ') {
        s.tokenText.removeFirst();
        ++s.columnBudget;
    }
    if (!lineHasRoom(s, 0))
        refuse(s, s.lineNumber, {s.tokenText.view(), s.lineCopy.view(), tooManyItems});

    const LoaderText word = s.tokenText;
    const int column = s.columnBudget;
    BoardToken& token = passage.board.token(s.lineNumber, s.tokenNumber);
    token.column = static_cast<std::uint8_t>(column);
    token.word = word;
    token.maskOrFlag = LoaderText(hiddenPattern).substr(1, word.length());
    ++passage.wordsToFind;

    if (scanToken(s) != groupToken)
        refuse(s, s.lineNumber, {s.tokenText.view(), s.lineCopy.view(), groupMissing});
    const LoaderText group = s.tokenText;
    if (group.contains('{')) {
        SplitCounts counts = splitWord(s, group, word, column);
        passage.wordsToFind = static_cast<WordCount>(passage.wordsToFind + counts.letters);
        s.tokenNumber += counts.slotsUsed;
    } else {
        ShortText<100> answers = wordOnly(token.word);
        if (!group.empty()) {
            answers.append(group);
            answers.append(' ');
        }
        token.answers = answers;
    }
    for (char mark : categoryMarks)
        if (group.contains(static_cast<std::uint8_t>(mark))) passage.hasCategoryMarks = true;
    ++s.tokenNumber;
}

// A mark taken by scanToken: the blanks to its right, then the mark.
void takeMark(LoaderState& s) {
    s.columnBudget -= static_cast<int>(s.tokenText.length());
    if (s.columnBudget <= 0)
        refuse(s, s.lineNumber, {s.tokenText.view(), s.lineCopy.view(), markTooWide});
    if (!lineHasRoom(s, 0))
        refuse(s, s.lineNumber, {s.tokenText.view(), s.lineCopy.view(), tooManyItems});
    BoardToken& token = s.passage.board.token(s.lineNumber, s.tokenNumber);
    token.column = static_cast<std::uint8_t>(s.columnBudget);
    token.word.clear();
    token.maskOrFlag.clear();
    token.maskOrFlag.append(s.tokenText.last());
    token.answers.clear();
    ++s.tokenNumber;
}

// Fills the passage from its lines; a format error leaves as a Refusal.
void loadLines(LoaderState& s) {
    TextLines& lines = *s.lines;
    lines.readLine(lineLimit); // the title
    s.fileLine = 1;
    s.lineNumber = 1;
    while (!lines.atEnd() && s.lineNumber <= boardLines) {
        s.lineText = LoaderText(lines.readLine(lineLimit));
        ++s.fileLine;
        if (endsPassage(s.lineText.view())) break;
        s.lineCopy = s.lineText;
        const bool continues = carriesOn(s.lineText.view());
        if (continues) s.lineText.removeLast();
        // The first passage line has no board line before it to continue:
        // it starts line 1 like any other line.
        if (continues && s.lineNumber > 1) {
            --s.lineNumber;
        } else {
            s.columnBudget = firstColumnBudget;
            s.tokenNumber = 1;
        }
        while (!s.lineText.empty()) {
            switch (scanToken(s)) {
            case wordToken:
                takeWord(s);
                break;
            case markToken:
                takeMark(s);
                break;
            case groupToken:
                refuse(s, s.lineNumber, {s.tokenText.view(), s.lineCopy.view(), groupWithoutWord});
            case lineEnd: {
                // blanks, or a word that reached the line's left end without
                // a group: dropped
                std::string_view word = s.tokenText.view();
                while (!word.empty() && word.front() == ' ')
                    word.remove_prefix(1);
                while (!word.empty() && word.back() == ' ')
                    word.remove_suffix(1);
                if (!word.empty())
                    s.passage.droppedWords.push_back({s.fileLine, std::string(word)});
                break;
            }
            }
        }
        ++s.lineNumber;
    }
}

} // namespace

PassageLoad loadPassage(std::string_view bytes) {
    PassageLoad result{std::in_place_type<LoadedPassage>};
    TextLines lines(bytes);
    LoaderState s(std::get<LoadedPassage>(result), &lines);
    try {
        loadLines(s);
    } catch (Refusal& refused) {
        result = std::move(refused.error);
    }
    return result;
}

std::string passageErrorText(const PassageError& error) {
    std::string text = " in line " + std::to_string(error.boardLine) + " in word ";
    for (const std::string& piece : error.pieces) {
        text += piece;
        text += "\r\n";
    }
    return text;
}

std::string readPassageLines(TextFile& file) {
    // A line without "@" starts a board line wherever the loader meets it,
    // or is refused as the missing rest of a group; once such lines have
    // filled the board, the loader may still read on through the lines
    // that carry a group or a line on, and one line after them. A "^^^"
    // line without "@" ends the passage or is refused.
    std::string bytes = file.readLine(lineLimit) + "\r\n"; // the title
    int freshLines = 0;
    while (!file.atEnd()) {
        const std::string line = file.readLine(lineLimit);
        (bytes += line) += "\r\n";
        const bool carries = line.find(continuationMark) != std::string::npos;
        if (carries) continue;
        if (freshLines == boardLines || endsPassage(line)) break;
        ++freshLines;
    }
    return bytes;
}

ScanResult scanToken(LoaderState& s) {
    bool inWord = false;
    s.tokenText.clear();
    for (;;) {
        if (s.lineText.empty()) return lineEnd;
        std::uint8_t c = s.lineText.last();
        if (c == ']') {
            if (inWord) return wordToken;
            s.lineText.removeLast();
            if (!takeGroupText(s)) {
                // The group goes on in the next file line, after that line's
                // continuation mark.
                s.lineText =
                    s.lines != nullptr ? LoaderText(s.lines->readLine(lineLimit)) : LoaderText();
                ++s.fileLine;
                std::size_t mark = s.lineText.find(static_cast<std::uint8_t>(continuationMark));
                if (mark == 0) refuse(s, s.lineNumber, {s.lineText.view(), missingBracket});
                s.lineText.truncate(mark - 1);
                takeGroupText(s);
            }
            if (s.lineText.last() == '[') s.lineText.removeLast();
            return groupToken;
        }
        if (c == ' ') {
            putInFront(s.tokenText, c);
            s.lineText.removeLast();
            continue;
        }
        if (isWordCharacter(c)) {
            putInFront(s.tokenText, c);
            s.lineText.removeLast();
            inWord = true;
            continue;
        }
        if (!inWord) {
            s.tokenText.append(c);
            s.lineText.removeLast();
            return markToken;
        }
        if (c == quoteMark && isHebrewLetter(s.tokenText.first()) && quoteInsideWord(s.lineText)) {
            putInFront(s.tokenText, c);
            s.lineText.removeLast();
            continue;
        }
        return wordToken;
    }
}

bool quoteInsideWord(const LoaderText& lineText) {
    LoaderText copy = lineText;
    copy.removeLast();
    while (!copy.empty() && copy.last() != ']')
        copy.removeLast();
    if (copy.empty()) return false;
    while (!copy.empty() && copy.last() != '[') {
        if (copy.last() == '}') return true;
        copy.removeLast();
    }
    return false;
}

int countBraceParts(const LoaderText& group) {
    LoaderText copy = group;
    int parts = 0;
    while (std::size_t at = copy.find('{')) {
        ++parts;
        copy.erase(at, 2); // the "{" and the character after it
    }
    return parts;
}

SplitCounts splitWord(LoaderState& s, const LoaderText& group, const LoaderText& word, int base) {
    Board& board = s.passage.board;
    const int t = s.tokenNumber;
    const int line = s.lineNumber;
    if (line < 1 || line > boardLines || t < 1) return {};

    const int parts = countBraceParts(group);
    const int m = parts > 0 ? parts - 1 : 0;
    LoaderText w = word;
    const std::size_t q = w.find(quoteMark);
    if (q > 0) w.erase(q);
    const int len = static_cast<int>(w.length());
    // The stem keeps at least one letter.
    if (parts > len) refuse(s, line, {word.view(), s.lineCopy.view(), tooManyParts});
    SplitCounts counts{m + (q > 0 ? 1 : 0), m};
    if (!lineHasRoom(s, counts.slotsUsed))
        refuse(s, line, {word.view(), s.lineCopy.view(), tooManyItems});

    for (int i = 1; i <= m; ++i) {
        const int k = len - m + i; // the letter's position in w
        BoardToken& letter = board.token(line, t + i);
        // Right of the mark a letter stands one column further on.
        const bool rightOfQuote = q > 0 && k >= static_cast<int>(q);
        letter.column = static_cast<std::uint8_t>(rightOfQuote ? base + k : base + k - 1);
        letter.word = w.substr(static_cast<std::size_t>(k), 1);
        letter.answers = answerList(group, w, i, m);
        letter.maskOrFlag = "x";
    }
    BoardToken& stem = board.token(line, t);
    stem.answers = answerList(group, w, 0, m);
    stem.word = w.substr(1, static_cast<std::size_t>(len - m));
    stem.maskOrFlag = LoaderText(hiddenPattern).substr(1, static_cast<std::size_t>(len - m));
    if (q > 0) {
        BoardToken& quote = board.token(line, t + m + 1);
        quote.column = static_cast<std::uint8_t>(base + static_cast<int>(q) - 1);
        quote.word.clear();
        quote.answers.clear();
        quote.maskOrFlag.clear();
        quote.maskOrFlag.append(quoteMark);
    }
    return counts;
}

LoaderText answerList(const LoaderText& group, const LoaderText& word, int part, int lastPart) {
    LoaderText answers = wordVariants(word, part, lastPart);
    LoaderText rest = group;
    for (LoaderText plain = nextPlainAnswer(rest); !plain.empty(); plain = nextPlainAnswer(rest))
        answers.append(wordVariants(plain, part, lastPart));
    answers.append(bracePartText(group, part));
    return answers;
}

LoaderText wordVariants(const LoaderText& text, int part, int lastPart) {
    LoaderText s = text;
    LoaderText entries;
    if (part != 0) {
        // The letter at the same distance from the text's right end as the
        // part's letter from the word's; a text too short has none.
        const int at = static_cast<int>(s.length()) - lastPart + part;
        if (at >= 1) {
            entries.append(' ');
            entries.append(s.at(static_cast<std::size_t>(at)));
            entries.append(' ');
        }
    }
    entries.append(wordOnly(s));
    for (int i = 0; i < lastPart - part; ++i) {
        s.removeLast();
        entries.append(wordOnly(s));
    }
    return entries;
}

LoaderText nextPlainAnswer(LoaderText& group) {
    LoaderText answer;
    while (!group.empty() && answer.empty()) {
        while (group.first() == ' ')
            group.removeFirst();
        if (group.first() == '{') return {};
        while (!group.empty() && group.first() != ' ' && group.first() != '{') {
            answer.append(group.first());
            group.removeFirst();
        }
    }
    return answer;
}

LoaderText bracePartText(const LoaderText& group, int k) {
    LoaderText copy = group;
    for (int i = 0; i <= k; ++i)
        copy.erase(1, copy.find('{')); // nothing when there is no "{"
    std::size_t close = copy.find('}');
    return close > 0 ? copy.substr(1, close - 1) : LoaderText();
}

} // namespace kestomar
