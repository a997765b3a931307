#include "files/TempFiles.h"

#include "Config/SettingsSandbox.h"
#include "services/zdxTempFileSource.h"
#include "support/TempDir.h"

#include <wx/ffile.h>
#include <wx/file.h>
#include <wx/log.h>

#include <cstdio>
#include <gtest/gtest.h>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const unsigned char kBytes[] = {'0', '1', '2', '3', '4', '5', '6', '7'};

class TempFileBlocksTest : public ::testing::Test
{
protected:
    void SetUp() override { TempDir::WriteFile(path_, "01234567"); }

    TempDir dir_;
    const std::string path_ = dir_.File("block");
};

TEST_F(TempFileBlocksTest, WriteAnswersForWholeBlocksOnly)
{
    wxFile file(path_, wxFile::read_write);
    EXPECT_FALSE(WriteToTempFile(nullptr, kBytes, 4));
    EXPECT_FALSE(WriteToTempFile(&file, kBytes, 0));
    EXPECT_TRUE(WriteToTempFile(&file, nullptr, 0));
    EXPECT_FALSE(WriteToTempFile(&file, nullptr, 4));
    file.SeekEnd();
    EXPECT_TRUE(WriteToTempFile(&file, kBytes, 2));
    file.Close();
    EXPECT_EQ(TempDir::ReadFile(path_), "0123456701");

    wxLogNull quiet;
    wxFile readOnly(path_, wxFile::read);
    EXPECT_FALSE(WriteToTempFile(&readOnly, kBytes, 2));
}

TEST_F(TempFileBlocksTest, ReadFromStartLeavesTheFileAtTheStart)
{
    wxFile file(path_, wxFile::read);
    unsigned char buffer[8] = {};
    file.Seek(5);
    ASSERT_TRUE(ReadFromTempFile(&file, buffer, 4, 1));
    EXPECT_EQ(std::string(buffer, buffer + 4), "0123");
    EXPECT_EQ(file.Tell(), 0);

    file.Seek(5);
    ASSERT_TRUE(ReadFromTempFile(&file, buffer, 3, 0));
    EXPECT_EQ(std::string(buffer, buffer + 3), "567");
    EXPECT_EQ(file.Tell(), 8);

    EXPECT_FALSE(ReadFromTempFile(&file, buffer, 1, 0)); // at the end
    EXPECT_FALSE(ReadFromTempFile(&file, buffer, 9, 1)); // short
    EXPECT_EQ(file.Tell(), 0);
    EXPECT_FALSE(ReadFromTempFile(nullptr, buffer, 1, 1));
}

TEST_F(TempFileBlocksTest, BufferedFilesBehaveAlike)
{
    wxFFile file(path_, "r+b");
    unsigned char buffer[8] = {};
    file.Seek(6);
    ASSERT_TRUE(ReadFromTempFileBinary(&file, buffer, 8, 1));
    EXPECT_EQ(std::string(buffer, buffer + 8), "01234567");
    EXPECT_EQ(file.Tell(), 0);
    EXPECT_FALSE(ReadFromTempFileBinary(&file, buffer, 9, 1));
    EXPECT_FALSE(ReadFromTempFileBinary(nullptr, buffer, 1, 0));

    EXPECT_FALSE(WriteToTempFileBinary(nullptr, kBytes, 1));
    EXPECT_FALSE(WriteToTempFileBinary(&file, kBytes, 0));
    file.SeekEnd();
    EXPECT_TRUE(WriteToTempFileBinary(&file, kBytes + 6, 2));
    file.Close();
    EXPECT_EQ(TempDir::ReadFile(path_), "0123456767");
}

// A stream that cannot seek cannot be read "from the start": the bytes it gives
// come from wherever it stands, so the read must not count as done.
TEST_F(TempFileBlocksTest, BufferedReadFromStartFailsWhenTheFileCannotSeek)
{
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    ASSERT_EQ(::write(fds[1], "abcd", 4), 4);
    ::close(fds[1]);
    wxLogNull quiet;
    wxFFile pipe(::fdopen(fds[0], "rb"));
    unsigned char buffer[4] = {};
    EXPECT_FALSE(ReadFromTempFileBinary(&pipe, buffer, 4, 1));
    EXPECT_TRUE(ReadFromTempFileBinary(&pipe, buffer, 4, 0));
}

TEST(CreateEmptyTempFileTest, MakesPrivateNewFilesInTheGivenFolder)
{
    TempDir dir;
    const mode_t oldMask = ::umask(0);
    std::set<wxString> names;
    for (int i = 0; i < 3; ++i) {
        const wxString path = CreateEmptyTempFile(dir.Path());
        ASSERT_FALSE(path.empty());
        EXPECT_TRUE(path.StartsWith(dir.Path() + "/ZDX-"));
        struct stat info;
        ASSERT_EQ(::lstat(path.fn_str(), &info), 0);
        EXPECT_TRUE(S_ISREG(info.st_mode));
        EXPECT_EQ(info.st_mode & 0777, 0600u);
        EXPECT_EQ(info.st_size, 0);
        names.insert(path);
    }
    ::umask(oldMask);
    EXPECT_EQ(names.size(), 3u);
    EXPECT_TRUE(CreateEmptyTempFile(dir.File("missing")).empty());
    // A page's copy keeps the ending that says what it holds.
    const wxString page = CreateEmptyTempFile(dir.Path(), ".htm");
    EXPECT_TRUE(page.StartsWith(dir.Path() + "/ZDX-"));
    EXPECT_TRUE(page.EndsWith(".htm"));
    struct stat info;
    EXPECT_EQ(::lstat(page.fn_str(), &info), 0);
}

TEST(CreateEmptyTempFileTest, DefaultsToTheRunsPrivateFolder)
{
    SettingsSandbox sandbox;
    sandbox.Settings();
    const wxString folder = zdConfig::TempPath(false);
    ASSERT_FALSE(folder.empty());
    const wxString path = CreateEmptyTempFile();
    EXPECT_TRUE(path.StartsWith(folder + "/ZDX-"));
    EXPECT_TRUE(TempDir::Exists(std::string(path.fn_str())));
}

class FakeTempSource : public zdxTempFileSource
{
public:
    wxString CreateEmptyTempFile() override { return answer; }
    wxString answer;
};

TEST(CreateSwapFileNameDadiTest, TakesTheWindowsNewFile)
{
    wxString name = "kept";
    EXPECT_TRUE(CreateSwapFileNameDadi(nullptr, name));
    EXPECT_EQ(name, "kept");

    FakeTempSource window;
    window.answer = "/tmp/x/ZDX-1";
    EXPECT_TRUE(CreateSwapFileNameDadi(&window, name));
    EXPECT_EQ(name, "/tmp/x/ZDX-1");

    window.answer.clear();
    EXPECT_FALSE(CreateSwapFileNameDadi(&window, name));
    EXPECT_TRUE(name.empty());
}

} // namespace
