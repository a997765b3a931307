/*
 * Exercises a table of file extensions that is filled in memory, written to a file and read back.
 * A record in the file is a line of type name, BEL, extension, BEL and description, with every
 * character stored as a 32-bit unit, low byte first. Some tests build a table and compare the
 * bytes it writes; others write bytes made by Utf32() and compare the entries read. Further tests
 * make reading or writing fail and check that neither the entries in memory nor the old file are
 * lost.
 */
#include "files/FileExtensionTable.h"

#include "support/TempDir.h"
#include "support/Unprivileged.h"

#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// The table file's form of text: FF FE (with bom), then UTF-32LE.
std::string Utf32(const std::wstring& text, bool bom = true)
{
    // The marker takes two bytes although a unit takes four, so the first unit starts at offset 2.
    std::string bytes = bom ? std::string("\xFF\xFE") : std::string();
    for (wchar_t ch : text) {
        // wchar_t has 32 bits on this platform, so one letter makes one unit: 'T' (0x54) becomes
        // the bytes 54 00 00 00.
        const uint32_t unit = static_cast<uint32_t>(ch);
        for (int shift = 0; shift < 32; shift += 8)
            bytes.push_back(static_cast<char>((unit >> shift) & 0xFF));
    }
    return bytes;
}

// An entry as a test expects it. The value is compared only for built-ins loaded in memory, since
// the file does not store it.
struct Expected
{
    const char* extension;
    const char* description;
    // As the read cases show, 1 goes with TXT, 2 with BIN, 4 with DIR and 5 with ARC.
    unsigned short type;
    int value;
};

// Compared position by position, so the order counts. AddingRetypesOrRefuses also relies on
// "*.cpp" being at index 2.
const Expected kBuiltIns[] = {
    {"...", "FOLDER", 4, 0},
    {"*.c", "C src file", 1, 0},
    {"*.cpp", "C++ src file", 1, 0},
    {"*.doc", "WORD file", 1, 0},
    {"*.docx", "WORD file", 1, 0},
    {"*.h", "C/C++ header file", 1, 0},
    {"*.htm", "Hyper text markup format", 1, 0},
    {"*.html", "Hyper text markup language format", 1, 0},
    {"*.log", "Log file", 1, 0},
    {"*.pas", "Pascal src file", 1, 0},
    {"*.pdf", "Adobe Pdf file", 1, 0},
    {"*.rtf", "Rich text format", 1, 0},
    {"*.txt", "Text file", 1, 0},
    {"*.xml", "Extended markup language format", 1, 0},
    {"*.cur", "Cursor picture file", 2, 0},
    {"*.dll", "Dynamic-link library", 2, 0},
    {"*.exe", "Executable file", 2, 1},
    {"*.ico", "Icon file", 2, 1},
    {"*.lnk", "Link", 2, 0},
    {"*.jar", "JAR archive", 5, 0},
    {"*.rar", "RAR archive", 5, 0},
    {"*.zip", "ZIP archive", 5, 0},
};

class FileExtensionTableTest : public ::testing::Test
{
protected:
    std::string File() const { return dir_.File("ZDExts32.exf"); }
    // Reads through a second table, so the entries have really come from the disk. Call it after
    // the file has been written: for a missing or empty file ReadExtensions() loads the built-ins
    // and writes them out.
    std::vector<stFilesExtensions> Read()
    {
        FileExtensionTable table(File());
        table.ReadExtensions();
        return table.Entries();
    }

    TempDir dir_;
};

TEST_F(FileExtensionTableTest, BuiltInEntriesInOrder)
{
    FileExtensionTable table(File());
    // With 0 the entries are loaded in memory only, which the check for the missing file confirms;
    // with 1 they are written as well.
    table.LoadInitialExtensions(0);
    EXPECT_FALSE(TempDir::Exists(File()));
    const auto entries = table.Entries();
    ASSERT_EQ(entries.size(), std::size(kBuiltIns));
    for (size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(entries[i].extension, kBuiltIns[i].extension);
        EXPECT_EQ(entries[i].description, kBuiltIns[i].description);
        EXPECT_EQ(entries[i].type, kBuiltIns[i].type);
        EXPECT_EQ(entries[i].value, kBuiltIns[i].value);
        EXPECT_EQ(entries[i].index, -1);
    }
    // A second load re-types the same entries instead of doubling them.
    table.LoadInitialExtensions(0);
    EXPECT_EQ(table.Count(), 22);
}

