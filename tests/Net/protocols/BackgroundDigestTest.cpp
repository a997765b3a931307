// The digest computed on its own thread equals the one computed in place, however
// the bytes arrive: nothing, a few bytes, pieces that straddle the thread's blocks,
// one piece larger than several blocks, and more blocks than the thread holds ahead;
// handed over or read back from the download's file; also when the thread ends
// between blocks and starts again. A file it cannot read back gives no digest. A batch holds a
// digest per file: small files start no thread, and a digest's thread ends once idle.
#include "Net/protocols/BackgroundDigest.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using orv::BackgroundDigest;

std::vector<char> BackgroundDigestBytes(size_t size)
{
    std::vector<char> bytes(size);
    uint32_t state = 7;
    for (char& byte : bytes) {
        state = state * 1664525u + 1013904223u;
        byte = static_cast<char>(state >> 24);
    }
    return bytes;
}

// A download's temporary file, unnamed as soon as it is made.
struct BackgroundDigestFile
{
    BackgroundDigestFile()
    {
        char name[] = "/tmp/zd-digest-XXXXXX";
        fd = ::mkostemp(name, O_CLOEXEC);
        if (fd >= 0)
            ::unlink(name);
    }
    ~BackgroundDigestFile() { Close(); }
    void Close()
    {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
    int fd = -1;
};

size_t BackgroundDigestThreadsOfProcess()
{
    size_t threads = 0;
    DIR* tasks = ::opendir("/proc/self/task");
    if (!tasks)
        return 0;
    while (const dirent* entry = ::readdir(tasks))
        threads += entry->d_name[0] != '.';
    ::closedir(tasks);
    return threads;
}

// Waits for the process to have at most that many threads; answers whether it came to that.
bool BackgroundDigestThreadsFallTo(size_t threads)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (BackgroundDigestThreadsOfProcess() > threads) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

TEST(BackgroundDigest, EqualsTheDigestInPlaceForEveryWayTheBytesArrive)
{
    const size_t mib = size_t(1) << 20;
    const struct
    {
        size_t size;
        size_t piece;
    } arrivals[] = {
        {0, 1},
        {5, 5},
        {mib, mib},
        {3 * mib + 1, 3 * mib + 1},
        {3 * mib - 7, 16384},
        {11 * mib + 3, 100003},
    };
    const struct
    {
        bool fromFile;
        // 0: the thread ends whenever it has caught up, and a new one takes the next bytes.
        BackgroundDigest::Idle idle;
    } ways[] = {{false, BackgroundDigest::Idle(20)},
                {false, BackgroundDigest::Idle(0)},
                {true, BackgroundDigest::Idle(20)},
                {true, BackgroundDigest::Idle(0)}};
    for (const auto& way : ways)
        for (const int kind : {kDigestCrc32, kDigestMd5, kDigestSha1, kDigestSha256})
            for (const auto& arrival : arrivals) {
                const std::vector<char> bytes = BackgroundDigestBytes(arrival.size);
                DigestStream inPlace(kind);
                inPlace.Update(bytes.data(), bytes.size());
                BackgroundDigest background(kind, way.idle);
                BackgroundDigestFile file;
                for (size_t at = 0; at < bytes.size(); at += arrival.piece) {
                    const size_t piece = std::min(arrival.piece, bytes.size() - at);
                    if (!way.fromFile) {
                        background.Update(bytes.data() + at, piece);
                        continue;
                    }
                    ASSERT_EQ(::write(file.fd, bytes.data() + at, piece), ssize_t(piece));
                    background.Written(file.fd, at + piece);
                }
                // The download's file is closed and named before its digest ends.
                file.Close();
                EXPECT_EQ(background.Finish(), inPlace.Finish())
                    << "kind " << kind << ", " << arrival.size << " bytes in pieces of "
                    << arrival.piece << (way.fromFile ? " from a file" : "") << ", idle "
                    << way.idle.count() << " ms";
            }
}

TEST(BackgroundDigest, AFileThatCannotBeReadBackGivesNoDigest)
{
    for (const size_t size : {size_t(100), size_t(5) << 20}) {
        BackgroundDigestFile file;
        const int writeOnly =
            ::open(("/proc/self/fd/" + std::to_string(file.fd)).c_str(), O_WRONLY | O_CLOEXEC);
        ASSERT_GE(writeOnly, 0);
        const std::vector<char> bytes = BackgroundDigestBytes(size);
        ASSERT_EQ(::write(writeOnly, bytes.data(), bytes.size()), ssize_t(bytes.size()));
        BackgroundDigest digest(kDigestMd5);
        digest.Written(writeOnly, bytes.size());
        ::close(writeOnly);
        EXPECT_EQ(digest.Finish(), "") << size << " bytes";
    }
}

TEST(BackgroundDigest, AFolderOfFilesHoldsNoThreadPerFile)
{
    const size_t before = BackgroundDigestThreadsOfProcess();
    const std::vector<char> small = BackgroundDigestBytes(4096);
    const std::vector<char> large = BackgroundDigestBytes((size_t(1) << 20) + 4096);
    std::vector<std::unique_ptr<BackgroundDigest>> smallFiles;
    for (int i = 0; i < 3000; ++i) {
        smallFiles.push_back(std::make_unique<BackgroundDigest>(kDigestMd5));
        smallFiles.back()->Update(small.data(), small.size());
    }
    EXPECT_LE(BackgroundDigestThreadsOfProcess(), before);
    std::vector<std::unique_ptr<BackgroundDigest>> largeFiles;
    for (int i = 0; i < 50; ++i) {
        largeFiles.push_back(std::make_unique<BackgroundDigest>(kDigestMd5));
        largeFiles.back()->Update(large.data(), large.size());
    }
    // Each large file's thread digested its bytes and ended while its digest waits for its end.
    EXPECT_TRUE(BackgroundDigestThreadsFallTo(before));
    DigestStream expectSmall(kDigestMd5);
    expectSmall.Update(small.data(), small.size());
    const std::string smallDigest = expectSmall.Finish();
    DigestStream expectLarge(kDigestMd5);
    expectLarge.Update(large.data(), large.size());
    const std::string largeDigest = expectLarge.Finish();
    for (const auto& digest : smallFiles)
        ASSERT_EQ(digest->Finish(), smallDigest);
    for (const auto& digest : largeFiles)
        ASSERT_EQ(digest->Finish(), largeDigest);
}

} // namespace
