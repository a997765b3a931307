// Digests of a 4 MiB file in the temporary folder, the size of a typical large file
// a checksum folder comparison reads.
#include "files/FileDigest.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

const size_t kFileSize = 4 * 1024 * 1024;

// A file of pseudo-random bytes, removed when the benchmarks end.
class DigestFile
{
public:
    DigestFile()
    {
        const char* folder = std::getenv("TMPDIR");
        std::string pattern = std::string(folder && *folder ? folder : "/tmp") + "/zdbench-XXXXXX";
        const int fd = ::mkstemp(pattern.data());
        if (fd < 0)
            return;
        std::vector<unsigned char> bytes(kFileSize);
        uint32_t state = 12345;
        for (unsigned char& byte : bytes) {
            // The state wraps at 32 bits and the top byte is taken, as the low bits of such a
            // generator repeat after short periods. The fixed start gives the same bytes in every
            // run: the first state is 87628868, so the first byte is 5.
            state = state * 1664525u + 1013904223u;
            byte = static_cast<unsigned char>(state >> 24);
        }
        const bool written =
            ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
        ::close(fd);
        // The path is kept even after a short write, so the destructor still removes the file
        // while Ok() reports false.
        m_path = pattern;
        m_ok = written;
    }
    ~DigestFile()
    {
        if (!m_path.empty())
            ::unlink(m_path.c_str());
    }
    // A copy would unlink the same path a second time, or while the other object still uses it.
    DigestFile(const DigestFile&) = delete;
    DigestFile& operator=(const DigestFile&) = delete;

    bool Ok() const { return m_ok; }
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
    bool m_ok = false;
};

void DigestOfFile(benchmark::State& state, int kind)
{
    // Made on the first call and shared by both digest kinds, so they read identical bytes and the
    // writing stays outside the timed loop.
    static const DigestFile file;
    if (!file.Ok()) {
        state.SkipWithError("cannot write the file");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(GetLocalCRC(file.Path(), kind));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kFileSize);
}

void BM_Sha256Of4MiB(benchmark::State& state)
{
    DigestOfFile(state, kDigestSha256);
}

void BM_Crc32Of4MiB(benchmark::State& state)
{
    DigestOfFile(state, kDigestCrc32);
}

} // namespace

BENCHMARK(BM_Sha256Of4MiB);
BENCHMARK(BM_Crc32Of4MiB);