TEST_F(FileExtensionTableTest, WritesTheFileFormat)
{
    FileExtensionTable table(File());
    // The empty description still gets its place in the line, so the record ends with a BEL
    // followed at once by the line feed.
    table.AddExtension(L"*.abc", L"", ZD_EXT_TEXT, 0, false);
    table.AddExtension(L"*.bin", L"Raw", ZD_EXT_BINARY, 0, false);
    table.AddExtension(L"...", L"F", ZD_EXT_FOLDER, 0, false);
    table.AddExtension(L"*.zip", L"Z", ZD_EXT_ARCHIVE, 0, false);
    // Type 9 has no name in the file and is written as BIN, so a reader gets it back as binary.
    table.AddExtension(L"*.odd", L"O", 9, 0, false);
    ASSERT_TRUE(table.WriteExtensions());
    EXPECT_EQ(TempDir::ReadFile(File()),
              Utf32(L"TXT\a*.abc\a\nBIN\a*.bin\aRaw\nDIR\a...\aF\nARC\a*.zip\aZ\nBIN\a*.odd\aO\n"));
}

TEST_F(FileExtensionTableTest, BuiltInsSurviveARoundTrip)
{
    FileExtensionTable table(File());
    table.LoadInitialExtensions(1);
    const auto entries = Read();
    ASSERT_EQ(entries.size(), std::size(kBuiltIns));
    for (size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(entries[i].extension, kBuiltIns[i].extension);
        EXPECT_EQ(entries[i].description, kBuiltIns[i].description);
        EXPECT_EQ(entries[i].type, kBuiltIns[i].type);
        EXPECT_EQ(entries[i].index, -1);
        EXPECT_EQ(entries[i].value, 0); // values are not stored
        EXPECT_EQ(entries[i].flag, 0);
    }
}

TEST_F(FileExtensionTableTest, AddingRetypesOrRefuses)
{
    FileExtensionTable table(File());
    table.LoadInitialExtensions(0);
    stFilesExtensions record;
    record.type = ZD_EXT_BINARY;
    // The search ignores case, so this finds "*.cpp". The stored spelling stays, while the type
    // and the description are replaced.
    record.extension = "*.CPP";
    record.description = "now binary";
    // The answer tells what the entry was before: text the first time, and something else the
    // second time, since the first call made it binary.
    EXPECT_EQ(table.AddExtension(record, 1), ZD_EXT_RETYPED_TEXT);
    EXPECT_EQ(table.AddExtension(record, 1), ZD_EXT_RETYPED_OTHER);
    const auto entries = table.Entries();
    EXPECT_EQ(entries[2].extension, "*.cpp");
    EXPECT_EQ(entries[2].type, ZD_EXT_BINARY);
    EXPECT_EQ(entries[2].description, "now binary");
    EXPECT_EQ(table.Count(), 22);

    // Without the check the same extension is appended.
    EXPECT_EQ(table.AddExtension(record, 0), ZD_EXT_ADDED);
    EXPECT_EQ(table.Count(), 23);

    // Nothing follows the dot, so the extension is refused with the duplicate check and without
    // it.
    record.extension = "*.";
    EXPECT_EQ(table.AddExtension(record, 0), ZD_EXT_REFUSED);
    EXPECT_EQ(table.AddExtension(record, 1), ZD_EXT_REFUSED);
    EXPECT_EQ(table.Count(), 23);

    // A null extension or a null description adds nothing, so the count stays at 23.
    table.AddExtension(nullptr, L"x", ZD_EXT_TEXT, 0, false);
    table.AddExtension(L"*.xyz", nullptr, ZD_EXT_TEXT, 0, false);
    EXPECT_EQ(table.Count(), 23);
    table.ClearExtensionsList();
    EXPECT_EQ(table.Count(), 0);
}

// The bytes of a table file and the entries they must give. The label becomes part of the test's
// name.
struct ReadCase
{
    const char* label;
    std::string bytes;
    std::vector<Expected> entries;
};

class ExtensionFileReadTest : public ::testing::TestWithParam<ReadCase>
{
};

TEST_P(ExtensionFileReadTest, ReadsTheRecords)
{
    TempDir dir;
    const std::string file = dir.File("ZDExts32.exf");
    TempDir::WriteFile(file, GetParam().bytes);
    FileExtensionTable table(file);
    table.ReadExtensions();
    const auto entries = table.Entries();
    ASSERT_EQ(entries.size(), GetParam().entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(entries[i].extension, wxString::FromUTF8(GetParam().entries[i].extension));
        EXPECT_EQ(entries[i].description, wxString::FromUTF8(GetParam().entries[i].description));
        EXPECT_EQ(entries[i].type, GetParam().entries[i].type);
    }
}

