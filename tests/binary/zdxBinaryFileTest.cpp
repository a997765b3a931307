/*
 * Opens real files from a temporary folder and checks opening, the limit on the stored path and
 * the search for a byte pattern. The fixture writes the contents, opens them through a fake host
 * and hands back the file. The search cases share one 28-byte text and differ in the request and
 * the start position, with the hit reported back in the request itself.
 */
#include "binary/zdxBinaryFile.h"
#include "support/TempDir.h"
#include "zdxBinaryHostFake.h"

#include <gtest/gtest.h>

namespace {

class BinaryFile : public ::testing::Test
{
protected:
    // Replaces the file of an earlier call, so a reference returned before must not be used again.
    zdxBinaryFile& Open(const std::string& contents)
    {
        TempDir::WriteFile(dir.File("f"), contents);
        file = std::make_unique<zdxBinaryFile>(&host, 1, wxString::FromUTF8(dir.File("f")).wc_str(),
                                               true);
        EXPECT_EQ(file->Open(nullptr), 1);
        return *file;
    }

    // Members are destroyed in reverse order: the file goes first, while the host whose address it
    // was given and the folder still exist.
    TempDir dir;
    FakeBinaryHost host{5};
    std::unique_ptr<zdxBinaryFile> file;
};

TEST_F(BinaryFile, EmptyFileOpensWithNothingMapped)
{
    zdxBinaryFile& empty = Open("");
    EXPECT_EQ(empty.Size(), 0u);
    stBinFindParams find;
    // The request is a valid one-letter text pattern, so the false answer comes from the file
    // having no bytes.
    find.kind = 1;
    find.pattern = "a";
    EXPECT_FALSE(empty.FindSubString(0, &find));
}

TEST_F(BinaryFile, MissingFileFailsToOpen)
{
    zdxBinaryFile missing(&host, 2, wxString::FromUTF8(dir.File("none")).wc_str(), true);
    EXPECT_EQ(missing.Open(nullptr), 0);
}

TEST_F(BinaryFile, PathIsCutTo782Characters)
{
    // One path exactly at the limit and one a character beyond it: both must read back as the same
    // 782 characters.
    const std::wstring exact(782, L'p');
    EXPECT_EQ(std::wstring(zdxBinaryFile(&host, 1, exact.c_str(), true).GetPath()), exact);
    const std::wstring longer(783, L'p');
    EXPECT_EQ(std::wstring(zdxBinaryFile(&host, 1, longer.c_str(), true).GetPath()), exact);
}

TEST_F(BinaryFile, FindSubString)
{
    struct Case
    {
        const char* name;
        int kind, matchCase, direction;
        const char* pattern;
        // Where the search begins, counted from 0. Offset 28 is one past the last byte, 27; the
        // upward search from 0 begins at that last byte.
        std::uint64_t start;
        bool found;
        std::uint64_t first;
    };
    // "ABCxyzabc" + 16 bytes "0123456789ABCDEF" + "END"
    const Case cases[] = {
        {"text without case", 1, 0, 1, "abc", 1, true, 6},
        {"text with case", 1, 1, 1, "ABC", 1, true, 19},
        {"down from past the end starts at 0", 1, 1, 1, "ABC", 28, true, 0},
        {"up from 0 starts at the last byte", 1, 1, 0, "END", 0, true, 25},
        {"up from the middle", 1, 0, 0, "abc", 10, true, 6},
        {"hex never folds case", 0, 0, 1, "61", 0, true, 6},
        {"hex 41 is not 61", 0, 0, 1, "41 42 43 78", 1, false, 0},
        {"single digit is no pattern", 0, 0, 1, "4", 0, false, 0},
        {"longer than the file", 1, 0, 1, "ABCxyzabc0123456789ABCDEFEND!", 0, false, 0},
        {"across rows", 1, 1, 1, "abc0123456789ABCDEF", 0, true, 6},
        {"other direction", 1, 0, 2, "abc", 0, false, 0},
    };
    zdxBinaryFile& f = Open("ABCxyzabc0123456789ABCDEFEND");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stBinFindParams find;
        find.kind = c.kind;
        find.matchCase = c.matchCase;
        find.direction = c.direction;
        find.pattern = c.pattern;
        EXPECT_EQ(f.FindSubString(c.start, &find), c.found);
        if (c.found) {
            EXPECT_EQ(find.foundFirst, c.first);
            // The last offset is inclusive. The one hexadecimal case that is found, "61", stands
            // for a single byte, so its length comes from "a" and not from its two digits; a
            // longer hexadecimal hit would need its own length here.
            EXPECT_EQ(find.foundLast, c.first + std::string(c.kind ? c.pattern : "a").size() - 1);
            // Rows hold 16 bytes: "ABC" found at 19 is in row 1. The match that runs from 6 to 24
            // reports row 0, where it starts.
            EXPECT_EQ(find.foundRow, c.first / 16);
        }
    }
    EXPECT_FALSE(f.FindSubString(0, nullptr));
}

} // namespace
