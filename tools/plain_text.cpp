// The table of pasted characters and their plain forms.
#include "tools/plain_text.h"

#include "console/cp862.h"

#include <array>

namespace kestomar::authoring {

namespace {

// One row covers the code points from first to last, both included, so a single character has the
// same value twice. Rows that share a kind are reported once, with the description of the first of
// them.
struct Rewrite {
    char32_t first;
    char32_t last;
    std::string_view to; // empty: dropped
    std::string_view kind;
    std::string_view description;
};

// Kinds are counted in the order of their first row here. The marks of a
// Bible text: meteg (U+05BD) and the upper and lower dots (U+05C4, U+05C5)
// go with the niqqud; sof pasuq, the verse's end, becomes the colon it looks
// like; paseq and nun hafukha, marks between words, are dropped.
constexpr std::array rewrites = {
    Rewrite{0x05B0, 0x05BD, "", "niqqud", "niqqud marks dropped"},
    Rewrite{0x05BF, 0x05BF, "", "niqqud", "niqqud marks dropped"},
    Rewrite{0x05C1, 0x05C2, "", "niqqud", "niqqud marks dropped"},
    Rewrite{0x05C4, 0x05C5, "", "niqqud", "niqqud marks dropped"},
    Rewrite{0x05C7, 0x05C7, "", "niqqud", "niqqud marks dropped"},
    Rewrite{0x0591, 0x05AF, "", "cantillation", "cantillation marks dropped"},
    Rewrite{0x05BE, 0x05BE, "-", "maqaf", "maqaf as \"-\""},
    Rewrite{0x05C3, 0x05C3, ":", "sofpasuq", "sof pasuq as \":\""},
    Rewrite{0x05C0, 0x05C0, "", "scribal", "paseq and nun hafukha dropped"},
    Rewrite{0x05C6, 0x05C6, "", "scribal", "paseq and nun hafukha dropped"},
    Rewrite{0x05F4, 0x05F4, "\"", "gershayim", "gershayim as '\"'"},
    Rewrite{0x05F3, 0x05F3, "'", "geresh", "geresh as \"'\""},
    Rewrite{0x201C, 0x201F, "\"", "quotes", "typographic double quotes as '\"'"},
    Rewrite{0x00AB, 0x00AB, "\"", "quotes", "typographic double quotes as '\"'"},
    Rewrite{0x00BB, 0x00BB, "\"", "quotes", "typographic double quotes as '\"'"},
    Rewrite{0x2018, 0x201B, "'", "apostrophes", "typographic single quotes as \"'\""},
    Rewrite{0x2010, 0x2015, "-", "dashes", "dashes as \"-\""},
    Rewrite{0x2026, 0x2026, "...", "ellipsis", "ellipses as \"...\""},
    Rewrite{0x00A0, 0x00A0, " ", "spaces", "no-break spaces as blanks"},
    Rewrite{0x200E, 0x200F, "", "direction", "direction marks dropped"},
    Rewrite{0x202A, 0x202E, "", "direction", "direction marks dropped"},
    Rewrite{0x2066, 0x2069, "", "direction", "direction marks dropped"},
    Rewrite{0x061C, 0x061C, "", "direction", "direction marks dropped"},
    Rewrite{0xFEFF, 0xFEFF, "", "direction", "direction marks dropped"},
};

// The ranges do not overlap, so at most one row matches and row order affects only the report. The
// pointer leads into the constant table; null means the character stays.
const Rewrite* rewriteOf(char32_t ch) {
    for (const Rewrite& r : rewrites)
        if (ch >= r.first && ch <= r.last) return &r;
    return nullptr;
}

} // namespace

// One pass, with replacements not looked at again. Alef, U+05B8, U+05BE gives alef and "-", with
// niqqud and maqaf counted once each.
std::string plainText(std::string_view utf8, std::vector<PlainChange>& changes) {
    changes.clear();
    std::array<int, rewrites.size()> counts{};
    std::string out;
    // Enough room from the start: a replacement is one byte at most, so the result does not
    // outgrow the input.
    out.reserve(utf8.size());
    while (!utf8.empty()) {
        // takeUtf8 shortens utf8 from the front, so the old view is kept to tell which bytes the
        // character took.
        const std::string_view before = utf8;
        const char32_t ch = takeUtf8(utf8);
        const Rewrite* r = rewriteOf(ch);
        if (r == nullptr) {
            // Bytes as they came, so that a text that is not UTF-8 keeps them.
            out.append(before.substr(0, before.size() - utf8.size()));
            continue;
        }
        out += r->to;
        // The count goes to the first row of its kind.
        for (std::size_t i = 0; i < rewrites.size(); ++i) {
            if (rewrites[i].kind == r->kind) {
                ++counts[i];
                // Without this stop U+05C1 would count in all five niqqud rows, not just the
                // first, and be reported five times.
                break;
            }
        }
    }
    // Later rows of a kind stay at zero and add no entry. The views handed out point at literals,
    // so they outlive the call.
    for (std::size_t i = 0; i < rewrites.size(); ++i)
        if (counts[i] > 0)
            changes.push_back({rewrites[i].kind, rewrites[i].description, counts[i]});
    return out;
}

// No changes give an empty string.
std::string describeChanges(const std::vector<PlainChange>& changes) {
    std::string text;
    for (const PlainChange& change : changes) {
        if (!text.empty()) text += ", ";
        text += change.description;
        text += ": ";
        text += std::to_string(change.count);
    }
    return text;
}

} // namespace kestomar::authoring
