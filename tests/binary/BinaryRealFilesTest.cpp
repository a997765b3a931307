// Real binaries of this system (programs, libraries, compressed files, images) and
// edited copies of them, compared as the window compares them and checked against
// cmp: the bytes the records mark, the counts of the summary, the first difference.
#include "binary/BinaryCompareWorker.h"
#include "binary/BinaryEngineChoice.h"
#include "binary/CBinaryCompareDriver.h"
#include "binary/CBinaryNavigation.h"
#include "lcs/LcsTestSupport.h"
#include "support/Cmp.h"
#include "support/TempDir.h"
#include "zdxBinaryHostFake.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cwchar>
#include <functional>

namespace {

struct CmpResult
{
    std::vector<std::int64_t> offsets; // 0-based, of the common length
    std::int64_t first = -1;           // cmp's first difference, 0-based; -1 when equal
};

CmpResult Cmp(const std::string& a, const std::string& b)
{
    return {CmpOffsets(a, b), CmpFirstDifference(a, b)};
}

std::int64_t SizeOf(const std::string& path)
{
    struct stat info = {};
    return stat(path.c_str(), &info) == 0 ? static_cast<std::int64_t>(info.st_size) : -1;
}

struct RealBinaryPair
{
    const char* name;
    const char* first;
    const char* second;
};

const RealBinaryPair kPairs[] = {
    {"Programs", "/usr/bin/cmp", "/usr/bin/sdiff"},
    {"Libraries", "/usr/lib/x86_64-linux-gnu/libicutest.so.72.1",
     "/usr/lib/x86_64-linux-gnu/libicuio.so.72.1"},
    {"CompressedLogs", "/usr/share/doc/linux-libc-dev/changelog.Debian.gz",
     "/usr/share/doc/linux-perf/changelog.Debian.gz"},
    {"Images", "/usr/share/icons/Adwaita/512x512/places/folder-pictures.png",
     "/usr/share/icons/Adwaita/512x512/places/user-bookmarks.png"},
};

class BinaryRealFiles : public ::testing::TestWithParam<RealBinaryPair>
{
protected:
    void Compare(const std::string& one, const std::string& two)
    {
        host.session.paths[0] = wxString::FromUTF8(one);
        host.session.paths[1] = wxString::FromUTF8(two);
        host.session.summary.clear();
        driver = std::make_unique<CBinaryCompareDriver>(&host);
        ASSERT_EQ(BinaryCompareThread(&host, driver.get(), false), 1);
        driver->WriteOutputString();
    }
    // The 0-based offsets below common that the records mark as changed (a changed
    // run that meets the longer file's tail takes the tail into its block).
    std::vector<std::int64_t> ChangedOffsets(std::int64_t common) const
    {
        std::vector<std::int64_t> offsets;
        for (const LcsRecordView& r : CollectRecords(*host.session.result))
            if (r.kind == 'c')
                for (std::int64_t at = r.first1; at <= std::min(r.last1, common); ++at)
                    offsets.push_back(at - 1);
        return offsets;
    }
    std::string Summary() const { return host.output.utf8_string(); }

