// Replays every file of the given folders (or the given files) through the named fuzz
// target once, so each checked-in corpus runs as an ordinary test:
// `zd_fuzz_corpora <target> <folder or file>...`.
#include "driver/FuzzTargets.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

static const FuzzTarget* TargetNamed(const char* name)
{
    for (std::size_t i = 0; i < kFuzzTargetCount; ++i)
        if (std::strcmp(kFuzzTargets[i].name, name) == 0)
            return &kFuzzTargets[i];
    return nullptr;
}

static void RunFile(const FuzzTarget& target, const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    target.testOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

int main(int argc, char** argv)
{
    const FuzzTarget* target = argc > 1 ? TargetNamed(argv[1]) : nullptr;
    if (!target) {
        if (argc > 1)
            std::fprintf(stderr, "no fuzz target named '%s'\n", argv[1]);
        std::fprintf(stderr, "usage: %s TARGET FOLDER_OR_FILE...\ntargets:\n", argv[0]);
        for (std::size_t i = 0; i < kFuzzTargetCount; ++i)
            std::fprintf(stderr, "  %s\n", kFuzzTargets[i].name);
        return 2;
    }
    size_t count = 0;
    for (int i = 2; i < argc; ++i) {
        std::filesystem::path arg(argv[i]);
        if (std::filesystem::is_directory(arg)) {
            for (const auto& entry : std::filesystem::recursive_directory_iterator(arg))
                if (entry.is_regular_file()) {
                    RunFile(*target, entry.path());
                    ++count;
                }
        } else if (std::filesystem::exists(arg)) {
            RunFile(*target, arg);
            ++count;
        } else {
            // A mistyped corpus path must not pass as one empty input.
            std::fprintf(stderr, "%s: no such file or folder\n", argv[i]);
            return 1;
        }
    }
    std::printf("%zu inputs replayed\n", count);
    return count > 0 ? 0 : 1;
}
