// The hash of four lines worked on side by side is each line's own hash.
#include "diff/CDiffLineFilter.h"
#include "diff/stTMSIgnoreOptions.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

TEST(CDiffLineFilter, FourLinesHashAsEachAlone)
{
    const stTMSIgnoreOptions options;
    const CDiffLineFilter filter(options, nullptr);
    ASSERT_TRUE(filter.Plain());
    std::mt19937 random(17);
    for (int round = 0; round < 200; ++round) {
        std::string lines[4];
        const char* texts[4];
        std::size_t lengths[4];
        for (int i = 0; i < 4; ++i) {
            // Lengths from empty to past 64, bytes of every value.
            for (std::size_t n = random() % 70; n > 0; --n)
                lines[i] += static_cast<char>(random() % 256);
            texts[i] = lines[i].data();
            lengths[i] = lines[i].size();
        }
        std::uint32_t hashes[4];
        CDiffLineFilter::HashFour(texts, lengths, hashes);
        for (int i = 0; i < 4; ++i) {
            std::uint64_t hashed = 0;
            EXPECT_EQ(hashes[i], filter.Hash(texts[i], lengths[i], false, hashed));
            EXPECT_EQ(hashed, lengths[i]);
        }
    }
}

} // namespace
