/*
 * Builds a reproducible tree of random files on the first call and hands back the same folder on
 * later ones. A fixed seed drives the sizes, the contents and the choice between copies, a
 * same-size file and a new file. The small files come first, four large ones take the last places,
 * and the whole tree is then flushed and read through before it is returned.
 */
#include "duplicates/BenchTree.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

void WriteFile(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string Random(std::mt19937_64& random, size_t size)
{
    std::string bytes(size, '\0');
    // Each draw fills eight bytes, low byte first; the inner bound cuts the last draw short, so
    // size 10 takes two draws and uses two bytes of the second.
    for (size_t i = 0; i < size; i += 8) {
        const std::uint64_t value = random();
        for (size_t k = 0; k < 8 && i + k < size; ++k)
            bytes[i + k] = static_cast<char>(value >> (8 * k));
    }
    return bytes;
}

void WarmCache(const std::string& folder)
{
    std::vector<char> buffer(1 << 20);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file())
            continue;
        std::ifstream file(entry.path(), std::ios::binary);
        while (file.read(buffer.data(), static_cast<std::streamsize>(buffer.size())))
            ;
    }
}

} // namespace

const TempDir& BenchTree()
{
    static TempDir dir;
    static bool made = false;
    if (made)
        return dir;
    made = true;
    std::mt19937_64 random(59);
    std::vector<std::string> folders;
    for (int f = 0; f < kBenchFolders; ++f) {
        const std::string folder =
            dir.File("d" + std::to_string(f / 50) + "/e" + std::to_string(f));
        mkdir(dir.File("d" + std::to_string(f / 50)).c_str(), 0755);
        mkdir(folder.c_str(), 0755);
        folders.push_back(folder);
    }
    std::vector<size_t> sizes;
    // The exponential of a uniform value from 0 to ln 65536 gives each doubling of size the same
    // share: about half of these draws stay under 256 bytes.
    std::uniform_real_distribution<double> logSize(0, std::log(65536.0));
    std::vector<std::string> originals;
    int made_files = 0;
    auto place = [&](const std::string& bytes) {
        WriteFile(folders[made_files % kBenchFolders] + "/f" + std::to_string(made_files), bytes);
        ++made_files;
    };
    while (made_files < kBenchFiles - 4) {
        const int kind = static_cast<int>(random() % 100);
        if (kind < 10 && !originals.empty()) {
            const std::string& original = originals[random() % originals.size()];
            for (int copies = 1 + static_cast<int>(random() % 4);
                 copies > 0 && made_files < kBenchFiles - 4; --copies)
                place(original);
        } else if (kind < 15 && !sizes.empty()) {
            place(Random(random, sizes[random() % sizes.size()]));
        } else {
            const size_t size = static_cast<size_t>(std::exp(logSize(random)));
            std::string bytes = Random(random, size);
            sizes.push_back(size);
            if (originals.size() < 5000)
                originals.push_back(bytes);
            place(bytes);
        }
    }
    std::string big = Random(random, 64u << 20);
    place(big);
    place(big);
    // If the last byte is b, the four files end in b, b, b^1 and b^3: one equal pair, and two
    // files that differ from the others only at the very end.
    big.back() ^= 1;
    place(big);
    big[big.size() - 1] ^= 2;
    place(big);
    sync();
    WarmCache(dir.Path());
    return dir;
}
