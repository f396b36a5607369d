// ShortText: the program's one text type, a length and at most N bytes.
//
// It behaves like the length-prefixed strings of the PC program: assigning a
// longer value keeps its first N bytes, positions count from 1, and every
// operation quietly stays inside the capacity.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kestomar {

template <std::size_t N> class ShortText {
    static_assert(N >= 1 && N <= 255, "a ShortText holds 1 to 255 bytes");

  public:
    static constexpr std::size_t capacity = N;

    constexpr ShortText() = default;
    constexpr ShortText(std::string_view text) { assign(text); } // NOLINT: texts convert freely
    constexpr ShortText(const char* text) : ShortText(std::string_view(text)) {}
    template <std::size_t M>
    constexpr ShortText(const ShortText<M>& other) { // NOLINT: as an assignment would
        assign(other.view());
    }

    constexpr void assign(std::string_view text) {
        length_ = static_cast<std::uint8_t>(text.size() < N ? text.size() : N);
        for (std::size_t i = 0; i < length_; ++i)
            bytes_[i] = text[i];
    }

    [[nodiscard]] constexpr std::size_t length() const { return length_; }
    [[nodiscard]] constexpr bool empty() const { return length_ == 0; }
    [[nodiscard]] constexpr bool full() const { return length_ == N; }
    [[nodiscard]] std::string_view view() const { return {bytes_.data(), length_}; }
    [[nodiscard]] std::string str() const { return std::string(view()); }

    // The byte at position pos, counted from 1; 0 outside the text.
    [[nodiscard]] constexpr std::uint8_t at(std::size_t pos) const {
        return pos >= 1 && pos <= length_ ? static_cast<std::uint8_t>(bytes_[pos - 1]) : 0;
    }
    [[nodiscard]] constexpr std::uint8_t first() const { return at(1); }
    [[nodiscard]] constexpr std::uint8_t last() const { return at(length_); }

    constexpr void clear() { length_ = 0; }

    // Appends what fits; the rest is cut off.
    constexpr void append(std::string_view text) {
        for (char c : text) {
            if (length_ == N) return;
            bytes_[length_++] = c;
        }
    }
    constexpr void append(std::uint8_t c) {
        if (length_ < N) bytes_[length_++] = static_cast<char>(c);
    }
    template <std::size_t M> constexpr void append(const ShortText<M>& other) {
        append(other.view());
    }

    // Puts c in front; a full text loses its last byte, as c followed by the
    // text, assigned back, would.
    constexpr void prepend(std::uint8_t c) {
        std::size_t keep = length_ < N ? length_ : N - 1;
        for (std::size_t i = keep; i > 0; --i)
            bytes_[i] = bytes_[i - 1];
        bytes_[0] = static_cast<char>(c);
        length_ = static_cast<std::uint8_t>(keep + 1);
    }

    // Puts c at position pos (from 1), moving the bytes from there one
    // place on; a full text or a position beyond its end plus one takes
    // nothing.
    constexpr void insert(std::size_t pos, std::uint8_t c) {
        if (pos < 1 || pos > std::size_t{length_} + 1 || length_ >= N) return;
        for (std::size_t i = length_; i >= pos; --i)
            bytes_[i] = bytes_[i - 1];
        bytes_[pos - 1] = static_cast<char>(c);
        ++length_;
    }

    // Removes count bytes from position pos (from 1); positions beyond the
    // text remove nothing.
    constexpr void erase(std::size_t pos, std::size_t count = 1) {
        if (pos < 1 || pos > length_ || count == 0) return;
        std::size_t end = pos - 1 + count;
        if (end > length_) end = length_;
        std::size_t removed = end - (pos - 1);
        for (std::size_t i = pos - 1; i + removed < length_; ++i)
            bytes_[i] = bytes_[i + removed];
        length_ = static_cast<std::uint8_t>(length_ - removed);
    }
    constexpr void removeFirst() { erase(1); }
    constexpr void removeLast() {
        if (length_ > 0) --length_;
    }

    // Keeps only the first count bytes.
    constexpr void truncate(std::size_t count) {
        if (count < length_) length_ = static_cast<std::uint8_t>(count);
    }

    // Position (from 1) of the first occurrence of part, 0 when it does not occur.
    [[nodiscard]] std::size_t find(std::string_view part) const {
        std::size_t at = view().find(part);
        return at == std::string_view::npos ? 0 : at + 1;
    }
    [[nodiscard]] std::size_t find(std::uint8_t c) const {
        char ch = static_cast<char>(c);
        return find(std::string_view(&ch, 1));
    }
    [[nodiscard]] bool contains(std::string_view part) const {
        return view().find(part) != std::string_view::npos;
    }
    [[nodiscard]] bool contains(std::uint8_t c) const { return find(c) != 0; }

    // The count bytes from position pos (from 1), as far as the text goes.
    [[nodiscard]] ShortText substr(std::size_t pos, std::size_t count) const {
        if (pos < 1 || pos > length_) return {};
        return ShortText(view().substr(pos - 1, count));
    }

    friend bool operator==(const ShortText& a, std::string_view b) { return a.view() == b; }
    template <std::size_t M> friend bool operator==(const ShortText& a, const ShortText<M>& b) {
        return a.view() == b.view();
    }

  private:
    std::uint8_t length_ = 0;
    std::array<char, N> bytes_{};
};

} // namespace kestomar
