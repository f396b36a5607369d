// The module's entry: the page starts one run at a time and is told how it
// ended. The bundled passages and screen files are in the module's memory
// at the paths of the game's working folder, passages the player opened in
// a folder of their own (page_files.cpp).
#include "console/cp862.h"
#include "console/program_exit.h"
#include "game/game_result.h"
#include "shell/program.h"
#include "tools/bidi_text.h"
#include "tools/file_recognition.h"
#include "web/json_writer.h"
#include "web/web_device.h"

#include <emscripten.h>
#include <fribidi.h>

#include <array>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

// clang-format off
EM_JS(void, pageGameStarted, (), { Module.page.gameStarted(); });
EM_JS(void, pageGameResult, (const char* json), { Module.page.gameResult(JSON.parse(UTF8ToString(json))); });
// clang-format on

namespace {

// A text of the game (CP862, screen order) in reading order, for the page.
std::string readingOrder(std::string_view stored) {
    std::string shown = kestomar::authoring::showText(stored);
    while (!shown.empty() && (shown.back() == '\n' || shown.back() == ' '))
        shown.pop_back();
    const std::size_t first = shown.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : shown.substr(first);
}

constexpr const char* modeNames[] = {"onePlayer", "twoPlayers", "againstComputer"};

// What a game came to, for the page's "My results": the report's figures,
// names and title in reading order.
void tellResult(const kestomar::GameResult& result) {
    kestomar::web::JsonWriter json;
    json.beginObject()
        .key("mode")
        .value(modeNames[result.mode])
        .key("path")
        .value(result.path)
        .key("fileName")
        .value(result.fileName)
        .key("title")
        .value(readingOrder(result.title))
        .key("wordsToFind")
        .value(int{result.wordsToFind})
        .key("totalWords")
        .value(result.totalWords)
        .key("differentWords")
        .value(result.differentWords)
        .key("exposedWords")
        .value(result.exposedWords)
        .key("players")
        .beginArray();
    for (const kestomar::PlayerResult& p : result.players) {
        json.beginObject()
            .key("name")
            .value(readingOrder(p.name))
            .key("computer")
            .value(p.computer)
            .key("found")
            .value(int{p.found})
            .key("percentage")
            .value(p.percentage)
            .key("correctGuesses")
            .value(int{p.counts.correctGuesses})
            .key("wrongGuesses")
            .value(int{p.counts.wrongGuesses})
            .key("boughtWords")
            .value(int{p.counts.boughtWords})
            .key("boughtLetters")
            .value(int{p.counts.boughtLetters})
            .key("passageViews")
            .value(int{p.counts.passageViews})
            .endObject();
    }
    json.endArray().endObject();
    pageGameResult(json.text().c_str());
}

} // namespace

// Plays one run: eclipse mode when asked, on the passages in passageDir
// (empty: the bundled ones). Returns the exit code, -1 when the page
// abandoned the run for another, 70 after an internal error (its message
// is the final text).
extern "C" EMSCRIPTEN_KEEPALIVE int kestomarRun(int eclipse, const char* passageDir) {
    std::vector<std::string> args;
    if (eclipse != 0) args.emplace_back("-E");
    if (passageDir != nullptr && *passageDir != 0) args.push_back(std::string("-D") + passageDir);
    kestomar::RunSettings settings;
    settings.hooks.gameStarted = [] { pageGameStarted(); };
    settings.hooks.reportShown = tellResult;
    // The page shows no printed text: a run here has no usage line to print
    // and no terminal to miss.
    std::string out;
    std::string err;
    try {
        return kestomar::runProgram(args, kestomar::web::openWebDevice, out, err, settings);
    } catch (const kestomar::web::RunAbandoned&) {
        return -1;
    } catch (const std::exception& e) {
        kestomar::web::showFinalPiece(0x07, std::string("kestomar: internal error: ") + e.what());
        return 70;
    }
}

// The character a cell byte shows, for the page's screen.
extern "C" EMSCRIPTEN_KEEPALIVE std::uint32_t kestomarGlyph(int byte) {
    return kestomar::glyphOf(static_cast<std::uint8_t>(byte));
}

namespace {
std::string converted; // the last conversion's result, read by the page
} // namespace

