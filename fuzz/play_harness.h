// The fuzz harness of a whole session: the input is what the player types.
#pragma once

#include "console/memory_device.h"
#include "fuzz/harness_common.h"
#include "shell/program.h"

#include <memory>
#include <sstream>
#include <string>

namespace kestomar::fuzzing {

// The program on the bundled passages and screen files, its keyboard the
// input's bytes, one every 700 ms of the fake clock (so that some land in
// the game's waits and some do not; a 0 byte and the next make an extended
// key). The session ends where the keys run out, or earlier through one of
// the program's own doors: the goodbye is the only one the bundled files
// leave open, so any other ending is a finding, and so is a final text with
// a control character in it.
inline Finding playKeys(const std::uint8_t* data, std::size_t size) {
    static const std::string dataDir = std::string(KESTOMAR_SOURCE_DIR) + "/data/";
    auto device = std::make_unique<MemoryDevice>(7);
    std::ostringstream out, err;
    device->printFinalTextTo(out);
    for (std::size_t i = 0; i < size; ++i)
        device->keyAt(static_cast<std::uint32_t>(700 * (i + 1)), data[i]);
    RunSettings settings;
    settings.screenFileDir = dataDir;
    int code = 0;
    try {
        code = runProgram(
            {"-D" + dataDir + "TEXT"},
            [&]() -> std::unique_ptr<Device> { return std::move(device); }, out, err, settings);
    } catch (const KeyScriptExhausted&) {
        return {};
    }
    if (code != 0) return "the session ended with code " + std::to_string(code) + ": " + out.str();
    std::string_view text = out.view();
    while (!text.empty()) {
        const char32_t ch = takeUtf8(text);
        if (ch != U'\n' && isTerminalControl(ch))
            return "the final text carries a control character";
    }
    return {};
}

} // namespace kestomar::fuzzing
