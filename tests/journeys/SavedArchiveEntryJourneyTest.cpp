// An entry of an archive side opened from its row, merged and saved in its own text
// comparison, as a person does: Return on the row, Alt+Right and its Yes, Ctrl+S and
// the save dialog's OK. The save writes the archive at once, so a kill right after it
// loses nothing (the archive is read back with the archivers' own tools); a folder
// that cannot be written leaves the archive as it was and says so. In an archive of
// many entries only the saved one changes: no backup of it joins them.
#include "journeys/FolderPaneInput.h"
#include "journeys/ScreenText.h"
#include "journeys/StatusBarStop.h"
#include "support/DesktopProgram.h"
#include "support/FolderTree.h"
#include "support/ProgramOutput.h"

#include <gtest/gtest.h>

#include <csignal>
#include <map>
#include <sstream>
#include <sys/stat.h>

namespace {

struct SavedArchiveCase
{
    const char* name;
    const char* archive;           // the archive's name in the folder B
    std::vector<std::string> pack; // packs B/notes.txt (FILE) into ARCHIVE, the file gone
    std::vector<std::string> read; // writes the entry notes.txt of ARCHIVE to its output
};

void PrintTo(const SavedArchiveCase& c, std::ostream* os)
{
    *os << c.name;
}

const SavedArchiveCase kSavedArchives[] = {
    {"Gzip", "notes.txt.gz", {"gzip", "FILE"}, {"zcat", "ARCHIVE"}},
    {"Bzip2", "notes.txt.bz2", {"bzip2", "FILE"}, {"bzcat", "ARCHIVE"}},
    {"Zip",
     "notes.zip",
     {"zip", "-q", "-m", "-j", "ARCHIVE", "FILE"},
     {"unzip", "-p", "ARCHIVE", "notes.txt"}},
    {"TarGz",
     "notes.tgz",
     {"tar", "--remove-files", "-czf", "ARCHIVE", "-C", "B", "notes.txt"},
     {"tar", "-xOzf", "ARCHIVE", "notes.txt"}},
};

constexpr const char* kSavedNewer = "line one\nline two\n";
constexpr const char* kSavedOlder = "line one\nline 2\n";

class SavedArchiveEntry : public ::testing::TestWithParam<SavedArchiveCase>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(desktop.Ready());
        desktop.PresetSettings(DesktopProgram::kOpenAtFirstDifference);
        folder = desktop.Home() + "/A";
        BuildTree(folder, {TreeFile("notes.txt", kSavedNewer)});
        side = desktop.Home() + "/B";
        BuildTree(side, {TreeFile("notes.txt", kSavedOlder)});
        archive = side + "/" + GetParam().archive;
        ASSERT_NE(ProgramOutput(Filled(GetParam().pack)), "<failed>");
        ASSERT_EQ(Entry(), kSavedOlder);
        before = TempDir::ReadFile(archive);
    }

    std::vector<std::string> Filled(std::vector<std::string> args) const
    {
        for (std::string& arg : args)
            arg = arg == "FILE"      ? side + "/notes.txt"
                  : arg == "ARCHIVE" ? archive
                  : arg == "B"       ? side
                                     : arg;
        return args;
    }

    std::string Entry() const { return ProgramOutput(Filled(GetParam().read)); }

    // The archive's row opened in a comparison of its own, the folder's line merged
    // into it and saved.
    void MergeAndSave()
    {
        // The folders are compared first.
        std::string status;
        WaitForStatusWords(desktop, "Number of lines", status);
        OpenRow(desktop, kRightPaneX, 1);
        // The row's files are compared in a tab of their own.
        WaitStatusSummary(desktop, "Block(s)diff");
        desktop.Keys({"alt+Right"});
        ASSERT_TRUE(AnswerYes(desktop)) << "the merge";
        desktop.Keys({"ctrl+s"});
        ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "no save dialog";
        ASSERT_TRUE(desktop.WaitForDialog("Save files")) << desktop.ActiveTitle();
        desktop.Keys({"Return"});
        ASSERT_TRUE(desktop.WaitForDialogGone("Save files"));
    }

    DesktopProgram desktop;
    std::string folder;
    std::string side;
    std::string archive;
    std::string before;
};

TEST_P(SavedArchiveEntry, TheSaveWritesTheArchiveAndAKillKeepsIt)
{
    ASSERT_TRUE(desktop.Start({folder, archive}));
    MergeAndSave();
    // The save is done once the archive holds the saved text, or a box says why not.
    DesktopProgram::WaitFor([&] { return Entry() == kSavedNewer || desktop.WindowCount() > 1; },
                            std::chrono::seconds(20));
    EXPECT_EQ(desktop.WindowCount(), 1u) << "a box says: " << desktop.ActiveTitle();
    desktop.Signal(SIGKILL);
    desktop.WaitExit();
    EXPECT_EQ(Entry(), kSavedNewer) << "the saved entry is not in the archive";
    EXPECT_EQ(TempDir::Names(side), std::set<std::string>{GetParam().archive});
}

