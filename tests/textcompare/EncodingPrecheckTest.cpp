// The start-up judgement of the command line's files: the same answers as the
// detector of a pane's load, given once and only for the file that was judged.
#include "textcompare/EncodingPrecheck.h"

#include "services/zdxCompareOwnerFake.h"
#include "support/Iconv.h"
#include "support/TempDir.h"
#include "textmodel/DecodedAhead.h"
#include "textmodel/DetectFileBytes.h"
#include "textmodel/LineTableArena.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

wxString Wide(const std::string& path)
{
    return wxString::FromUTF8(path);
}

const std::string kText = "Größe: 12 €\nnächste Zeile\n";

struct Fixture
{
    const char* label;
    std::string bytes;
    // Code the detector answers: 2 for ASCII and UTF-8 with line feeds, 5 for UTF-8 with lone CR,
    // 0 for Windows-1252, 1 and 4 for UTF-16 little and big endian, 3 for Mac Roman.
    int expected;
};

std::vector<Fixture> Fixtures()
{
    std::string ascii;
    // Lines of 11 bytes add up to 70004, past the first 65536, so the first non-ASCII byte can be
    // found only by reading on.
    while (ascii.size() < 70000)
        ascii += "ascii line\n";
    // Converting to UTF-16LE or UTF-16BE by name adds no byte order mark, so the text is given one
    // in UTF-8 first.
    return {
        {"ASCII, LF", "plain\ntext\n", 2},
        {"ASCII, CR LF", "plain\r\ntext\r\n", 2},
        {"UTF-8 past the first 64 KiB", ascii + kText, 2},
        {"UTF-8, lone CR", "Gr\xC3\xB6\xC3\x9F\x65\rZeile\r", 5},
        {"Windows-1252 past the first 64 KiB", ascii + Iconv(kText, "UTF-8", "WINDOWS-1252"), 0},
        {"UTF-16 LE with its mark", Iconv("\xEF\xBB\xBF" + kText, "UTF-8", "UTF-16LE"), 1},
        {"UTF-16 BE with its mark", Iconv("\xEF\xBB\xBF" + kText, "UTF-8", "UTF-16BE"), 4},
        {"Mac Roman, lone CR", Iconv("Gr\xC3\xB6\xC3\x9F\x65\rZeile\r", "UTF-8", "MACINTOSH"), 3},
    };
}

class EncodingPrecheckTable : public ::testing::TestWithParam<Fixture>
{
};

TEST_P(EncodingPrecheckTable, AnswersAsTheLoadsDetector)
{
    const Fixture& fixture = GetParam();
    TempDir dir;
    const std::string path = dir.File("file.txt");
    TempDir::WriteFile(path, fixture.bytes);
    for (int mode : {3, 4}) {
        // A new object for each mode, since an answer can be taken only once.
        EncodingPrecheck precheck;
        precheck.Start({Wide(path)}, mode);
        const std::optional<int> answer = precheck.Take(Wide(path));
        ASSERT_TRUE(answer.has_value()) << fixture.label;
        EXPECT_EQ(fixture.expected, *answer) << fixture.label;
        // Also asks the detector itself, so the table cannot agree with the check while the
        // detector judges otherwise.
        EXPECT_EQ(DetectFileBytes(fixture.bytes), *answer) << fixture.label;
    }
}

INSTANTIATE_TEST_SUITE_P(Encodings, EncodingPrecheckTable, ::testing::ValuesIn(Fixtures()));

class EncodingPrecheckTest : public ::testing::Test
{
protected:
    std::string Write(const std::string& name, const std::string& bytes)
    {
        const std::string path = dir.File(name);
        TempDir::WriteFile(path, bytes);
        return path;
    }

    TempDir dir;
    EncodingPrecheck precheck;
};

TEST_F(EncodingPrecheckTest, EachFileIsAnsweredOnceAndOnlyForItsOwnPath)
{
    const std::string first = Write("first.txt", "plain\rtext\r");
    const std::string second = Write("second.txt", "plain\ntext\n");
    const std::string other = Write("other.txt", "plain\ntext\n");
    precheck.Start({Wide(first), Wide(second)}, 3);
    // Taken in the other order than started: the path decides, not the position.
    EXPECT_EQ(std::optional<int>(2), precheck.Take(Wide(second)));
    EXPECT_EQ(std::optional<int>(5), precheck.Take(Wide(first)));
    EXPECT_EQ(std::nullopt, precheck.Take(Wide(first)));
    EXPECT_EQ(std::nullopt, precheck.Take(Wide(other)));
}

TEST_F(EncodingPrecheckTest, AFileNamedTwiceIsAnsweredForEachPane)
{
    const std::string file = Write("same.txt", "plain\r\ntext\r\n");
    const std::string link = dir.File("link.txt");
    ASSERT_EQ(0, ::symlink(file.c_str(), link.c_str()));
    precheck.Start({Wide(file), Wide(file)}, 3);
    // The link leads to the same file and is answered, so the match is by file and not by
    // spelling. Naming the file twice gives two answers, and the third request gets none.
    EXPECT_EQ(std::optional<int>(2), precheck.Take(Wide(link)));
    EXPECT_EQ(std::optional<int>(2), precheck.Take(Wide(file)));
    EXPECT_EQ(std::nullopt, precheck.Take(Wide(file)));
}

