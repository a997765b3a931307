// Save of merges into a real file that another program deleted, rewrote or made
// unreachable while the window held it, in memory and in large mode: the pane's text
// is what gets written, or a clear error leaves the merges, the window and the disk
// as they were, with nothing half-written beside the file.
#include "EndToEndFixture.h"
#include "GnuDiff.h"

#include "platform/MemoryInfo.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cstdio>

namespace {

zdPlatform::MemoryInfo LowMemory()
{
    zdPlatform::MemoryInfo info;
    info.available = 64 * 1024;
    info.physical = 1024 * 1024;
    return info;
}

// The names in a folder.
std::vector<std::string> Names(const std::string& folder)
{
    std::vector<std::string> names;
    if (DIR* dir = opendir(folder.c_str())) {
        while (const dirent* entry = readdir(dir))
            if (std::string(entry->d_name) != "." && std::string(entry->d_name) != "..")
                names.push_back(entry->d_name);
        closedir(dir);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Param: large mode (the memory budget forced low) or not.
class SaveOverChangedFile : public EndToEnd, public ::testing::WithParamInterface<bool>
{
protected:
    void SetUp() override
    {
        if (GetParam())
            zdPlatform::SetMemoryInfoProvider(LowMemory);
        EndToEnd::SetUp();
        firstText = Fixture("frame-old.cpp");
        secondText = Fixture("frame-new.cpp");
        folder = files.File("work");
        ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
        first = Put("work/first.cpp", firstText);
        second = Put("second.cpp", secondText);
        hunks = GnuDiffHunks(first, second);
    }
    void TearDown() override
    {
        EndToEnd::TearDown();
        zdPlatform::SetMemoryInfoProvider({});
    }
    // Compared, with some blocks of the second file merged into the first.
    zdxSessionPage& Merged()
    {
        zdxSessionPage& page = Compared({first, second});
        EXPECT_EQ(page.Session().largeMode, GetParam());
        MergeSecondIntoFirst(page, hunks, taken);
        merged = MergeHunksIntoSecond(secondText, firstText, Swapped(hunks), taken);
        EXPECT_EQ(PaneText(page, 1), merged);
        return page;
    }

    const std::vector<size_t> taken = {1, 4, 10};
    std::string firstText, secondText, folder, first, second, merged;
    std::vector<DiffHunk> hunks;
};

TEST_P(SaveOverChangedFile, AFileDeletedMeanwhileIsWrittenAgainWithThePanesText)
{
    zdxSessionPage& page = Merged();
    ASSERT_EQ(std::remove(first.c_str()), 0);
    ASSERT_TRUE(Save(page));
    EXPECT_EQ(TempDir::ReadFile(first), merged);
    EXPECT_EQ(Names(folder), std::vector<std::string>{"first.cpp"});
}

// Another program rewrote the file with other lines: the save writes what the pane
// shows, never a mix of the pane's lines and the new file's bytes.
TEST_P(SaveOverChangedFile, AFileRewrittenMeanwhileIsReplacedByThePanesText)
{
    zdxSessionPage& page = Merged();
    TempDir::WriteFile(first, Fixture("child-old.cpp"));
    ASSERT_TRUE(Save(page));
    EXPECT_EQ(TempDir::ReadFile(first), merged);
}

// The folder removed: it is made again and the file written in it.
TEST_P(SaveOverChangedFile, AFolderGoneMeanwhileIsMadeAgainForTheFile)
{
    zdxSessionPage& page = Merged();
    ASSERT_EQ(std::remove(first.c_str()), 0);
    ASSERT_EQ(rmdir(folder.c_str()), 0);
    ASSERT_TRUE(Save(page));
    EXPECT_EQ(TempDir::ReadFile(first), merged);
    EXPECT_FALSE(Enabled(kSave));
}

// A plain file now stands where the folder was: the save fails with an error that
// names the file and keeps the merges; with the folder back, they are saved.
TEST_P(SaveOverChangedFile, AFolderThatCannotBeMadeIsAnErrorThatKeepsTheMerges)
{
    zdxSessionPage& page = Merged();
    ASSERT_EQ(std::remove(first.c_str()), 0);
    ASSERT_EQ(rmdir(folder.c_str()), 0);
    TempDir::WriteFile(folder, "in the way\n");
    prompts.AnswerBox(zdxANSWER_OK);
    AcceptNextDialog();
    Command(kSave);
    ASSERT_TRUE(Finished(page));
    ASSERT_EQ(prompts.boxes.size(), 1u) << "no error shown";
    EXPECT_NE(prompts.boxes[0].text.Find(wxString::FromUTF8(first)), wxNOT_FOUND)
        << prompts.boxes[0].text;
    EXPECT_EQ(PaneText(page, 1), merged);
    EXPECT_TRUE(Enabled(kSave));
    EXPECT_EQ(Names(files.File("")), (std::vector<std::string>{"second.cpp", "work"}));

    ASSERT_EQ(std::remove(folder.c_str()), 0);
    ASSERT_TRUE(Save(page));
    EXPECT_EQ(TempDir::ReadFile(first), merged);
}

// Made read-only meanwhile: the save asks before it overwrites, keeps the mode and
// backs up the file as it was.
TEST_P(SaveOverChangedFile, AFileMadeReadOnlyMeanwhileIsOverwrittenOnlyWhenConfirmed)
{
    zdxSessionPage& page = Merged();
    ASSERT_EQ(chmod(first.c_str(), 0444), 0);
    prompts.AnswerBox(zdxANSWER_YES);
    ASSERT_TRUE(Save(page));
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_NE(prompts.boxes[0].text.Find(wxString::FromUTF8(first)), wxNOT_FOUND)
        << prompts.boxes[0].text;
    EXPECT_EQ(TempDir::ReadFile(first), merged);
    struct stat info = {};
    ASSERT_EQ(stat(first.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0444u);
    EXPECT_EQ(Names(folder), (std::vector<std::string>{"first.cpp", "first.cpp.bak"}));
    EXPECT_EQ(TempDir::ReadFile(first + ".bak"), firstText);
}

INSTANTIATE_TEST_SUITE_P(Modes, SaveOverChangedFile, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Large" : "InMemory"; });

} // namespace