    FakeBinaryHost host{5};
    std::unique_ptr<CBinaryCompareDriver> driver;
};

// The fast comparison marks exactly the bytes cmp -l lists, the longer file's tail
// as one block, and the summary counts them.
TEST_P(BinaryRealFiles, FastComparisonMarksWhatCmpLists)
{
    const RealBinaryPair& pair = GetParam();
    const std::int64_t size1 = SizeOf(pair.first);
    const std::int64_t size2 = SizeOf(pair.second);
    if (size1 < 0 || size2 < 0)
        GTEST_SKIP() << "not on this system";
    const CmpResult cmp = Cmp(pair.first, pair.second);
    Compare(pair.first, pair.second);
    const std::int64_t common = std::min(size1, size2);
    EXPECT_EQ(ChangedOffsets(common), cmp.offsets);
    const auto count = static_cast<std::int64_t>(cmp.offsets.size());
    const std::string expected =
        std::to_string(count + size1 - common) + " : " + std::to_string(count + size2 - common) +
        " Byte(s) diff\n" + std::to_string(common - count) + " Byte(s) match\n" +
        std::to_string(size1) + " : " + std::to_string(size2) + " Byte(s) total";
    EXPECT_NE(Summary().find(expected), std::string::npos) << Summary();

    CBinaryNavigation navigation(&host);
    navigation.SetFrames(&host.views[0], &host.views[1]);
    navigation.GoNext();
    EXPECT_EQ(std::min(navigation.DiffPosA() < 0 ? common : navigation.DiffPosA(),
                       navigation.DiffPosB() < 0 ? common : navigation.DiffPosB()),
              cmp.first);
}

INSTANTIATE_TEST_SUITE_P(System, BinaryRealFiles, ::testing::ValuesIn(kPairs),
                         [](const auto& info) { return std::string(info.param.name); });

class BinaryRealFilesLarge : public BinaryRealFiles
{
protected:
    TempDir dir;
};

// Two files of some hundred MiB, far beyond what the panes first show and read
// through windows of the mapping: the records match cmp -l, Next and Previous land
// on each run of differing bytes in turn, and the rows there show the files' bytes
// at their offsets.
TEST_F(BinaryRealFilesLarge, RunsRowsAndNavigationAgreeWithCmp)
{
    constexpr std::size_t kSize = (300u << 20) + 5;
    std::string first(kSize, '\0');
    const std::string program = TempDir::ReadFile("/usr/bin/cmp");
    ASSERT_FALSE(program.empty());
    for (std::size_t at = 0; at < kSize; at += program.size())
        first.replace(at, std::min(program.size(), kSize - at), program, 0,
                      std::min(program.size(), kSize - at));
    std::string second = first;
    for (std::size_t at : {std::size_t{0}, std::size_t{0xFFFF}, std::size_t{0x10000},
                           std::size_t{150u << 20} + 3, kSize - 1})
        second[at] = static_cast<char>(~second[at]);
    second += "tail bytes";
    const std::string one = dir.File("one.bin");
    const std::string two = dir.File("two.bin");
    TempDir::WriteFile(one, first);
    TempDir::WriteFile(two, second);
    const CmpResult cmp = Cmp(one, two);
    ASSERT_EQ(cmp.offsets.size(), 5u);
    Compare(one, two);
    ASSERT_FALSE(host.session.failed) << Summary();
    EXPECT_EQ(ChangedOffsets(static_cast<std::int64_t>(kSize)), cmp.offsets);
    EXPECT_EQ(host.rowCounts[2], static_cast<std::int64_t>((second.size() + 15) / 16));

    // The runs of consecutive offsets; the last byte's run takes the second file's
    // tail into its block.
    std::vector<std::int64_t> starts;
    for (std::size_t i = 0; i < cmp.offsets.size(); ++i)
        if (i == 0 || cmp.offsets[i] != cmp.offsets[i - 1] + 1)
            starts.push_back(cmp.offsets[i]);
    CBinaryNavigation navigation(&host);
    navigation.SetFrames(&host.views[0], &host.views[1]);
    std::vector<std::int64_t> visited;
    for (std::size_t step = 0; step < starts.size(); ++step) {
        navigation.GoNext();
        visited.push_back(navigation.DiffPosB());
        const auto row = static_cast<std::uint64_t>(visited.back() / 16);
        for (int side = 0; side < 2; ++side) {
            const std::string& bytes = side ? second : first;
            wxString hex;
            for (std::size_t i = row * 16; i < bytes.size() && i < row * 16 + 16; ++i)
                hex << wxString::Format("%02X ", static_cast<unsigned char>(bytes[i]));
            EXPECT_EQ(wxString(host.session.rows->GetHexString(row, side)), hex) << row;
            EXPECT_EQ(
                wxString(host.session.rows->GetAddr(row, side, 16)),
                wxString::Format("%08llX", static_cast<unsigned long long>(row * 16)).Lower());
        }
    }
    EXPECT_EQ(visited, starts);
    EXPECT_FALSE(host.next);
    for (std::size_t step = starts.size() - 1; step-- > 0;) {
        navigation.GoPrev();
        EXPECT_EQ(navigation.DiffPosA(), starts[step]);
    }
    EXPECT_FALSE(host.prev);
}

// A real file cut to a size that picks each of the smart comparers, then edited.
struct SmartEdit
{
    const char* name;
    std::size_t size;
    char kind; // the one block the edit makes
    std::function<std::string(std::string)> edit;
    std::int64_t first1, last1, first2, last2; // the block; 0 for a side it has none of
};

std::string Filler(std::size_t length, char value)
{
    std::string bytes(length, value);
    for (std::size_t i = 0; i < length; ++i)
        bytes[i] = static_cast<char>(value + i % 5);
    return bytes;
}

class SmartRealFiles : public BinaryRealFiles
{
protected:
    SmartRealFiles() { host.lcs.mode = 6; }
    void SetUp() override { host.lcs.folder = dir.Path(); }
    TempDir dir;
};

// The smart comparison finds the one run an edit of a real program made, whichever
// comparer the size picks, and the window's marks and counts cover that run only.
TEST_F(SmartRealFiles, FindsTheRunAnEditMade)
{
    const std::string program = TempDir::ReadFile("/usr/bin/diff");
    ASSERT_GT(program.size(), 150000u);
    const auto n = [](std::size_t size) { return static_cast<std::int64_t>(size); };
    std::vector<SmartEdit> edits;
    for (std::size_t size : {52000u, 80000u, 150000u}) {
        const std::size_t at = size / 3;
        edits.push_back({"inserted run", size, 'a',
                         [at](std::string s) { return s.insert(at, Filler(64, '\x90')); }, 0, 0,
                         n(at) + 1, n(at) + 64});
        edits.push_back({"deleted run", size, 'd', [at](std::string s) { return s.erase(at, 64); },
                         n(at) + 1, n(at) + 64, 0, 0});
        edits.push_back({"first byte", size, 'c',
                         [](std::string s) {
                             s[0] = static_cast<char>(~s[0]);
                             return s;
                         },
                         1, 1, 1, 1});
        edits.push_back({"last byte", size, 'c',
                         [](std::string s) {
                             s.back() = static_cast<char>(~s.back());
                             return s;
                         },
                         n(size), n(size), n(size), n(size)});
        edits.push_back({"appended run", size, 'a',
                         [](std::string s) { return s + Filler(100, 'Z'); }, 0, 0, n(size) + 1,
                         n(size) + 100});
        edits.push_back({"second empty", size, 'd', [](std::string) { return std::string(); }, 1,
                         n(size), 0, 0});
    }
    for (const SmartEdit& e : edits) {
        SCOPED_TRACE(::testing::Message() << e.name << " of " << e.size << " bytes");
        const std::string first = program.substr(0, e.size);
        const std::string second = e.edit(first);
        const std::string one = dir.File("one.bin");
        const std::string two = dir.File("two.bin");
        TempDir::WriteFile(one, first);
        TempDir::WriteFile(two, second);
        Compare(one, two);
        ASSERT_FALSE(host.session.failed) << Summary();
        EXPECT_TRUE(SoundRecords(first, second, *host.session.result));
        const std::vector<LcsRecordView> records = CollectRecords(*host.session.result);
        ASSERT_EQ(records.size(), 1u) << DescribeRecords(*host.session.result);
        const LcsRecordView& r = records[0];
        EXPECT_EQ(r.kind, e.kind);
        // Equal bytes beside an inserted or deleted run let it stand a little aside.
        const std::int64_t slide = e.kind == 'c' ? 0 : 8;
        EXPECT_EQ(r.last1 - r.first1, e.last1 - e.first1);
        EXPECT_EQ(r.last2 - r.first2, e.last2 - e.first2);
        EXPECT_LE(std::abs(r.first1 - e.first1), slide) << r.first1;
        EXPECT_LE(std::abs(r.first2 - e.first2), slide) << r.first2;
        const std::int64_t diff1 = e.first1 ? e.last1 - e.first1 + 1 : 0;
        const std::int64_t diff2 = e.first2 ? e.last2 - e.first2 + 1 : 0;
        EXPECT_NE(Summary().find(std::to_string(diff1) + " : " + std::to_string(diff2) +
                                 " Byte(s) diff\n" + std::to_string(n(first.size()) - diff1) +
                                 " Byte(s) match\n"),
                  std::string::npos)
            << Summary();
        std::int64_t marked[2] = {0, 0};
        for (int side = 0; side < 2; ++side)
            for (std::uint64_t row = 0; row * 16 < (side ? second : first).size(); ++row)
                if (const wchar_t* field = host.session.rows->GetFieldString(row, side))
                    marked[side] += std::count(field, field + std::wcslen(field), L'!');
        EXPECT_EQ(marked[0], diff1);
        EXPECT_EQ(marked[1], diff2);
    }
}

// Two different real files of the sizes the smart comparers take whole: the records
// pair equal bytes in order, and the counts of the summary are the records' bytes.
class SmartRealPairs : public SmartRealFiles
{
};

TEST_P(SmartRealPairs, RecordsPairEqualBytesAndTheSummaryCountsThem)
{
    const RealBinaryPair& pair = GetParam();
    const std::string first = TempDir::ReadFile(pair.first);
    const std::string second = TempDir::ReadFile(pair.second);
    if (first.empty() || second.empty())
        GTEST_SKIP() << "not on this system";
    ASSERT_LE(std::max(first.size(), second.size()), kSmartWideMax);
    Compare(pair.first, pair.second);
    ASSERT_FALSE(host.session.failed) << Summary();
    EXPECT_TRUE(SoundRecords(first, second, *host.session.result));
    std::int64_t differing[2] = {0, 0};
    for (const LcsRecordView& r : CollectRecords(*host.session.result)) {
        differing[0] += r.first1 ? r.last1 - r.first1 + 1 : 0;
        differing[1] += r.first2 ? r.last2 - r.first2 + 1 : 0;
    }
    const auto matching = static_cast<std::int64_t>(first.size()) - differing[0];
    EXPECT_EQ(static_cast<std::int64_t>(second.size()) - differing[1], matching);
    EXPECT_NE(Summary().find(std::to_string(differing[0]) + " : " + std::to_string(differing[1]) +
                             " Byte(s) diff\n" + std::to_string(matching) + " Byte(s) match\n"),
              std::string::npos)
        << Summary();
}

const RealBinaryPair kSmartPairs[] = {
    {"Programs", "/usr/bin/cmp", "/usr/bin/sdiff"},
    {"Libraries", "/usr/lib/x86_64-linux-gnu/libicutest.so.72.1",
     "/usr/lib/x86_64-linux-gnu/libicuio.so.72.1"},
    {"Images", "/usr/share/icons/Adwaita/512x512/places/folder-pictures.png",
     "/usr/share/icons/Adwaita/512x512/places/user-bookmarks.png"},
};

INSTANTIATE_TEST_SUITE_P(System, SmartRealPairs, ::testing::ValuesIn(kSmartPairs),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