TEST_F(EncodingPrecheckTest, AFileChangedSinceItsCheckIsLeftToTheLoad)
{
    const std::string grown = Write("grown.txt", "plain\n");
    const std::string replaced = Write("replaced.txt", "plain\n");
    const std::string touched = Write("touched.txt", "plain\n");
    precheck.Start({Wide(grown), Wide(replaced), Wide(touched)}, 3);
    TempDir::WriteFile(grown, "plain\n" + Iconv("€\n", "UTF-8", "WINDOWS-1252"));
    const std::string swap = Write("swap.txt", "other\n");
    // Still 6 bytes in size, but the rename puts another inode under the path.
    ASSERT_EQ(0, ::rename(swap.c_str(), replaced.c_str()));
    // Same size, same inode: the change time tells.
    ::usleep(20000);
    // Again 6 bytes, written after a pause because file times can advance in coarse steps and two
    // quick writes could carry the same one.
    TempDir::WriteFile(touched, "PLAIN\n");
    for (const std::string& path : {grown, replaced, touched})
        EXPECT_EQ(std::nullopt, precheck.Take(Wide(path))) << path;
}

TEST_F(EncodingPrecheckTest, EmptyMissingAndFoldersAreLeftOut)
{
    const std::string empty = Write("empty.txt", "");
    const std::string missing = dir.File("missing.txt");
    precheck.Start({Wide(empty), Wide(missing), Wide(dir.Path())}, 3);
    EXPECT_EQ(std::nullopt, precheck.Take(Wide(empty)));
    EXPECT_EQ(std::nullopt, precheck.Take(Wide(missing)));
    EXPECT_EQ(std::nullopt, precheck.Take(Wide(dir.Path())));
}

// Past 100 MiB the text modes read a file through windows: the check judges it so too,
// to its first byte of 0x80 or above, far past its start.
TEST_F(EncodingPrecheckTest, AFileReadThroughWindowsIsJudgedToItsFirstHighByte)
{
    // 101 MiB, just over the limit, in lines of 79 letters; the first high byte comes only after
    // 105906176 bytes.
    std::string bytes(std::size_t(101) << 20, 'a');
    for (std::size_t at = 79; at < bytes.size(); at += 80)
        bytes[at] = '\n';
    bytes += Iconv(kText, "UTF-8", "WINDOWS-1252");
    const std::string path = Write("long.txt", bytes);
    bytes.clear();
    precheck.Start({Wide(path)}, 3);
    EXPECT_EQ(std::optional<int>(0), precheck.Take(Wide(path)));
}

// The checks also decode the files into line tables, but only where the memory they
// take cannot turn the comparison to the large mode, and each file once.
TEST_F(EncodingPrecheckTest, FilesAreDecodedAheadOnlyWhereItCannotChangeTheStore)
{
    std::string text;
    while (text.size() < 3000000)
        text += "a line of a file that is compared\n";
    const std::string path = Write("large.txt", text);
    const std::string link = dir.File("large-link.txt");
    ASSERT_EQ(0, ::symlink(path.c_str(), link.c_str()));
    // 64 MiB is too little and 1 TiB is ample; shifted right by 30 they give 0 and 1024, so a
    // table is expected only in the second round.
    for (const std::uint64_t memory : {std::uint64_t(64) << 20, std::uint64_t(1) << 40}) {
        // Has to be in place before Start, as the decoding is weighed against the memory it
        // reports.
        ScopedMemoryInfo info(memory, memory);
        EncodingPrecheck early;
        early.Start({Wide(path), Wide(link)}, 3);
        EXPECT_EQ(std::optional<int>(2), early.Take(Wide(path)));
        std::optional<LineChain> table = DecodedAhead::Shared().Take(Wide(link), 2, nullptr);
        EXPECT_EQ(table.has_value(), (memory >> 30) != 0);
        if (table) {
            // Each line has 34 bytes, so 88236 lines make 3000024 bytes; the table counts 88237,
            // one more than there are line ends.
            EXPECT_EQ(table->count, text.size() / 34 + 1);
            EXPECT_EQ(std::string(table->head->next->text, table->head->next->length),
                      "a line of a file that is compared\n");
            // The table belongs to whoever takes it, so it is freed here.
            FreeLineTableItems(table->head, 0);
        }
        // Path and link are one file and get at most one table; when there was one, it has already
        // been taken through the link.
        EXPECT_EQ(DecodedAhead::Shared().Take(Wide(path), 2, nullptr), std::nullopt);
    }
}

TEST_F(EncodingPrecheckTest, NothingStartedAnswersNothing)
{
    EXPECT_EQ(std::nullopt, precheck.Take(Wide(Write("file.txt", "a\n"))));
}

} // namespace
