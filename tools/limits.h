// The limits of kestomar-text: what the tool takes in before it stops.
// Each refusal names the file, the limit and its figure.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kestomar::authoring {

struct ToolLimit {
    std::string_view name; // as a refusal says it: "the file limit"
    std::size_t figure;
    std::string_view unit; // "bytes", "files"
};

// A file the tool reads (a source, a game file, a screen file): a passage
// is 20 board lines of 80 characters, so a megabyte leaves room for any
// text an author types. The page refuses a file over the same figure.
inline constexpr ToolLimit fileLimit{"the file limit", std::size_t{1} << 20, "bytes"};

// The files of one source folder that build converts; it holds them all
// in memory until every one is accepted.
inline constexpr ToolLimit buildFileLimit{"the build's file limit", 1000, "files"};

// "the file limit of 1,048,576 bytes"
std::string limitText(const ToolLimit& limit);

} // namespace kestomar::authoring
