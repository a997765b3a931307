#include "files/FileTypeDetection.h"

#include "files/FileExtensionTable.h"
#include "platform/Process.h"
#include "support/Iconv.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <set>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace {

// size bytes of filler 'a', with counts of the special bytes spread at the start.
std::string Sample(size_t size, size_t lineFeeds, size_t returns, size_t spaces, size_t zeros)
{
    std::string bytes;
    bytes.append(lineFeeds, '\n').append(returns, '\r').append(spaces, ' ').append(zeros, '\0');
    bytes.resize(size, 'a');
    return bytes;
}

std::string CrLfLines(int lines, size_t zerosPerLine)
{
    std::string bytes;
    for (int i = 0; i < lines; ++i)
        bytes.append(zerosPerLine, '\0').append("x\r\n");
    return bytes;
}

struct ContentCase
{
    const char* label;
    std::string bytes;
    unsigned char type;
};

class ContentTest : public ::testing::TestWithParam<ContentCase>
{
};

TEST_P(ContentTest, ClassifiesTheSample)
{
    const std::string& bytes = GetParam().bytes;
    EXPECT_EQ(
        DetectTypeByContent(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()),
        GetParam().type);
}

const ContentCase kContentCases[] = {
    // 1.6 % in single precision lies just above 1.6.
    {"LineFeedsAtThreshold", Sample(1000, 16, 0, 30, 0), 1},
    {"LineFeedsBelowThreshold", Sample(1000, 15, 0, 30, 1), 2},
    {"LongLfLinesWithoutZeros", Sample(1000, 15, 0, 30, 0), 1},
    {"OneLfLineWithoutZeros", Sample(1000, 1, 0, 0, 0), 1},
    {"LfLinesWithAZero", Sample(1000, 1, 0, 0, 1), 2},
    // A terminal log: long lines, most ending in CR LF, some holding more CRs.
    {"LongMixedLinesWithoutZeros", Sample(1000, 10, 20, 30, 0), 1},
    {"LongCrLinesWithoutZeros", Sample(1000, 0, 10, 0, 0), 1},
    {"LongMixedLinesWithAZero", Sample(1000, 10, 20, 30, 1), 2},
    {"SpacesNotAboveTwo", Sample(1000, 17, 0, 20, 1), 2},
    {"SpacesAboveTwo", Sample(1000, 17, 0, 21, 1), 1},
    {"PlainLetters", Sample(1000, 0, 0, 0, 0), 1},
    {"ZerosOnly", Sample(1000, 0, 0, 0, 1), 2},
    {"CrLfWithManyZeros", CrLfLines(100, 40), 1},
    {"LineFeedsAboveTwoAndAHalf", Sample(1000, 26, 0, 0, 100), 1},
    {"LineFeedsAtTwoAndAHalf", Sample(1000, 25, 0, 0, 100), 2},
    {"ReturnsAboveTwoAndAHalf", Sample(1000, 0, 26, 0, 100), 1},
    {"ReturnsAtTwoAndAHalf", Sample(1000, 0, 25, 0, 100), 2},
    {"OneByteText", std::string("a"), 1},
    {"OneZeroByte", std::string(1, '\0'), 2},
};

INSTANTIATE_TEST_SUITE_P(Table, ContentTest, ::testing::ValuesIn(kContentCases),
                         [](const auto& info) { return std::string(info.param.label); });

class DetectFileTypeTest : public ::testing::Test
{
protected:
    wxString Write(const std::string& name, const std::string& bytes)
    {
        TempDir::WriteFile(dir_.File(name), bytes);
        return dir_.File(name);
    }

    bool Detect(const wxString& path, unsigned char& type, unsigned char hint = 0, int redetect = 0,
                bool remember = true)
    {
        return DetectFileType(table_, path, type, hint, redetect, remember);
    }

    const stFilesExtensions* Entry(const wxString& pattern)
    {
        entries_ = table_.Entries();
        for (const stFilesExtensions& entry : entries_)
            if (entry.extension == pattern)
                return &entry;
        return nullptr;
    }

