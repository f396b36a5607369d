// A JSON text written piece by piece, for what the module hands its page.
// Strings are escaped in full (quotes, backslashes, control characters as
// \u00XX), so no text of a passage can break out of its string.
#pragma once

#include <string>
#include <string_view>

namespace kestomar::web {

class JsonWriter {
  public:
    JsonWriter& beginObject() { return open('{'); }
    JsonWriter& endObject() { return close('}'); }
    JsonWriter& beginArray() { return open('['); }
    JsonWriter& endArray() { return close(']'); }

    // The name of the object's next member.
    JsonWriter& key(std::string_view name) {
        separate();
        appendString(name);
        text_ += ':';
        afterKey_ = true;
        return *this;
    }

    JsonWriter& value(std::string_view utf8) {
        separate();
        appendString(utf8);
        return *this;
    }
    JsonWriter& value(const char* utf8) { return value(std::string_view(utf8)); }
    JsonWriter& value(long long number) {
        separate();
        text_ += std::to_string(number);
        return *this;
    }
    JsonWriter& value(int number) { return value(static_cast<long long>(number)); }
    JsonWriter& value(std::size_t number) { return value(static_cast<long long>(number)); }
    JsonWriter& value(bool truth) {
        separate();
        text_ += truth ? "true" : "false";
        return *this;
    }

    [[nodiscard]] const std::string& text() const { return text_; }

  private:
    JsonWriter& open(char bracket) {
        separate();
        text_ += bracket;
        first_ = true;
        return *this;
    }
    JsonWriter& close(char bracket) {
        text_ += bracket;
        first_ = false;
        return *this;
    }
    // A comma before every item but the first of its object or array.
    void separate() {
        if (afterKey_) {
            afterKey_ = false;
            return;
        }
        if (!first_) text_ += ',';
        first_ = false;
    }
    void appendString(std::string_view utf8) {
        text_ += '"';
        for (char c : utf8) {
            const auto byte = static_cast<unsigned char>(c);
            if (c == '"' || c == '\\') {
                text_ += '\\';
                text_ += c;
            } else if (byte < 0x20) {
                text_ += "\\u00";
                text_ += "0123456789abcdef"[byte >> 4];
                text_ += "0123456789abcdef"[byte & 0xF];
            } else {
                text_ += c;
            }
        }
        text_ += '"';
    }

    std::string text_;
    bool first_ = true;     // no item yet in the open object or array
    bool afterKey_ = false; // a member's name was written, its value not yet
};

} // namespace kestomar::web
