#include "web/web_device.h"

#include "console/cp862.h"
#include "console/typed_characters.h"
#include "web/json_writer.h"

#include <emscripten.h>

#include <iterator>
#include <string>
#include <string_view>

// --- the page's side: each call goes to the object the page handed the
// module as its "page" (see site/game.js).

// clang-format off
// waiting names the wait (console/screen_description.h); shown is the
// screen's description as JSON when it changed since the last picture, else
// null.
EM_JS(void, pagePresent, (const std::uint8_t* cells, int length, int columns, int cursorColumn, int cursorRow, int cursorVisible, const char* waiting, int waitMs, const char* shown), {
    Module.page.present(HEAPU8.subarray(cells, cells + length), columns, cursorColumn, cursorRow, cursorVisible !== 0,
                        UTF8ToString(waiting), waitMs, shown ? JSON.parse(UTF8ToString(shown)) : null);
});
// The description of the final text, handed over before it.
EM_JS(void, pageShown, (const char* shown), { Module.page.shown(JSON.parse(UTF8ToString(shown))); });
EM_JS(int, pageKeyWaiting, (), { return Module.page.keyWaiting() ? 1 : 0; });
// The next key event (pcKeyBase, web_device.h); -1 when the run is
// abandoned.
EM_ASYNC_JS(int, pageNextKey, (), { return await Module.page.nextKey(); });
// 1 when the run was abandoned during the sleep.
EM_ASYNC_JS(int, pageSleep, (int ms), { return await Module.page.sleep(ms); });
EM_JS(void, pageSoundOn, (int hz), { Module.page.soundOn(hz); });
EM_JS(void, pageSoundOff, (), { Module.page.soundOff(); });
EM_JS(void, pageBell, (), { Module.page.bell(); });
EM_JS(std::uint32_t, pageClockSeed, (), { return Module.page.clockSeed() >>> 0; });
EM_JS(void, pageShutdown, (), { Module.page.shutdown(); });
EM_JS(void, pageFinalPiece, (int attribute, const char* utf8, int isName), {
    Module.page.finalPiece(attribute, UTF8ToString(utf8), isName !== 0);
});
// clang-format on

namespace kestomar::web {

namespace {

// The description as the page reads it: every text of the screen in
// screen order as UTF-8 (as the cells show it), the refused file's name as
// the file system holds it.
std::string describedJson(const ScreenDescription& shown) {
    JsonWriter json;
    json.beginObject().key("screen").value(screenKindName(shown.screen)).key("items").beginArray();
    for (const std::string& item : shown.items)
        json.value(shownText(item));
    json.endArray()
        .key("chosen")
        .value(shown.chosen)
        .key("row")
        .value(shown.row)
        .key("column")
        .value(shown.column)
        .key("width")
        .value(shown.width)
        .key("fileName")
        .value(shown.fileName)
        .key("wordsToFind")
        .value(shown.wordsToFind)
        .key("totalWords")
        .value(shown.totalWords)
        .key("differentWords")
        .value(shown.differentWords)
        .key("exposedWords")
        .value(shown.exposedWords)
        .key("report")
        .beginArray();
    for (const ReportColumn& column : shown.report)
        json.beginObject()
            .key("name")
            .value(shownText(column.name))
            .key("computer")
            .value(column.computer)
            .key("found")
            .value(column.found)
            .key("percentage")
            .value(column.percentage)
            .key("correctGuesses")
            .value(column.correctGuesses)
            .key("wrongGuesses")
            .value(column.wrongGuesses)
            .key("boughtWords")
            .value(column.boughtWords)
            .key("boughtLetters")
            .value(column.boughtLetters)
            .key("passageViews")
            .value(column.passageViews)
            .endObject();
    json.endArray().key("optionsShown").beginArray();
    for (const bool optionShown : shown.optionsShown)
        json.value(optionShown);
    json.endArray().endObject();
    return json.text();
}

class WebDevice : public Device {
  public:
    WebDevice() = default;
    WebDevice(const WebDevice&) = delete;
    WebDevice& operator=(const WebDevice&) = delete;
    // A run abandoned for another still silences the speaker.
    ~WebDevice() override {
        if (!finished_) pageShutdown();
    }

    // The description crosses to the page only when it changed: most
    // pictures (each key typed, each step of an animation) keep it.
    void present(const ScreenView& view) override {
        std::string shown = describedJson(view.shown);
        const bool changed = shown != lastShown_;
        if (changed) lastShown_ = std::move(shown);
        pagePresent(view.cells.data(), static_cast<int>(view.cells.size()), view.columns,
                    view.cursorColumn, view.cursorRow, view.cursorVisible ? 1 : 0,
                    // the name is a literal's, so ends with its NUL
                    waitingName(view.waiting).data(), view.waitMs,
                    changed ? lastShown_.c_str() : nullptr);
    }

    // The final text's description (its refused file's name), which the
    // program gives just before finish, where the device takes it.
    void describeEnd(const ScreenDescription& shown) override {
        lastShown_ = describedJson(shown);
        pageShown(lastShown_.c_str());
    }

    bool keyWaiting() override {
        while (pending_.empty() && pageKeyWaiting() != 0)
            take(pageNextKey());
        return !pending_.empty();
    }

    std::uint8_t nextKeyByte() override {
        while (pending_.empty())
            take(pageNextKey());
        auto byte = static_cast<std::uint8_t>(pending_.front());
        pending_.erase(0, 1);
        return byte;
    }

    void sleepMs(std::uint16_t ms) override {
        if (pageSleep(ms) != 0) throw RunAbandoned{};
    }
    void soundOn(std::uint16_t hz) override { pageSoundOn(hz); }
    void soundOff() override { pageSoundOff(); }
    void bell() override { pageBell(); }
    std::uint32_t clockSeed() override { return pageClockSeed(); }
    // The final text goes to the page, which keeps it beside the last
    // screen in its colours. A file name is given as the file system holds
    // it (UTF-8, as the page named the file) with its controls and
    // direction marks made visible, and the page sets it apart from the
    // text around it; the rest is CP862.
    void finish(const ProgramExit& exit) override {
        finished_ = true;
        pageShutdown();
        for (const FinalTextPiece& piece : exit.finalText)
            showFinalPiece(piece.attribute,
                           piece.fileSystemName ? visibleControls(piece.text)
                                                : shownText(piece.text),
                           piece.fileSystemName);
    }

  private:
    // Adds the key bytes of one key event of the page.
    void take(int event) {
        if (event < 0) throw RunAbandoned{};
        if (event >= pcKeyBase)
            pending_ += static_cast<char>(event - pcKeyBase);
        else
            pending_ += keyBytesOf(static_cast<char32_t>(event));
    }

    std::string pending_;
    std::string lastShown_; // the description the page has, as JSON
    bool finished_ = false;
};

} // namespace

void showFinalPiece(std::uint8_t attribute, const std::string& utf8, bool isName) {
    pageFinalPiece(attribute, utf8.c_str(), isName ? 1 : 0);
}

std::unique_ptr<Device> openWebDevice() {
    return std::make_unique<WebDevice>();
}

std::string shownText(std::string_view cp862Text) {
    std::string text;
    for (std::size_t i = 0; i < cp862Text.size(); ++i) {
        if (cp862Text[i] == '\r' || cp862Text[i] == '\n') {
            if (cp862Text[i] == '\r' && i + 1 < cp862Text.size() && cp862Text[i + 1] == '\n') ++i;
            text += '\n';
        } else {
            text += utf8FromCp862(cp862Text.substr(i, 1), true);
        }
    }
    return text;
}

} // namespace kestomar::web
