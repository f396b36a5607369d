// The fuzz harness of kestomar-text's conversion.
#pragma once

#include "fuzz/harness_common.h"
#include "tools/kestomar_text.h"
#include "tools/reading_order.h"

#include <algorithm>
#include <vector>

namespace kestomar::fuzzing {

// Arbitrary bytes as the UTF-8 an author typed: the conversion names every
// character it cannot store, with a place inside the text, and a
// conversion without complaints ends every line with CR LF, and the web
// edition's conversion gives the same bytes for a text without control
// characters. The inverse and the line
// layout must take any bytes too.
inline Finding convertBytes(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = asText(data, size);
    std::vector<authoring::Unconvertible> bad;
    const std::string converted = authoring::convertText(text, bad);
    const auto lineCount = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
    for (const authoring::Unconvertible& b : bad) {
        if (b.line < 1 || b.line > lineCount || b.column < 1 ||
            static_cast<std::size_t>(b.column) > size)
            return "an unconvertible character is placed at line " + std::to_string(b.line) +
                   ", column " + std::to_string(b.column);
    }
    if (bad.empty()) {
        for (std::size_t i = 0; i < converted.size(); ++i)
            if (converted[i] == '\n' && (i == 0 || converted[i - 1] != '\r'))
                return "a converted line ends without CR LF";
        if (!converted.empty() && !converted.ends_with("\r\n"))
            return "the converted text's last line has no line end";
    }
    // The web edition converts without FriBidi: byte for byte the same, for
    // every text it takes (it refuses control characters).
    std::vector<authoring::Unconvertible> ownBad;
    if (!authoring::firstControlCharacter(text) &&
        (authoring::convertReadingOrder(text, ownBad) != converted || ownBad.size() != bad.size()))
        return "the web edition's conversion differs from the tool's";
    (void)authoring::showText(text);
    (void)authoring::showText(converted);
    std::vector<authoring::Unconvertible> ignored;
    (void)authoring::visualLine(text, 1, ignored);
    return {};
}

} // namespace kestomar::fuzzing
