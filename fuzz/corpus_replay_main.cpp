// fuzz_replay <target> <corpus folder>...: runs the named fuzz target's
// entry point once on every file of the corpus folders given, in name order,
// as the fuzzer would on a reproducer; used by ctest in the normal build,
// where libFuzzer is not linked. A crash, a sanitizer report or a hang shows
// as the test failing on that file.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "fuzz_entries.h"

int main(int argc, char** argv) {
    const trunovo::fuzz::FuzzEntry* entry = nullptr;
    if (argc > 1)
        for (const auto& candidate : trunovo::fuzz::kFuzzEntries)
            if (std::strcmp(candidate.Target, argv[1]) == 0) entry = &candidate;
    if (entry == nullptr) {
        std::fprintf(stderr, "usage: fuzz_replay <target> <corpus folder>...; targets:");
        for (const auto& candidate : trunovo::fuzz::kFuzzEntries) std::fprintf(stderr, " %s", candidate.Target);
        std::fprintf(stderr, "\n");
        return 2;
    }
    std::vector<std::filesystem::path> files;
    for (int i = 2; i < argc; ++i) {
        std::error_code error;
        for (const auto& item : std::filesystem::directory_iterator(argv[i], error))
            if (item.is_regular_file()) files.push_back(item.path());
        if (error) {
            std::fprintf(stderr, "corpus folder %s: %s\n", argv[i], error.message().c_str());
            return 1;
        }
    }
    std::sort(files.begin(), files.end());
    for (const auto& path : files) {
        std::ifstream in(path, std::ios::binary);
        const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::fprintf(stderr, "%s\n", path.filename().string().c_str());
        entry->Run(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
    std::printf("%zu inputs replayed\n", files.size());
    return files.empty() ? 1 : 0;
}
