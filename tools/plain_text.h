// Characters an author pastes from a word processor or a Hebrew text that
// the game's code page has no place for, rewritten as the game can show
// them: niqqud and cantillation marks and direction marks dropped, maqaf,
// gershayim, geresh, typographic quotes and dashes as their plain forms.
// kestomar-text --plain and the workshop both rewrite through this table.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kestomar::authoring {

// One kind of character rewritten, and how many of it a text had.
struct PlainChange {
    std::string_view kind;        // a name for scripts: "niqqud", "maqaf", ...
    std::string_view description; // what was done, in words: "niqqud marks dropped"
    int count = 0;
};

// The text with every character of the table rewritten; changes gets one
// entry per kind that occurred, in the table's order.
std::string plainText(std::string_view utf8, std::vector<PlainChange>& changes);

// "niqqud marks dropped: 12, maqaf as \"-\": 1": the changes in words.
std::string describeChanges(const std::vector<PlainChange>& changes);

} // namespace kestomar::authoring
