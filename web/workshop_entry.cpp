// The workshop's entry: a passage the author is typing, converted, loaded
// and drawn as the game screen draws it, on every change. The page gets a
// JSON text (passage text only ever as JSON strings, never as markup) and
// the cells of the screen.
#include "console/console.h"
#include "console/cp862.h"
#include "console/memory_device.h"
#include "console/screen_model.h"
#include "game/display_options.h"
#include "game/game_state.h"
#include "game/matching.h"
#include "screens/game_screen.h"
#include "tools/bidi_text.h"
#include "tools/plain_text.h"
#include "tools/source_check.h"
#include "web/json_writer.h"
#include "web/web_device.h"

#include <emscripten.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

std::string result;                                         // the last check's JSON
std::array<std::uint8_t, kestomar::cellArrayBytes> cells{}; // its screen, 40 columns

using kestomar::web::JsonWriter;

// Stored text (CP862, screen order) in reading order, as UTF-8.
std::string readingOrder(std::string_view stored) {
    std::u32string shown;
    for (char c : stored)
        shown += kestomar::glyphOf(static_cast<std::uint8_t>(c));
    std::string out;
    for (char32_t ch : kestomar::authoring::layOutRightToLeft(shown))
        kestomar::appendUtf8(out, ch);
    return out;
}

// Every token of the board: where it lies, what it accepts while hidden,
// and whether its group holds "&" (eclipse mode shows it from the start).
void writeTokens(JsonWriter& json, const kestomar::Board& board) {
    json.key("tokens").beginArray();
    for (int line = 1; line <= kestomar::boardLines; ++line) {
        for (int slot = 1; slot <= kestomar::lineSlots; ++slot) {
            const kestomar::BoardToken& token = board.token(line, slot);
            if (token.maskOrFlag.empty()) break;
            const std::size_t width =
                std::max<std::size_t>({token.maskOrFlag.length(), token.word.length(), 1});
            json.beginObject()
                .key("line")
                .value(line)
                .key("column")
                .value(static_cast<int>(token.column))
                .key("width")
                .value(width)
                .key("word")
                .value(readingOrder(token.word.view()))
                .key("shown")
                .value(readingOrder(token.maskOrFlag.view()))
                .key("alwaysShown")
                .value(token.answers.contains(static_cast<std::uint8_t>('&')))
                .key("answers")
                .beginArray();
            // What the game's own test accepts, as the player types it.
            std::vector<std::string> answers;
            for (const std::string& entry : kestomar::acceptedAnswers(token)) {
                std::string answer = readingOrder(entry);
                if (std::find(answers.begin(), answers.end(), answer) == answers.end())
                    answers.push_back(std::move(answer));
            }
            for (const std::string& answer : answers)
                json.value(answer);
            json.endArray().endObject();
        }
    }
    json.endArray();
}

// Notes on the source under key: their kind, line, count, the characters
// they mark, and the tool's own words.
void writeNotes(JsonWriter& json, std::string_view key,
                const std::vector<kestomar::authoring::SourceNote>& notes) {
    json.key(key).beginArray();
    for (const kestomar::authoring::SourceNote& note : notes) {
        json.beginObject()
            .key("kind")
            .value(note.kind)
            .key("line")
            .value(note.line)
            .key("count")
            .value(note.count)
            .key("first")
            .value(note.first)
            .key("end")
            .value(note.end)
            .key("text")
            .value(note.text)
            .key("message")
            .value(note.message)
            .endObject();
    }
    json.endArray();
}

// The warnings of a verdict, why it is refused (the cut line first when
// the game refuses a line it cut), and the closing lines as the report
// shows them.
void writeWarnings(JsonWriter& json, const kestomar::authoring::Verdict& verdict) {
    writeNotes(json, "warnings", verdict.warnings);
    writeNotes(json, "errors", verdict.errors);
    json.key("closing").beginArray();
    for (const std::string& line : verdict.closing)
        json.value(line);
    json.endArray();
}

} // namespace

