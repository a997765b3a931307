// Binary comparisons of real files started from the command line, as cmp sees the
// files: the counts the status shows, Next and Previous landing on each run of
// differing bytes with its row in view, and the offsets the rows show there.
#include "EndToEndFixture.h"

#include "binary/CBinaryNavigation.h"
#include "binaryview/zdxBinaryCompareFrm.h"
#include "binaryview/zdxBinaryCtrl.h"
#include "comparewindow/zdxBinaryCompareWindow.h"
#include "support/Cmp.h"

#include <sys/stat.h>

namespace {

// The 0-based offsets where the runs of bytes cmp -l lists begin, and how many bytes
// it lists.
struct CmpRuns
{
    std::vector<std::int64_t> starts;
    std::int64_t bytes = 0;
};

CmpRuns Cmp(const std::string& a, const std::string& b)
{
    CmpRuns runs;
    std::int64_t previous = -2;
    for (std::int64_t offset : CmpOffsets(a, b)) {
        if (offset != previous + 1)
            runs.starts.push_back(offset);
        previous = offset;
        ++runs.bytes;
    }
    return runs;
}

std::int64_t SizeOf(const std::string& path)
{
    struct stat info = {};
    return stat(path.c_str(), &info) == 0 ? static_cast<std::int64_t>(info.st_size) : -1;
}

class BinaryRealFiles : public EndToEnd
{
protected:
    zdxBinaryCompareWindow& Binary(zdxSessionPage& page) { return *page.BinarySession(); }
    zdxBinaryCtrl& View(zdxSessionPage& page, int side)
    {
        return *page.BinaryFrame(side)->GetBinaryListCtrl();
    }
    CBinaryNavigation& Navigation(zdxSessionPage& page) { return *Binary(page).GetNavigator(); }
    // The offset the row that shows a byte gives, on a side; the row is in view.
    void ExpectShown(zdxSessionPage& page, int side, std::int64_t offset)
    {
        zdxBinaryCtrl& view = View(page, side);
        const std::int64_t row = offset / 16;
        EXPECT_GE(row, view.GetBinCtrlTopIndex()) << "offset " << offset;
        EXPECT_LE(row, view.GetBinCtrlTopIndex() + view.GetBinCtrlCountPerPage())
            << "offset " << offset;
        const wchar_t* shown =
            Binary(page).Session().rows->GetAddr(static_cast<std::uint64_t>(row), side - 1, 16);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(wxString(shown), wxString::Format("%08llx", static_cast<long long>(row * 16)));
    }
    // Walks Next over the runs from the first (shown after the comparison) up to
    // count of them, then Previous back to the first.
    void Walk(zdxSessionPage& page, const std::vector<std::int64_t>& starts, size_t count)
    {
        count = std::min(count, starts.size());
        for (size_t run = 0; run < count; ++run) {
            if (run > 0) {
                ASSERT_TRUE(Enabled(kNext)) << "run " << run;
                Command(kNext);
            }
            ASSERT_EQ(Navigation(page).DiffPosA(), starts[run]) << "run " << run;
            ExpectShown(page, 1, starts[run]);
            ExpectShown(page, 2, starts[run]);
        }
        for (size_t run = count - 1; run-- > 0;) {
            ASSERT_TRUE(Enabled(kPrevious)) << "run " << run;
            Command(kPrevious);
            ASSERT_EQ(Navigation(page).DiffPosA(), starts[run]) << "run " << run;
            ExpectShown(page, 1, starts[run]);
        }
    }
};

// Two libraries of the system, of the same size class: the status counts the bytes
// cmp -l lists and the longer file's tail.
TEST_F(BinaryRealFiles, LibrariesCountAndWalkWhatCmpLists)
{
    const std::string a = "/usr/lib/x86_64-linux-gnu/libicutest.so.72.1";
    const std::string b = "/usr/lib/x86_64-linux-gnu/libicuio.so.72.1";
    if (SizeOf(a) < 0 || SizeOf(b) < 0)
        GTEST_SKIP() << "not on this system";
    const CmpRuns cmp = Cmp(a, b);
    zdxSessionPage& page = Compared({"-p", a, b});
    ASSERT_EQ(page.GetCompareMode(), 5);
    const std::int64_t tail = SizeOf(a) - SizeOf(b);
    EXPECT_TRUE(Status().find(std::to_string(cmp.bytes + tail) + " : " + std::to_string(cmp.bytes) +
                              " Byte(s) diff") != std::string::npos)
        << Status();
    Walk(page, cmp.starts, 40);
}

// Files of some hundred MiB written by the test: each run of changed bytes, the first
// and the last byte among them, is reached and shown.
TEST_F(BinaryRealFiles, FilesFarBeyondTheFirstScreenWalkEveryRun)
{
    constexpr std::size_t kSize = 200u << 20;
    const std::string program = TempDir::ReadFile("/usr/bin/cmp");
    ASSERT_FALSE(program.empty());
    std::string first;
    first.reserve(kSize);
    while (first.size() < kSize)
        first.append(program, 0, std::min(program.size(), kSize - first.size()));
    std::string second = first;
    for (std::size_t at : {std::size_t{0}, std::size_t{4096}, std::size_t{100u << 20},
                           std::size_t{150u << 20} + 7, kSize - 1})
        second[at] = static_cast<char>(~second[at]);
    const std::string a = Put("a.bin", first);
    const std::string b = Put("b.bin", second);
    first.clear();
    second.clear();
    const CmpRuns cmp = Cmp(a, b);
    ASSERT_EQ(cmp.starts.size(), 5u);
    zdxSessionPage& page = Compared({"-p", a, b});
    EXPECT_TRUE(Status().find("5 : 5 Byte(s) diff") != std::string::npos) << Status();
    Walk(page, cmp.starts, cmp.starts.size());
    EXPECT_EQ(page.BinaryFrame(1)->GetRowCount(), static_cast<std::int64_t>(kSize / 16));
}

// A real program against copies of it that differ at the very start or end, are
// longer, shorter or empty: the status counts the differing bytes of each side and
// the first difference shows where cmp finds it.
TEST_F(BinaryRealFiles, EditedCopiesShowTheirFirstDifferenceWhereCmpFindsIt)
{
    const std::string program = TempDir::ReadFile("/usr/bin/cmp");
    ASSERT_GT(program.size(), 10000u);
    const auto flipped = [&](size_t at) {
        std::string bytes = program;
        bytes[at] = static_cast<char>(~bytes[at]);
        return bytes;
    };
    const struct
    {
        const char* name;
        std::string second;
        std::int64_t differing1, differing2; // bytes of each side in blocks
    } cases[] = {
        {"FirstByte", flipped(0), 1, 1},
        {"LastByte", flipped(program.size() - 1), 1, 1},
        {"Longer", program + "tail", 0, 4},
        {"Shorter", program.substr(0, 5000), static_cast<std::int64_t>(program.size()) - 5000, 0},
        {"Empty", std::string(), static_cast<std::int64_t>(program.size()), 0},
    };
    const std::string a = Put("program.bin", program);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string b = Put(std::string(c.name) + ".bin", c.second);
        zdxSessionPage& page = Compared({"-p", a, b});
        ASSERT_EQ(page.GetCompareMode(), 5);
        EXPECT_TRUE(Status().find(std::to_string(c.differing1) + " : " +
                                  std::to_string(c.differing2) + " Byte(s) diff") !=
                    std::string::npos)
            << Status();
        CBinaryNavigation& navigation = Navigation(page);
        const int side = navigation.DiffPosA() >= 0 ? 1 : 2;
        const std::int64_t at = side == 1 ? navigation.DiffPosA() : navigation.DiffPosB();
        EXPECT_EQ(at, CmpFirstDifference(a, b));
        ExpectShown(page, side, at);
    }
}