// Carriage returns are dropped only at the start of a field: "\r\rA\r" is read as "A\r". In
// MissingFieldsAreEmpty the BIN line has an empty extension, so it is refused like "*." and only
// one entry remains. Duplicates are kept, as reading does not merge entries the way a checked add
// does. The three invalid units are D800 (half of a surrogate pair), 110000 (past the last code
// point) and 0.
const ReadCase kReadCases[] = {
    {"EmptyDescription",
     Utf32(L"TXT\a*.a1\a\nBIN\a*.b1\aB\n"),
     {{"*.a1", "", 1, 0}, {"*.b1", "B", 2, 0}}},
    {"UnknownTypeEndsTheReading",
     Utf32(L"TXT\a*.a1\aA\nARC\a*.z1\aZ\nXYZ\a*.c1\aC\nDIR\a...\aD\n"),
     {{"*.a1", "A", 1, 0}, {"*.z1", "Z", 5, 0}}},
    {"TypeNamesIgnoreCase",
     Utf32(L"txt\a*.a1\aA\ndIr\a...\aD\n"),
     {{"*.a1", "A", 1, 0}, {"...", "D", 4, 0}}},
    {"NoMarkerAndNoLastLineFeed", Utf32(L"BIN\a*.b1\aB", false), {{"*.b1", "B", 2, 0}}},
    {"CarriageReturnsBeforeFields",
     Utf32(L"TXT\a\r*.a1\a\r\rA\r\n\rBIN\a*.b1\aB\n"),
     {{"*.a1", "A\r", 1, 0}, {"*.b1", "B", 2, 0}}},
    {"ShortExtensionsRefused", Utf32(L"TXT\a*.\aA\nTXT\a*.a1\aA\n"), {{"*.a1", "A", 1, 0}}},
    {"DuplicatesKept",
     Utf32(L"TXT\a*.a1\aA\nBIN\a*.A1\aB\n"),
     {{"*.a1", "A", 1, 0}, {"*.A1", "B", 2, 0}}},
    {"MissingFieldsAreEmpty", Utf32(L"TXT\a*.a1\nBIN\n"), {{"*.a1", "", 1, 0}}},
    {"ExtraBellsStayInTheDescription", Utf32(L"TXT\a*.a1\aA\aB\n"), {{"*.a1", "A\aB", 1, 0}}},
    // Code units that are no character read as U+FFFD; a torn last unit is dropped.
    {"InvalidUnits",
     Utf32(L"TXT\a*.a1\aA") + std::string("\x00\xD8\x00\x00", 4) +
         std::string("\x00\x00\x11\x00", 4) + std::string("\x00\x00\x00\x00", 4) +
         Utf32(L"\n", false) + std::string("\x41\x00", 2),
     {{"*.a1", "A\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD", 1, 0}}},
};