    TempDir dir_;
    FileExtensionTable table_{dir_.File("ZDExts32.exf")};
    std::vector<stFilesExtensions> entries_;
    const std::string binary_ = Sample(1000, 0, 0, 0, 10);
    const std::string text_ = Sample(1000, 30, 0, 100, 0);
};

TEST_F(DetectFileTypeTest, FoldersAreFolders)
{
    ::mkdir(dir_.File("x.zip").c_str(), 0700);
    unsigned char type = 1;
    ASSERT_TRUE(Detect(dir_.File("x.zip"), type));
    EXPECT_EQ(type, 4);
    type = 0;
    ASSERT_TRUE(Detect(dir_.Path() + "//x.zip/", type, 0, 1, false));
    EXPECT_EQ(type, 4);
}

TEST_F(DetectFileTypeTest, KnownExtensionsComeFromTheTable)
{
    unsigned char type = 0;
    ASSERT_TRUE(Detect(Write("a.CPP", binary_), type));
    EXPECT_EQ(type, 1);
    ASSERT_TRUE(Detect(Write("a.zip", text_), type));
    EXPECT_EQ(type, 5);
    // With learning switched off a known extension still answers.
    ASSERT_TRUE(Detect(dir_.File("missing.exe"), type, 0, 0, false));
    EXPECT_EQ(type, 2);
    // type 4 on entry asks for the folder entry of the table.
    type = 4;
    ASSERT_TRUE(Detect(dir_.File("none.qqq"), type));
    EXPECT_EQ(type, 4);
}

TEST_F(DetectFileTypeTest, UnknownExtensionIsLearntFromTheContent)
{
    unsigned char type = 0;
    ASSERT_TRUE(Detect(Write("x.abc", binary_), type));
    EXPECT_EQ(type, 2);
    const stFilesExtensions* entry = Entry("*.abc");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->type, ZD_EXT_BINARY);
    EXPECT_EQ(entry->description, "Extension was added by ZandolinX");
    EXPECT_EQ(table_.Count(), 23);
    EXPECT_EQ(TempDir::ReadFile(dir_.File("ZDExts32.exf")), table_.ExtensionFileBytes());

    // The next file of that kind is answered by its extension.
    ASSERT_TRUE(Detect(Write("y.abc", text_), type));
    EXPECT_EQ(type, 2);
    EXPECT_EQ(table_.Count(), 23);
}

TEST_F(DetectFileTypeTest, HintsTypeWithoutReading)
{
    unsigned char type = 0;
    ASSERT_TRUE(Detect(dir_.File("none.u1"), type, 1));
    EXPECT_EQ(type, 1);
    ASSERT_TRUE(Detect(dir_.File("none.u1"), type, 3));
    EXPECT_EQ(type, 2);
    EXPECT_EQ(table_.Count(), 22);
}

TEST_F(DetectFileTypeTest, FailuresLeaveTheTypeAndTheTable)
{
    struct Failure
    {
        const char* label;
        wxString path;
        bool remember;
    };
    ::mkfifo(dir_.File("pipe.fifo").c_str(), 0600);
    const Failure failures[] = {
        {"Missing", dir_.File("missing.u2"), true},
        {"Empty", Write("empty.u3", ""), true},
        {"LearningOff", Write("off.u4", text_), false},
        {"Fifo", dir_.File("pipe.fifo"), true}, // must not block
    };
    for (const Failure& failure : failures) {
        SCOPED_TRACE(failure.label);
        unsigned char type = 9;
        EXPECT_FALSE(Detect(failure.path, type, 0, 0, failure.remember));
        EXPECT_EQ(type, 9);
    }
    EXPECT_EQ(table_.Count(), 22);
}

TEST_F(DetectFileTypeTest, ZipWithoutAnEntryIsNeverRead)
{
    stFilesExtensions other;
    other.type = ZD_EXT_TEXT;
    other.extension = "*.zip1";
    table_.ClearExtensionsList();
    table_.AddExtension(other, 0);
    unsigned char type = 0;
    EXPECT_FALSE(Detect(Write("a.zip", text_), type));
    EXPECT_EQ(table_.Count(), 1);
}

