// The quick check against cmp on the same files: 0 same, 1 different, 2 trouble.
#include "mainframe/QuickCompare.h"
#include "platform/Process.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The exit status is the whole answer, since -s keeps cmp from printing; a missing file gives 2.
int Cmp(const std::string& a, const std::string& b)
{
    return zdPlatform::RunProcess({"/usr/bin/cmp", "-s", a, b}).exitStatus;
}

std::string Block(size_t size, char fill)
{
    std::string text(size, fill);
    // Every 97th byte becomes a letter picked by its offset: offset 97 gives 97 % 26 = 19, a 't'.
    // As 97 does not divide 1 MiB, the letters fall at other places in each MiB.
    for (size_t i = 0; i < size; i += 97)
        text[i] = static_cast<char>('a' + i % 26);
    return text;
}

} // namespace

TEST(QuickCompare, AnswersAsCmpDoes)
{
    TempDir dir;
    const size_t mib = 1048576;
    struct Case
    {
        const char* name;
        std::string a;
        std::string b;
    };
    std::string lastByte = Block(3 * mib, 'x');
    std::string lastByteChanged = lastByte;
    lastByteChanged.back() = 'y';
    std::string seam = Block(2 * mib + 5, 'q');
    std::string seamChanged = seam;
    // Offset 1048576 is the first byte after one whole MiB, and '!' is never written by Block, so
    // this is sure to be a change.
    seamChanged[mib] = '!';
    const Case cases[] = {
        {"both empty", "", ""},
        {"same text", "one\ntwo\n", "one\ntwo\n"},
        {"line end differs", "one\ntwo\n", "one\r\ntwo\r\n"},
        {"shorter copy", "abcdef", "abcde"},
        {"last byte of 3 MiB", lastByte, lastByteChanged},
        {"same 3 MiB", lastByte, lastByte},
        {"first byte of the second block", seam, seamChanged},
    };
    for (const Case& c : cases) {
        const std::string a = dir.File("a");
        const std::string b = dir.File("b");
        TempDir::WriteFile(a, c.a);
        TempDir::WriteFile(b, c.b);
        wxString problem;
        // The cast ties the enum's numbers to cmp's statuses, so renumbering it fails here. Files
        // that merely differ must leave problem empty.
        EXPECT_EQ(static_cast<int>(QuickCompare(a, b, &problem)), Cmp(a, b)) << c.name;
        EXPECT_TRUE(problem.empty()) << c.name;
    }
}

TEST(QuickCompare, AMissingOrUnreadableFileIsTroubleNamingIt)
{
    TempDir dir;
    TempDir::WriteFile(dir.File("a"), "x");
    const std::string missing = dir.File("missing");
    wxString problem;
    EXPECT_EQ(QuickCompare(dir.File("a"), missing, &problem), QuickCompareResult::Trouble);
    EXPECT_EQ(Cmp(dir.File("a"), missing), 2);
    EXPECT_TRUE(problem.Contains("missing"));
    // On Linux a folder can be opened but not read, so this fails later than the missing path
    // does.
    EXPECT_EQ(QuickCompare(dir.File("a"), dir.Path(), &problem), QuickCompareResult::Trouble);
}
