// kestomar-scene: plays a run of the game in memory on the key events the
// page would send, and writes the screen as it stood at every wait for a
// key, as JSON lines. The browser tests play the same events on the page
// and compare the two. Keys are read only when the game waits for one, as
// the tests press them; delays pass at once.
//
// Usage: kestomar-scene DATA-FOLDER SEED [-E] < keys (one key a line, as
// the numbers of its events: a typed character's code point, or 0x110000
// plus a PC key byte)
#include "console/cp862.h"
#include "console/memory_device.h"
#include "console/typed_characters.h"
#include "shell/program.h"

#include <unistd.h>

#include <cstdio>
#include <deque>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr long pcKeyBase = 0x110000;

class SceneDevice : public kestomar::MemoryDevice {
  public:
    SceneDevice(std::uint32_t seed, std::deque<std::vector<long>> keys)
        : MemoryDevice(seed), keys_(std::move(keys)) {}

    void present(const kestomar::ScreenView& view) override {
        MemoryDevice::present(view);
        last_.assign(view.cells.begin(), view.cells.end());
        columns_ = view.columns;
    }
    bool keyWaiting() override { return !pending_.empty(); }
    std::uint8_t nextKeyByte() override {
        while (pending_.empty()) {
            writeScreen();
            if (keys_.empty()) throw kestomar::KeyScriptExhausted();
            for (long event : keys_.front()) {
                if (event >= pcKeyBase)
                    pending_ += static_cast<char>(event - pcKeyBase);
                else
                    pending_ += typing_.keyBytesOf(static_cast<char32_t>(event));
            }
            keys_.pop_front();
        }
        auto byte = static_cast<std::uint8_t>(pending_.front());
        pending_.erase(0, 1);
        return byte;
    }

  private:
    // The screen as a JSON line: the columns and, per row, the characters
    // and the attributes.
    void writeScreen() const {
        std::string out = "{\"columns\":" + std::to_string(columns_) + ",\"rows\":[";
        for (int r = 0; r < kestomar::screenRows; ++r) {
            std::string text;
            std::string attributes;
            for (int c = 0; c < columns_; ++c) {
                std::size_t i = (static_cast<std::size_t>(r) * columns_ + c) * 2;
                char32_t glyph = kestomar::glyphOf(static_cast<std::uint8_t>(last_[i]));
                if (glyph == U'"' || glyph == U'\\') text += '\\';
                kestomar::appendUtf8(text, glyph);
                attributes +=
                    (c ? "," : "") + std::to_string(static_cast<std::uint8_t>(last_[i + 1]));
            }
            out += r ? "," : "";
            out += "{\"text\":\"";
            out += text;
            out += "\",\"attributes\":[";
            out += attributes;
            out += "]}";
        }
        std::cout << out << "]}\n";
    }

    std::deque<std::vector<long>> keys_;
    std::string pending_;
    kestomar::TypedCharacters typing_;
    std::string last_ = std::string(kestomar::cellArrayBytes, '\0');
    int columns_ = 80;
};

} // namespace

int main(int argc, char** argv) {
    if (argc < 3 || ::chdir(argv[1]) != 0) {
        std::cerr << "use: kestomar-scene DATA-FOLDER SEED [-E] < events\n";
        return 2;
    }
    std::deque<std::vector<long>> keys;
    for (std::string line; std::getline(std::cin, line);) {
        std::istringstream numbers(line);
        std::vector<long> events;
        for (long event = 0; numbers >> event;)
            events.push_back(event);
        if (!events.empty()) keys.push_back(std::move(events));
    }
    std::vector<std::string> args;
    if (argc > 3) args.emplace_back(argv[3]);
    const auto seed = static_cast<std::uint32_t>(std::stoul(argv[2]));
    std::ostringstream out;
    std::ostringstream err;
    try {
        return kestomar::runProgram(
            args, [&] { return std::make_unique<SceneDevice>(seed, keys); }, out, err);
    } catch (const kestomar::KeyScriptExhausted&) {
        return 0; // the script played to its end
    }
}
