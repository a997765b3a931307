// The digest computed on its own thread equals the one computed in place, however
// the bytes arrive: nothing, a few bytes, pieces that straddle the thread's blocks,
// one piece larger than several blocks, and more blocks than the thread holds ahead.
#include "Net/protocols/BackgroundDigest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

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
    for (const int kind : {kDigestCrc32, kDigestMd5, kDigestSha1, kDigestSha256})
        for (const auto& arrival : arrivals) {
            const std::vector<char> bytes = BackgroundDigestBytes(arrival.size);
            DigestStream inPlace(kind);
            inPlace.Update(bytes.data(), bytes.size());
            orv::BackgroundDigest background(kind);
            for (size_t at = 0; at < bytes.size(); at += arrival.piece)
                background.Update(bytes.data() + at, std::min(arrival.piece, bytes.size() - at));
            EXPECT_EQ(background.Finish(), inPlace.Finish())
                << "kind " << kind << ", " << arrival.size << " bytes in pieces of "
                << arrival.piece;
        }
}

} // namespace
