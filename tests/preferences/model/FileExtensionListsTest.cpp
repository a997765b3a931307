// The File Extensions dialog's lists on the real settings store and a real extension
// table file: what an addition, an edit, a type change and a removal do to both
// lists, what is refused with which message, what reaches the store, and how the next
// reader of the table file types a file afterwards.
#include "preferences/model/FileExtensionLists.h"

#include "Config/SettingsSandbox.h"
#include "files/FileExtensionTable.h"
#include "files/FileTypeDetection.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>

namespace {

const char kEmpty[] = "Your extension was not added.\n\nEmpty extensions are not allowed.";
const char kInText[] =
    "Your extension was not added.\n\nThis extension is already associated to Text Mode.";
const char kInBinary[] =
    "Your extension was not added.\n\nThis extension is already associated to Binary Mode.";

class ExtensionLists : public ::testing::Test
{
protected:
    // The store's lists before the dialog's working copies are taken.
    static zdConfig& Seeded(SettingsSandbox& sandbox)
    {
        sandbox.Settings().m_textFileExtensions = wxSplit("*.txt|Text File;*.c|C Source", ';');
        sandbox.Settings().m_binaryFileExtensions = wxSplit("*.png|Picture;*.TXT|Odd", ';');
        return sandbox.Settings();
    }
    std::string Joined(bool text) const
    {
        return std::string(wxJoin(lists.List(text), ';').utf8_str());
    }
    // How a new reader of the table file types the pattern: 1 text, 2 binary, 0 none.
    int TypedAs(const wxString& pattern) const
    {
        FileExtensionTable reader(tablePath);
        unsigned short type = 0;
        return reader.LookUp(pattern, false, type) ? type : 0;
    }