INSTANTIATE_TEST_SUITE_P(Table, ExtensionFileReadTest, ::testing::ValuesIn(kReadCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(FileExtensionTableTest, MissingOrEmptyFileGivesTheBuiltInsAndWritesThem)
{
    for (bool empty : {false, true}) {
        SCOPED_TRACE(empty);
        // A new folder for each round hides the file that the first round wrote; the second must
        // start from an empty file.
        TempDir dir;
        const std::string file = dir.File("ZDExts32.exf");
        if (empty)
            TempDir::WriteFile(file, "");
        FileExtensionTable table(file);
        table.ReadExtensions();
        EXPECT_EQ(table.Count(), 22);
        EXPECT_EQ(TempDir::ReadFile(file), table.ExtensionFileBytes());
        EXPECT_EQ(TempDir::ReadFile(file).substr(0, 2), "\xFF\xFE");
    }
}

TEST_F(FileExtensionTableTest, AnUnreadableFileLeavesTheTable)
{
    TempDir::WriteFile(File(), Utf32(L"TXT\a*.a1\aA\n"));
    ::chmod(File().c_str(), 0);
    // Root could read the file in spite of mode 0, so the table is tried without those rights and
    // only a bool comes out.
    const bool kept = RunUnprivileged(
        [&] {
            FileExtensionTable table(File());
            // One entry unlike the file's "*.a1". Both a successful read and a fall back to the 22
            // built-ins would change what is checked below.
            table.AddExtension(L"*.mine", L"M", ZD_EXT_TEXT, 0, false);
            table.ReadExtensions();
            const auto entries = table.Entries();
            return entries.size() == 1 && entries[0].extension == "*.mine";
        },
        dir_.Path());
    EXPECT_TRUE(kept);
}

// A BEL or LF typed into a description would split its record when read back; the
// entries after it would be lost with the unknown "type name" that follows.
TEST_F(FileExtensionTableTest, SeparatorsInsideFieldsDoNotLoseEntries)
{
    FileExtensionTable table(File());
    table.AddExtension(L"*.a1", L"line one\nXYZ\aoops", ZD_EXT_TEXT, 0, false);
    table.AddExtension(L"*.b\a1", L"B", ZD_EXT_BINARY, 0, false);
    table.AddExtension(L"*.c1", L"C", ZD_EXT_ARCHIVE, 0, false);
    ASSERT_TRUE(table.WriteExtensions());
    const auto entries = Read();
    ASSERT_EQ(entries.size(), 3u);
    // Each separator comes back as one space, in extensions too, so such a text is changed for
    // good by a round trip.
    EXPECT_EQ(entries[0].description, "line one XYZ oops");
    EXPECT_EQ(entries[1].extension, "*.b 1");
    EXPECT_EQ(entries[2].extension, "*.c1");
    EXPECT_EQ(entries[2].type, ZD_EXT_ARCHIVE);
}

// The old file stays whole when the new contents cannot be written.
TEST_F(FileExtensionTableTest, FailedWriteKeepsTheOldFile)
{
    FileExtensionTable table(File());
    // The 1 writes the built-ins, which gives the test its old file.
    table.LoadInitialExtensions(1);
    const std::string before = TempDir::ReadFile(File());
    table.AddExtension(L"*.new", L"New", ZD_EXT_TEXT, 0, false);

    // By default this signal ends the process; ignored, it lets the write past the limit fail with
    // an error.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    rlimit tiny = old;
    // 64 bytes hold the marker and 15 characters, no more than the first record "DIR", "...",
    // "FOLDER" with its separators. Only the soft limit is lowered, so it can be raised again
    // without special rights.
    tiny.rlim_cur = 64;
    ::setrlimit(RLIMIT_FSIZE, &tiny);
    const bool written = table.WriteExtensions();
    ::setrlimit(RLIMIT_FSIZE, &old);
    // Limit and signal handling apply to the whole process, so both are put back before any
    // expectation can print.
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(TempDir::ReadFile(File()), before);
    // 22 and not 23: "*.new" is only in memory, and the old file is still readable as a whole.
    EXPECT_EQ(Read().size(), 22u);
}

TEST_F(FileExtensionTableTest, WriteAnswers)
{
    FileExtensionTable table(File());
    // False does not mean an untouched file: the empty table leaves a file of no bytes, without
    // even the marker, and the next ReadExtensions() on it would bring the built-ins back.
    EXPECT_FALSE(table.WriteExtensions()); // nothing to write, but the file is there
    EXPECT_TRUE(TempDir::Exists(File()));
    EXPECT_EQ(TempDir::ReadFile(File()), "");
    // The folder is missing and is not created, so writing fails even with entries to write.
    FileExtensionTable nowhere(dir_.File("missing/ZDExts32.exf"));
    nowhere.LoadInitialExtensions(0);
    EXPECT_FALSE(nowhere.WriteExtensions());
}

TEST_F(FileExtensionTableTest, LookUpReadsAnEmptyTableFirst)
{
    TempDir::WriteFile(File(), Utf32(L"BIN\a*.Q1\aQ\nDIR\a...\aD\n"));
    FileExtensionTable table(File());
    unsigned short type = 0;
    // Nothing has called ReadExtensions(), so the entry can be found only if the look-up loads the
    // file itself. It also has to ignore case to match "*.Q1".
    ASSERT_TRUE(table.LookUp("*.q1", false, type));
    EXPECT_EQ(type, ZD_EXT_BINARY);
    // "*.zz" is in no record; with true the look-up still succeeds and gives the folder type, with
    // false it fails.
    ASSERT_TRUE(table.LookUp("*.zz", true, type));
    EXPECT_EQ(type, ZD_EXT_FOLDER);
    EXPECT_FALSE(table.LookUp("*.zz", false, type));
}

} // namespace
