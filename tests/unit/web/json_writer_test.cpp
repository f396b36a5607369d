// What the module hands its page is JSON a browser parses: members and
// items separated at every depth, and every string kept inside its quotes
// whatever a passage holds.
#include "web/json_writer.h"

#include <gtest/gtest.h>

#include <string>

namespace kestomar::web {
namespace {

TEST(JsonWriter, SeparatesMembersAndItemsAtEveryDepth) {
    JsonWriter json;
    json.beginObject()
        .key("accepted")
        .value(true)
        .key("tokens")
        .beginArray()
        .beginObject()
        .key("line")
        .value(1)
        .key("answers")
        .beginArray()
        .endArray()
        .endObject()
        .beginObject()
        .key("line")
        .value(std::size_t{2})
        .endObject()
        .endArray()
        .key("words")
        .value(-3)
        .endObject();
    EXPECT_EQ(json.text(),
              R"({"accepted":true,"tokens":[{"line":1,"answers":[]},{"line":2}],"words":-3})");
}

TEST(JsonWriter, EscapesWhatWouldEndOrBreakAString) {
    struct Case {
        std::string text;
        std::string written;
    };
    const Case cases[] = {
        {"plain", R"("plain")"},
        {"a \"quoted\" word", R"("a \"quoted\" word")"},
        {"back\\slash", R"("back\\slash")"},
        {std::string("nul\0byte", 8), R"("nul\u0000byte")"},
        {"bell\x07 tab\t line\r\n esc\x1b", R"("bell\u0007 tab\u0009 line\u000d\u000a esc\u001b")"},
        {"\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d",
         "\"\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d\""}, // UTF-8 as it is
        {"</script>", R"("</script>")"},
    };
    for (const Case& c : cases) {
        JsonWriter json;
        json.value(c.text);
        EXPECT_EQ(json.text(), c.written) << c.text;
    }
}

} // namespace
} // namespace kestomar::web