// Converts a UTF-8 text in reading order into the game's file, as the
// authoring tool converts it. Returns the file's length, or -1 when some
// characters have no place in the code page; kestomarConvertedText then
// gives the file, or the first such character as a JSON text ({"line",
// "column", "character"}: its place and code point), which the page words
// in its own language.
extern "C" EMSCRIPTEN_KEEPALIVE int kestomarConvertText(const char* utf8, int length) {
    const std::string_view text(utf8, static_cast<std::size_t>(length));
    std::vector<kestomar::authoring::Unconvertible> bad;
    converted = kestomar::authoring::convertText(text, bad);
    if (bad.empty()) return static_cast<int>(converted.size());
    kestomar::web::JsonWriter json;
    json.beginObject()
        .key("line")
        .value(bad.front().line)
        .key("column")
        .value(bad.front().column)
        .key("character")
        .value(static_cast<long long>(bad.front().character))
        .endObject();
    converted = json.text();
    return -1;
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* kestomarConvertedText() {
    return converted.c_str();
}

namespace {
std::string fileReport; // what the last file opened turned out to be, read by the page
} // namespace

// Reads a passage file the player opened, as kestomar-text check reads it:
// its encoding told by its bytes, a text converted into the game's file.
// Returns the game file's length (kestomarConvertedText gives it), or -1
// when the file is refused. kestomarFileReport then tells, as JSON:
// {encoding, refusal (none, empty, binary, badUtf16, badUtf8, noEncoding,
// unconvertible, noPassage), line, column, character,
// firstLeftOut, lastLeftOut}; the page words it in its own language.
extern "C" EMSCRIPTEN_KEEPALIVE int kestomarOpenFile(const char* bytes, int length) {
    using namespace kestomar::authoring;
    RecognisedFile file =
        recognisePassageFile(std::string_view(bytes, static_cast<std::size_t>(length)));
    kestomar::web::JsonWriter json;
    json.beginObject()
        .key("encoding")
        .value(encodingName(file.encoding))
        .key("refusal")
        .value(refusalName(file.refusal))
        .key("line")
        .value(file.bad.empty() ? 0 : file.bad.front().line)
        .key("column")
        .value(file.bad.empty() ? 0 : file.bad.front().column)
        .key("character")
        .value(file.bad.empty() ? 0 : static_cast<int>(file.bad.front().character))
        .key("firstLeftOut")
        .value(file.firstLeftOut)
        .key("lastLeftOut")
        .value(file.lastLeftOut)
        .endObject();
    fileReport = json.text();
    if (!file.taken()) return -1;
    converted = std::move(file.gameFile);
    return static_cast<int>(converted.size());
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* kestomarFileReport() {
    return fileReport.c_str();
}

namespace {
std::string shown; // the last game file shown in reading order
} // namespace

// A game file (CP862, screen order) in reading order, as kestomar-text show
// shows it: the game page's text of a refused file, the workshop's of a
// game file opened. Returns the UTF-8 text.
extern "C" EMSCRIPTEN_KEEPALIVE const char* kestomarShowText(const char* bytes, int length) {
    shown =
        kestomar::authoring::showText(std::string_view(bytes, static_cast<std::size_t>(length)));
    return shown.c_str();
}

namespace {
std::string ordered; // the last line put in reading order, read by the page
} // namespace

// A line the screen shows (UTF-8, cells from the left) in reading order, by
// the same FriBidi layout that put the passages' Hebrew on the screen:
// laying out a screen line gives its reading order back. byFirstLetter 0:
// a line of the game's screens, right to left; 1: a line of a final text,
// which reads from the left when its first letter is Latin (the game's own
// English, with a file's Hebrew name inside) and from the right otherwise.
extern "C" EMSCRIPTEN_KEEPALIVE const char* kestomarReadingOrder(const char* utf8, int length,
                                                                 int byFirstLetter) {
    std::string_view text(utf8, static_cast<std::size_t>(length));
    std::u32string line;
    while (!text.empty())
        line += kestomar::takeUtf8(text);
    std::u32string visual;
    if (byFirstLetter == 0 || line.empty()) {
        visual = kestomar::authoring::layOutRightToLeft(line);
    } else {
        std::vector<FriBidiChar> in(line.begin(), line.end());
        std::vector<FriBidiChar> out(in.size() + 1, 0);
        FriBidiParType direction = FRIBIDI_PAR_WRTL; // right to left when no letter says otherwise
        const auto n = static_cast<FriBidiStrIndex>(in.size());
        if (fribidi_log2vis(in.data(), n, &direction, out.data(), nullptr, nullptr, nullptr) == 0)
            visual = line; // only on lack of memory: the line as it is
        else
            visual.assign(out.begin(), out.begin() + n);
    }
    ordered.clear();
    for (char32_t c : visual)
        kestomar::appendUtf8(ordered, c);
    return ordered.c_str();
}