// The entry's copy is saved in the session's own folder; its archive cannot be.
TEST_P(SavedArchiveEntry, AReadOnlyFolderLeavesTheArchiveAndSaysSo)
{
    ASSERT_EQ(::chmod(side.c_str(), 0555), 0);
    ASSERT_TRUE(desktop.StartUnprivileged({folder, archive}));
    MergeAndSave();
    ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "the failure is not said";
    ASSERT_TRUE(desktop.WaitForFocusedWindows(2));
    std::string said;
    WaitUntilReads([&] { return FrontBoxText(desktop); }, "was not written", said);
    EXPECT_NE(said.find("was not written"), std::string::npos) << said;
    desktop.Signal(SIGKILL);
    desktop.WaitExit();
    ::chmod(side.c_str(), 0755);
    EXPECT_EQ(TempDir::ReadFile(archive), before) << "the archive was changed";
    EXPECT_EQ(TempDir::Names(side), std::set<std::string>{GetParam().archive});
}

INSTANTIATE_TEST_SUITE_P(SavedArchiveEntryJourney, SavedArchiveEntry,
                         ::testing::ValuesIn(kSavedArchives),
                         [](const auto& info) { return std::string(info.param.name); });

struct ManyEntriesCase
{
    const char* name;
    const char* archive;           // in the folder B
    std::vector<std::string> pack; // packs the folder SRC's entries into ARCHIVE
};

void PrintTo(const ManyEntriesCase& c, std::ostream* os)
{
    *os << c.name;
}

const ManyEntriesCase kManyEntries[] = {
    {"Zip",
     "r.zip",
     {"bsdtar", "-C", "SRC", "--format", "zip", "-cf", "ARCHIVE", "top.txt", "docs"}},
    {"TarGz", "r.tar.gz", {"bsdtar", "-C", "SRC", "-czf", "ARCHIVE", "top.txt", "docs"}},
};

class SavedArchiveEntries : public ::testing::TestWithParam<ManyEntriesCase>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(desktop.Ready());
        desktop.PresetSettings(DesktopProgram::kOpenAtFirstDifference);
        const std::vector<TreeEntry> entries = {TreeFile("top.txt", "top\n"),
                                                TreeFile("docs/f1.txt", "one\n"),
                                                TreeFile("docs/f2.txt", kSavedOlder)};
        const std::string source = desktop.Home() + "/src";
        BuildTree(source, entries);
        BuildTree(folder, entries);
        TempDir::WriteFile(folder + "/docs/f2.txt", kSavedNewer);
        BuildTree(side, {});
        std::vector<std::string> pack = GetParam().pack;
        for (std::string& arg : pack)
            arg = arg == "SRC" ? source : arg == "ARCHIVE" ? archive : arg;
        ASSERT_NE(ProgramOutput(pack), "<failed>");
        listing = Listing();
    }

    // One line per entry, as the archiver lists it: mode, size, time and name.
    std::map<std::string, std::string> Listing() const
    {
        std::map<std::string, std::string> lines;
        std::istringstream listed(ProgramOutput({"bsdtar", "-tvf", archive}));
        for (std::string line; std::getline(listed, line);)
            lines[line.substr(line.rfind(' ') + 1)] = line;
        return lines;
    }

    std::string Entry(const std::string& name) const
    {
        return ProgramOutput({"bsdtar", "-xOf", archive, name});
    }

    DesktopProgram desktop;
    const std::string folder = desktop.Home() + "/A";
    const std::string side = desktop.Home() + "/B";
    const std::string archive = side + "/" + GetParam().archive;
    std::map<std::string, std::string> listing;
};

// Rows: the root, top.txt, docs, docs/f1.txt, docs/f2.txt.
TEST_P(SavedArchiveEntries, OnlyTheSavedEntryChanges)
{
    const std::string before[] = {Entry("top.txt"), Entry("docs/f1.txt")};
    ASSERT_TRUE(desktop.Start({"-d", "-r", folder, archive}));
    // The folders are compared first.
    std::string status;
    WaitForStatusWords(desktop, "Number of lines", status);
    OpenRow(desktop, kRightPaneX, 4);
    ASSERT_TRUE(desktop.WaitForWindowCount(1));
    // The row's files are compared in a tab of their own.
    WaitStatusSummary(desktop, "Block(s)diff");
    desktop.Keys({"alt+Right"});
    ASSERT_TRUE(AnswerYes(desktop)) << "the merge";
    desktop.Keys({"ctrl+s"});
    ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "no save dialog";
    ASSERT_TRUE(desktop.WaitForDialog("Save files")) << desktop.ActiveTitle();
    desktop.Keys({"Return"});
    ASSERT_TRUE(desktop.WaitForWindowCount(1)) << "a box says: " << desktop.ActiveTitle();
    // The save is done once the archive holds the saved text.
    ASSERT_TRUE(DesktopProgram::WaitFor([&] { return Entry("docs/f2.txt") == kSavedNewer; },
                                        std::chrono::seconds(20)))
        << "the saved entry is not in the archive";
    std::map<std::string, std::string> after = Listing();
    EXPECT_EQ(after.size(), listing.size()) << ProgramOutput({"bsdtar", "-tvf", archive});
    for (const auto& [name, line] : listing) {
        if (name == "docs/f2.txt")
            continue;
        EXPECT_EQ(after[name], line) << name;
    }
    EXPECT_EQ(Entry("top.txt"), before[0]);
    EXPECT_EQ(Entry("docs/f1.txt"), before[1]);
    EXPECT_EQ(TempDir::Names(side), std::set<std::string>{GetParam().archive});
}

INSTANTIATE_TEST_SUITE_P(SavedArchiveEntryJourney, SavedArchiveEntries,
                         ::testing::ValuesIn(kManyEntries),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