TEST_F(DetectFileTypeTest, RedetectChecksKnownExtensionsAgain)
{
    unsigned char type = 0;
    ASSERT_TRUE(Detect(Write("data.txt", binary_), type, 0, 1));
    EXPECT_EQ(type, 2);
    EXPECT_EQ(Entry("*.txt")->type, ZD_EXT_BINARY);
    EXPECT_EQ(Entry("*.txt")->description, "Extension was added by ZandolinX");
    EXPECT_EQ(table_.Count(), 22);

    // Known archives are not read again; a later failure leaves the entry's type.
    ASSERT_TRUE(Detect(dir_.File("missing.rar"), type, 0, 1));
    EXPECT_EQ(type, 5);
    type = 0;
    EXPECT_FALSE(Detect(dir_.File("missing.h"), type, 0, 1, false));
    EXPECT_EQ(type, 1);
}

TEST_F(DetectFileTypeTest, FileWithoutExtensionIsTypedButNotLearnt)
{
    unsigned char type = 0;
    ASSERT_TRUE(Detect(Write("Makefile", text_), type));
    EXPECT_EQ(type, 1);
    EXPECT_EQ(table_.Count(), 22);
}

TEST_F(DetectFileTypeTest, OnlyTheFirstSampleIsRead)
{
    std::string bytes = Sample(kFileTypeSampleSize, 0, 0, 0, 0);
    bytes += std::string(10000, '\0');
    unsigned char type = 0;
    ASSERT_TRUE(Detect(Write("big.u5", bytes), type));
    EXPECT_EQ(type, 1);
}

// Folder comparisons detect from several workers at once; the table and its file
// must come out whole, with every learnt extension once.
TEST_F(DetectFileTypeTest, ConcurrentDetectionKeepsTheTableWhole)
{
    const int kThreads = 8;
    const int kFiles = 25;
    for (int t = 0; t < kThreads; ++t) {
        for (int f = 0; f < kFiles; ++f) {
            Write("t" + std::to_string(t) + "_" + std::to_string(f) + ".e" + std::to_string(f),
                  f % 2 ? binary_ : text_);
        }
    }
    std::vector<std::thread> workers;
    std::vector<int> failures(kThreads, 0);
    for (int t = 0; t < kThreads; ++t) {
        workers.emplace_back([&, t] {
            for (int f = 0; f < kFiles; ++f) {
                unsigned char type = 0;
                const std::string name =
                    "t" + std::to_string(t) + "_" + std::to_string(f) + ".e" + std::to_string(f);
                if (!DetectFileType(table_, dir_.File(name), type, 0, 0, true) ||
                    type != (f % 2 ? 2 : 1))
                    ++failures[t];
            }
        });
    }
    for (std::thread& worker : workers)
        worker.join();
    for (int t = 0; t < kThreads; ++t)
        EXPECT_EQ(failures[t], 0) << t;

    const auto entries = table_.Entries();
    EXPECT_EQ(entries.size(), 22u + kFiles);
    std::set<wxString> patterns;
    for (const stFilesExtensions& entry : entries)
        EXPECT_TRUE(patterns.insert(entry.extension).second) << entry.extension;
    EXPECT_EQ(TempDir::ReadFile(dir_.File("ZDExts32.exf")), table_.ExtensionFileBytes());
}

TEST(IsCompressedTest, DiffersIgnoringCaseAgainstANonEmptyText)
{
    EXPECT_FALSE(IsCompressed("/A/b", "/a/B"));
    EXPECT_TRUE(IsCompressed("/a/b", "/a/c"));
    EXPECT_FALSE(IsCompressed("/a/b", ""));
    EXPECT_FALSE(IsCompressed("", ""));
    EXPECT_TRUE(IsCompressed("", "x"));
}

} // namespace

namespace {

// A server's log of long LF lines, lines lines of it.
std::string ServerLog(int lines)
{
    std::string log;
    for (int i = 0; i < lines; ++i)
        log += "2026-12-18 00:" + std::to_string(10 + i % 50) + ":07.512 INFO  [worker-" +
               std::to_string(i % 8) + "] GET /api/v1/items?page=" + std::to_string(i) +
               "&size=50 completed in " + std::to_string(3 + i % 97) + " ms, status=200\n";
    return log;
}

} // namespace

