// The sizes the page takes from outside: the address of a link, what a
// link's passage, set or results unpack to, and a file the player opens.
// The page reads them from here (web/constants.py), so that each has one
// definition; the core itself meets none of them.
#pragma once

#include <cstddef>

namespace kestomar::web {

inline constexpr std::size_t linkLimit = 8000;     // characters of a link's address
inline constexpr std::size_t passageLimit = 65536; // bytes a link's passage (or set) unpacks to
inline constexpr std::size_t resultLimit = 65536;  // bytes a result link unpacks to
inline constexpr std::size_t resultLinkLimit = 32000; // characters of the longest result link worth reading
// The largest file either page opens: a passage is 20 lines of 80
// characters, so anything near this is not one.
inline constexpr std::size_t fileLimit = 1 << 20;

} // namespace kestomar::web
