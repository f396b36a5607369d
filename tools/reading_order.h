// The authoring tool's conversion from reading order to screen order
// without FriBidi: the Unicode bidirectional algorithm worked out for the
// characters a passage can hold (the code page's own, whose classes it
// knows). The web edition converts with it; it must give, byte for byte,
// what convertText gives.
#pragma once

#include "tools/kestomar_text.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestomar::authoring {

// One line (no line end) laid out on a right-to-left screen line, mirrored
// characters replaced by their mirror images, as FriBidi lays it out.
std::u32string layOutRightToLeft(const std::u32string& logical);

// For each cell of that laid-out line, from the left, the position in
// logical of the character it shows.
std::vector<std::size_t> readingPositions(const std::u32string& logical);

// As convertText, with the layout above.
std::string convertReadingOrder(std::string_view utf8, std::vector<Unconvertible>& bad);

// As showText, with the layout above.
std::string showReadingOrder(std::string_view cp862File);

// The first control character of a text other than the tab and the line
// ends (LF, or CR LF), where it stands; none when there is none. For text
// with such characters FriBidi's layout is not matched in every case.
std::optional<Unconvertible> firstControlCharacter(std::string_view utf8);

} // namespace kestomar::authoring