// Checks the passage in utf8 (reading order, the title first): converts
// it as kestomar-text convert does, loads it with the game's loader and
// draws the game screen's title and masked passage. eclipseShown below 0
// draws it as the game does; 0 as eclipse mode does with the "&" words
// shown, 1 to 5 with the category of "~^*#=" of that number shown as well.
// Returns the JSON text of the outcome; kestomarWorkshopCells then holds
// the screen of the last passage the game took.
extern "C" EMSCRIPTEN_KEEPALIVE const char* kestomarWorkshopCheck(const char* utf8, int length,
                                                                  int eclipseShown) {
    using namespace kestomar;
    const std::string_view source(utf8, static_cast<std::size_t>(length));
    // Refused as Play and Download refuse it (web_main.cpp): a character
    // the code page lacks, where it was typed, with its code point; the
    // page words it.
    std::vector<authoring::Unconvertible> bad;
    const std::string gameFile = authoring::convertText(source, bad);
    if (!bad.empty()) {
        const authoring::Unconvertible& at = bad.front();
        JsonWriter json;
        json.beginObject()
            .key("accepted")
            .value(false)
            .key("unconvertible")
            .value(true)
            .key("line")
            .value(at.line)
            .key("column")
            .value(at.column)
            .key("character")
            .value(static_cast<long long>(at.character))
            .key("first")
            .value(at.column - 1)
            .key("end")
            .value(at.column)
            .endObject();
        result = json.text();
        return result.c_str();
    }

    const authoring::Verdict verdict = authoring::checkConverted(source, gameFile, bad);
    JsonWriter json;
    json.beginObject().key("accepted").value(verdict.accepted);
    if (verdict.refusal) {
        const PassageError& refusal = *verdict.refusal;
        const std::string report = "mistake in file " + std::string(authoring::workshopFileName) +
                                   passageErrorText(refusal);
        json.key("line")
            .value(verdict.mark.line)
            .key("first")
            .value(verdict.mark.first)
            .key("end")
            .value(verdict.mark.end)
            .key("boardLine")
            .value(refusal.boardLine)
            .key("message")
            .value(refusal.message())
            .key("report")
            .value(kestomar::web::shownText(report));
        writeWarnings(json, verdict);
        json.endObject();
        result = json.text();
        return result.c_str();
    }

    MemoryDevice device;
    Console console(device);
    Game game(console);
    listOnePassage(game.catalog, "", std::string(authoring::workshopFileName), gameFile);
    game.board = verdict.passage->board;
    game.wordsToFind = verdict.passage->wordsToFind;
    game.hasCategoryMarks = verdict.passage->hasCategoryMarks;
    if (eclipseShown >= 0) {
        constexpr std::string_view categories = "~^*#=";
        ShortText<30> marks("&");
        if (eclipseShown >= 1 && eclipseShown <= static_cast<int>(categories.size()))
            marks.append(static_cast<std::uint8_t>(categories[eclipseShown - 1]));
        applyDisplayOptions(game, marks);
    }
    console.setTextMode(mode40x25);
    setRegion(console, regionScreen, true);
    drawPassageHeading(game);
    drawMaskedPassage(game);
    cells = console.cells();
    json.key("words").value(static_cast<int>(game.wordsToFind));
    json.key("categoryMarks").value(game.hasCategoryMarks);
    writeTokens(json, game.board);
    writeWarnings(json, verdict);
    json.key("boardFileLines").beginArray();
    for (const std::vector<int>& lines : verdict.boardFileLines) {
        json.beginArray();
        for (int line : lines)
            json.value(line);
        json.endArray();
    }
    json.endArray();
    json.endObject();
    result = json.text();
    return result.c_str();
}

extern "C" EMSCRIPTEN_KEEPALIVE const std::uint8_t* kestomarWorkshopCells() {
    return cells.data();
}

namespace {
std::string plain; // the last text rewritten in plain characters, as JSON
} // namespace

// The text in utf8 with the pasted characters the game has no place for
// rewritten as it can show them: a JSON text {text, changes: [{kind, count}]}.
extern "C" EMSCRIPTEN_KEEPALIVE const char* kestomarWorkshopPlain(const char* utf8, int length) {
    using namespace kestomar;
    std::vector<authoring::PlainChange> changes;
    const std::string text =
        authoring::plainText(std::string_view(utf8, static_cast<std::size_t>(length)), changes);
    JsonWriter json;
    json.beginObject().key("text").value(text).key("changes").beginArray();
    for (const authoring::PlainChange& change : changes)
        json.beginObject()
            .key("kind")
            .value(change.kind)
            .key("count")
            .value(change.count)
            .endObject();
    json.endArray().endObject();
    plain = json.text();
    return plain.c_str();
}