// The smart comparison of a program and a copy with a run inserted: one block of the
// run's length on the second side, shown where the run begins.
TEST_F(BinaryRealFiles, SmartComparisonShowsTheInsertedRun)
{
    std::string program = TempDir::ReadFile("/usr/bin/cmp");
    ASSERT_GT(program.size(), 40000u);
    program.resize(40000);
    std::string edited = program;
    edited.insert(25000, std::string(48, '\x7F'));
    const std::string a = Put("a.bin", program);
    const std::string b = Put("b.bin", edited);
    zdxSessionPage& page = Compared({"-x", a, b});
    ASSERT_EQ(page.GetCompareMode(), 6);
    EXPECT_TRUE(Status().find("0 : 48 Byte(s) diff") != std::string::npos) << Status();
    const std::int64_t at = Navigation(page).DiffPosB();
    EXPECT_GE(at, 25000 - 8);
    EXPECT_LE(at, 25000 + 8);
    EXPECT_EQ(Navigation(page).DiffEndB() - at, 47);
    ExpectShown(page, 2, at);
}

// A compressed file of the system against a copy with one byte changed and its last
// bytes cut off, and two builds of one changelog compressed apart: the status counts
// the bytes cmp -l lists and the longer file's tail, Next walks cmp's runs, and the
// last row of each side shows that side's last bytes, as many as are left, in
// hexadecimal, as characters and with their offset.
TEST_F(BinaryRealFiles, FilesOfOtherLengthsCountWalkAndEndAsCmpAndTheirBytesSay)
{
    const std::string compressed = "/usr/share/doc/libctf0/changelog.Debian.gz";
    const std::string perf = "/usr/share/doc/linux-perf/changelog.Debian.gz";
    const std::string libc = "/usr/share/doc/linux-libc-dev/changelog.Debian.gz";
    if (SizeOf(compressed) < 20000 || SizeOf(perf) < 0 || SizeOf(libc) < 0)
        GTEST_SKIP() << "not on this system";
    std::string edited = TempDir::ReadFile(compressed);
    edited[12345] = static_cast<char>(edited[12345] ^ 0x20);
    edited.resize(edited.size() - 7);
    const std::string pairs[][2] = {{compressed, Put("edited.gz", edited)}, {perf, libc}};
    for (const auto& pair : pairs) {
        const std::string& a = pair[0];
        const std::string& b = pair[1];
        SCOPED_TRACE(a + " / " + b);
        const CmpRuns cmp = Cmp(a, b);
        zdxSessionPage& page = Compared({"-p", a, b});
        ASSERT_EQ(page.GetCompareMode(), 5);
        const std::int64_t sizes[2] = {SizeOf(a), SizeOf(b)};
        const std::int64_t tail = std::abs(sizes[0] - sizes[1]);
        const std::string counts =
            sizes[0] > sizes[1]
                ? std::to_string(cmp.bytes + tail) + " : " + std::to_string(cmp.bytes)
                : std::to_string(cmp.bytes) + " : " + std::to_string(cmp.bytes + tail);
        EXPECT_TRUE(Status().find(counts + " Byte(s) diff") != std::string::npos) << Status();
        Walk(page, cmp.starts, 20);
        for (int side = 1; side <= 2; ++side) {
            const std::string bytes = TempDir::ReadFile(side == 1 ? a : b);
            const std::int64_t rows = (sizes[side - 1] + 15) / 16;
            EXPECT_GE(page.BinaryFrame(side)->GetRowCount(), rows) << "side " << side;
            const auto last = static_cast<std::uint64_t>(rows - 1);
            const std::string rest = bytes.substr(last * 16);
            std::string hex;
            std::wstring characters;
            for (unsigned char c : rest) {
                hex += wxString::Format("%02X ", c).utf8_string();
                characters += c ? static_cast<wchar_t>(c) : L' ';
            }
            zdxBinaryResultWrapper& shown = *Binary(page).Session().rows;
            const wchar_t* shownHex = shown.GetHexString(last, side - 1);
            const wchar_t* shownCharacters = shown.GetAsciiString(last, side - 1);
            const wchar_t* shownOffset = shown.GetAddr(last, side - 1, 16);
            ASSERT_NE(shownHex, nullptr) << "side " << side;
            ASSERT_NE(shownCharacters, nullptr) << "side " << side;
            ASSERT_NE(shownOffset, nullptr) << "side " << side;
            EXPECT_EQ(wxString(shownHex).utf8_string(), hex) << "side " << side;
            EXPECT_EQ(std::wstring(shownCharacters), characters) << "side " << side;
            EXPECT_EQ(wxString(shownOffset),
                      wxString::Format("%08llx", static_cast<unsigned long long>(last * 16)));
            // Past its end the shorter side shows nothing.
            const wchar_t* beyond = shown.GetHexString(last + 1, side - 1);
            EXPECT_TRUE(!beyond || !*beyond) << "side " << side;
        }
    }
}

} // namespace
