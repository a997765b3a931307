// The engine against GNU diff on versions of real files, many times over so that
// every per-line loop passes its stop-test steps and the class table grows past its
// first pages: each side's count of changed lines is GNU diff's, with the
// heuristics and without them (against diff --minimal).
#include "diff/CDiffTestSupport.h"
#include "textmodel/LargeStoreFixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string DataFile(const std::string& name)
{
    std::ifstream in(std::string(ZD_DATA_DIR) + "/" + name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Old versions one after the other, and the new ones; some rounds keep an old
// version on the second side, so long stretches match too.
void RealVersions(std::string& a, std::string& b)
{
    const char* const pairs[][2] = {{"frame-old.cpp", "frame-new.cpp"},
                                    {"child-old.cpp", "child-new.cpp"},
                                    {"string-old.h", "string-new.h"},
                                    {"changelog-old.txt", "changelog-new.txt"},
                                    {"dpkg-old.txt", "dpkg-new.txt"}};
    for (int round = 0; round < 8; ++round) {
        int index = 0;
        for (const auto& pair : pairs) {
            a += DataFile(pair[0]);
            b += DataFile(pair[(round + index++) % 3 == 0 ? 0 : 1]);
        }
    }
}

TEST(CDiffGnuDiff, RealVersionsChangeTheLinesGnuDiffLists)
{
    std::string a, b;
    RealVersions(a, b);
    ASSERT_GT(a.size(), 100000u) << "the committed files are missing";
    LargeStoreFixture store;
    ASSERT_EQ(store.DecodeMemory(0, a, 2), 0);
    ASSERT_EQ(store.DecodeMemory(1, b, 2), 0);
    LineTableItem* first[2] = {};
    int counts[2] = {};
    for (int s = 0; s < 2; ++s) {
        first[s] = store.memory.GetLineTable(static_cast<unsigned char>(s))->next;
        for (const LineTableItem* item = first[s]; item; item = item->next)
            ++counts[s];
    }
    for (bool minimal : {false, true}) {
        SCOPED_TRACE(minimal ? "minimal" : "with the heuristics");
        const GnuDiffCount gnu = GnuDiffListed(a, b, minimal);
        ASSERT_GT(gnu.first, 0) << "/usr/bin/diff did not run";
        FakeDiffHost host;
        const DiffRun run =
            RunDiffOnTables(host, first[0], counts[0], first[1], counts[1], minimal);
        ASSERT_EQ(run.code, 0);
        EXPECT_EQ(ChangedLinesOf(run.records, 0), gnu.first);
        EXPECT_EQ(ChangedLinesOf(run.records, 1), gnu.second);
    }
}

} // namespace