    SettingsSandbox sandbox;
    const wxString tablePath = wxString::FromUTF8(sandbox.Root().File("ZDExts32.exf"));
    FileExtensionTable table{tablePath};
    FileExtensionLists lists{Seeded(sandbox), table};
};

TEST_F(ExtensionLists, AdditionsAreTakenAsTypedOrRefusedWithTheirMessages)
{
    struct Case
    {
        bool text;
        const char* extension;
        std::vector<const char*> messages;
    } cases[] = {
        {true, "", {kEmpty}},
        {true, "*.", {kEmpty}},
        {false, "*.C", {kInText}},
        {true, "*.PNG", {kInBinary}},
        {true, "*.txt", {kInText, kInBinary}},
        {true, "*. foo", {}},
        {false, "bar", {}},
        {true, "*.F?O", {}},
    };
    for (const Case& c : cases) {
        const FileExtensionLists::Outcome outcome = lists.Add(c.text, c.extension, "d");
        ASSERT_EQ(outcome.messages.size(), c.messages.size()) << c.extension;
        for (size_t i = 0; i < c.messages.size(); ++i)
            EXPECT_EQ(outcome.messages[i], c.messages[i]) << c.extension;
        EXPECT_EQ(outcome.changed, c.messages.empty()) << c.extension;
    }
    EXPECT_EQ(Joined(true), "*.txt|Text File;*.c|C Source;*. foo|d;*.F?O|d");
    EXPECT_EQ(Joined(false), "*.png|Picture;*.TXT|Odd;bar|d");
}

TEST_F(ExtensionLists, EntriesSplitAtTheFirstAndLastBar)
{
    EXPECT_EQ(EntryPattern("*.txt"), "*.txt");
    EXPECT_EQ(EntryDescription("*.txt"), "*.txt");
    EXPECT_EQ(EntryPattern("*.a|one|two"), "*.a");
    EXPECT_EQ(EntryDescription("*.a|one|two"), "two");
}

TEST_F(ExtensionLists, EditsAndTypeChangesWorkOnTheRowsOwnEntry)
{
    // Same type: the entry is replaced in place, even with a pattern another entry has.
    EXPECT_TRUE(lists.Edit(true, 1, true, "*.txt", "Also text").changed);
    EXPECT_EQ(Joined(true), "*.txt|Text File;*.txt|Also text");
    // A type change moves the entry to the end of the other list.
    EXPECT_TRUE(lists.Edit(true, 0, false, "*.txt", "Now binary").changed);
    EXPECT_EQ(Joined(true), "*.txt|Also text");
    EXPECT_EQ(Joined(false), "*.png|Picture;*.TXT|Odd;*.txt|Now binary");
    // Refused: nothing changes.
    const FileExtensionLists::Outcome empty = lists.Edit(false, 0, false, "*.", "x");
    EXPECT_FALSE(empty.changed);
    ASSERT_EQ(empty.messages.size(), 1u);
    EXPECT_EQ(empty.messages[0], kEmpty);
    EXPECT_FALSE(lists.Edit(false, 7, true, "*.z", "gone").changed);
    EXPECT_EQ(Joined(false), "*.png|Picture;*.TXT|Odd;*.txt|Now binary");

    // Of two entries differing only in case, the row's own one goes.
    EXPECT_TRUE(lists.Remove(false, 2));
    EXPECT_EQ(Joined(false), "*.png|Picture;*.TXT|Odd");
    EXPECT_FALSE(lists.Remove(false, 2));
}

TEST_F(ExtensionLists, StoringTakesBothListsIntoTheSettingsFile)
{
    lists.Add(false, "*.bin", "Data");
    lists.Add(true, "*.log", "Log");
    lists.Store(sandbox.Settings());
    ASSERT_TRUE(sandbox.Settings().Flush());
    zdConfig::Cleanup();
    zdConfig& again = *zdConfig::Instance();
    EXPECT_EQ(wxJoin(again.m_textFileExtensions, ';'), "*.txt|Text File;*.c|C Source;*.log|Log");
    EXPECT_EQ(wxJoin(again.m_binaryFileExtensions, ';'), "*.png|Picture;*.TXT|Odd;*.bin|Data");
}

TEST_F(ExtensionLists, AdditionsEditsAndTypeChangesReachTheTableFile)
{
    EXPECT_EQ(TypedAs("*.foo"), 0);
    lists.Add(true, "*.foo", "Foo");
    EXPECT_TRUE(lists.TableWritten());
    EXPECT_EQ(TypedAs("*.FOO"), 1);
    lists.Edit(true, 2, false, "*.foo", "Foo data");
    EXPECT_EQ(TypedAs("*.foo"), 2);
    lists.Edit(false, 2, false, "*.bar", "Bar");
    EXPECT_EQ(TypedAs("*.bar"), 2);

    // Detection of a file reads the table: a text-looking file is binary by its pattern.
    const std::string sample = sandbox.Root().File("a.foo");
    TempDir::WriteFile(sample, "plain words\n");
    FileExtensionTable reader(tablePath);
    unsigned char type = 0;
    ASSERT_TRUE(DetectFileType(reader, wxString::FromUTF8(sample), type, 0, 0, false));
    EXPECT_EQ(type, 2);
}

TEST(ExtensionListsTable, AFailedTableWriteIsReported)
{
    SettingsSandbox sandbox;
    FileExtensionTable table(wxString::FromUTF8(sandbox.Root().File("missing/ZDExts32.exf")));
    FileExtensionLists lists(sandbox.Settings(), table);
    EXPECT_TRUE(lists.Add(true, "*.foo", "Foo").changed);
    EXPECT_FALSE(lists.TableWritten());
}

TEST(ActiveFramePattern, OnlyAnExistingFileGivesAPattern)
{
    TempDir dir;
    for (const char* name : {"a.txt", "archive.tar.GZ", "noext", ".hidden"})
        TempDir::WriteFile(dir.File(name), "x");
    ::mkdir(dir.File("folder.d").c_str(), 0700);
    const struct
    {
        std::string path;
        const char* pattern;
    } cases[] = {
        {dir.File("a.txt"), "*.txt"},
        {dir.File("archive.tar.GZ"), "*.GZ"},
        {dir.File("noext"), "*."},
        {dir.File(".hidden"), "*."},
        {dir.File("missing.txt"), ""},
        {dir.File("folder.d"), ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ActiveFramePattern(wxString::FromUTF8(c.path)), c.pattern) << c.path;
}

} // namespace
