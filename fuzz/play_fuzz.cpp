// libFuzzer entry for the harness playKeys: a finding is printed and ends the
// run as a crash, so the input is kept.
#include "fuzz/play_harness.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const kestomar::fuzzing::Finding finding = kestomar::fuzzing::playKeys(data, size);
    if (!finding.empty()) {
        std::fprintf(stderr, "finding: %s\n", finding.c_str());
        std::abort();
    }
    return 0;
}