// A log of long LF lines, as programs here write them, is text to file(1) and to the
// detection, which learns its extension as text; an executable stays binary.
TEST(FileTypeOfRealFiles, LongLfLinesAreTextAndAnExecutableIsBinary)
{
    TempDir dir;
    const std::string log = ServerLog(400);
    const std::string path = dir.File("server.out");
    TempDir::WriteFile(path, log);
    FileExtensionTable table(dir.File("ZDExts32.exf"));
    // A system program, not this test's own: a build's bytes can hold as many CRs as
    // LFs by chance, which the rules take for text.
    const std::string program = "/bin/true";
    struct Case
    {
        std::string path;
        bool text;
    } cases[] = {{path, true}, {program, false}};
    for (const Case& c : cases) {
        const zdPlatform::ProcessOutput oracle =
            zdPlatform::RunProcess({"/usr/bin/file", "-b", "-L", "--mime-type", c.path});
        ASSERT_EQ(oracle.exitStatus, 0);
        ASSERT_EQ(oracle.out.at(0).rfind("text/", 0) == 0, c.text) << oracle.out.at(0);
        unsigned char type = 0;
        ASSERT_TRUE(DetectFileType(table, wxString::FromUTF8(c.path), type, 0, 0, true));
        EXPECT_EQ(type, c.text ? 1 : 2) << c.path;
    }
    unsigned short learnt = 0;
    ASSERT_TRUE(table.LookUp("*.out", false, learnt));
    EXPECT_EQ(learnt, 1);
}

// A log whose writer crashed holds a block of NULs, which makes its content look
// binary: the built-in table types logs as text.
TEST(FileTypeOfRealFiles, ALogIsTextUnderTheBuiltInTable)
{
    TempDir dir;
    const std::string log = ServerLog(200) + std::string(4096, '\0') + ServerLog(20);
    const auto* bytes = reinterpret_cast<const unsigned char*>(log.data());
    ASSERT_EQ(DetectTypeByContent(bytes, std::min(log.size(), kFileTypeSampleSize)), 2);
    const std::string path = dir.File("server.log");
    TempDir::WriteFile(path, log);
    for (const bool remember : {true, false}) {
        FileExtensionTable table(dir.File("ZDExts32.exf"));
        unsigned char type = 0;
        ASSERT_TRUE(DetectFileType(table, wxString::FromUTF8(path), type, 0, 0, remember));
        EXPECT_EQ(type, 1) << remember;
    }
}

// UTF-16 text of long lines, with a byte-order mark or without, in either byte
// order, as iconv writes it: zero bytes in every other place, few line feeds. It is
// text, counted in its units, and its unknown extension is learnt as text.
TEST(FileTypeOfRealFiles, Utf16TextOfLongLinesIsText)
{
    TempDir dir;
    const std::string text = ServerLog(150);
    int file = 0;
    for (const char* encoding : {"UTF-16", "UTF-16LE", "UTF-16BE"}) {
        const std::string bytes = Iconv(text, "UTF-8", encoding);
        ASSERT_EQ(Iconv(bytes, encoding, "UTF-8"), text) << encoding;
        const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
        EXPECT_EQ(DetectTypeByContent(data, std::min(bytes.size(), kFileTypeSampleSize)), 1)
            << encoding;
        const std::string path =
            dir.File("trace" + std::to_string(file) + ".u" + std::to_string(file));
        ++file;
        TempDir::WriteFile(path, bytes);
        FileExtensionTable table(dir.File("ZDExts32.exf"));
        unsigned char type = 0;
        ASSERT_TRUE(DetectFileType(table, wxString::FromUTF8(path), type, 0, 0, true));
        EXPECT_EQ(type, 1) << encoding;
    }
    // A binary file with a byte-order mark at its start stays binary in its units.
    std::string binary = "\xFF\xFE";
    for (int i = 0; i < 2000; ++i)
        binary += std::string(1, static_cast<char>(0x20 + i % 90)) + std::string(3, '\0');
    EXPECT_EQ(
        DetectTypeByContent(reinterpret_cast<const unsigned char*>(binary.data()), binary.size()),
        2);
}
