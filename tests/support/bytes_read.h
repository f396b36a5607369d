// Bytes this process has read so far, as the kernel counts them: what a
// test of a size limit holds the reading to, on a kernel that counts.
#pragma once

#include <fstream>
#include <optional>
#include <string>

namespace kestomar::test {

inline std::optional<long long> bytesRead() {
    std::ifstream io("/proc/self/io");
    std::string key;
    long long value = 0;
    while (io >> key >> value)
        if (key == "rchar:") return value;
    return std::nullopt;
}

} // namespace kestomar::test
