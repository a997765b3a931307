#include "Net/forms/RemoteCachePath.h"

#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

mode_t ModeOf(const std::string& path)
{
    struct stat info
    {
    };
    return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 0777 : 0;
}

TEST(RemoteCachePath, WithoutLocalRootOnlyNormalises)
{
    EXPECT_EQ(UpdateFTPPath(L"ftp://host/dir/file.txt", nullptr, "", false, false),
              "ftp://host/dir/file.txt");
    EXPECT_EQ(UpdateFTPPath(L"ftp://host", nullptr, "", false, false), "ftp://host");
    EXPECT_EQ(UpdateFTPPath(L"ftp://host/dir\\sub\\f", nullptr, "", false, false),
              "ftp://host/dir/sub/f");
    EXPECT_EQ(UpdateFTPPath(nullptr, nullptr, "", false, false), "");
}

class RemoteCacheRootTest : public ::testing::Test
{
protected:
    wxString Root() const { return wxString(dir_.File("cache")); }
    // The local path for a remote path, or "" when it was refused.
    wxString Local(const wchar_t* remote, const wxString& relative = "", bool noCreate = true,
                   bool folderOnly = false) const
    {
        wxString local = Root();
        UpdateFTPPath(remote, &local, relative, noCreate, folderOnly);
        return local;
    }

    TempDir dir_;
};

TEST_F(RemoteCacheRootTest, CreatesTheFoldersPrivatelyBelowTheRoot)
{
    wxString local = Root();
    EXPECT_EQ(UpdateFTPPath(L"ftp://host/dir/file.txt", &local, "", false, false),
              "ftp://host/dir/file.txt");
    EXPECT_EQ(local, Root() + "/host/dir/file.txt");
    EXPECT_EQ(ModeOf(dir_.File("cache/host/dir")), 0700u);
    EXPECT_FALSE(TempDir::Exists(dir_.File("cache/host/dir/file.txt")));
}

TEST_F(RemoteCacheRootTest, FolderOnlyRelativeAndNoCreateForms)
{
    EXPECT_EQ(Local(L"ftp://host/dir/sub/", "", true, true), Root() + "/host/dir/");
    EXPECT_EQ(Local(L"ftp://host/dir/f", "/other/g"), Root() + "/other/g");
    EXPECT_EQ(Local(L"ftp://host/d\\e/f"), Root() + "/host/d/e/f");
    EXPECT_FALSE(TempDir::Exists(dir_.File("cache")));
}

TEST_F(RemoteCacheRootTest, LocalPathHoldsNoUserNameOrPassword)
{
    EXPECT_EQ(Local(L"sftp://someone:secret@host/dir/f"), Root() + "/host/dir/f");
    EXPECT_EQ(Local(L"ftp://me@host/f"), Root() + "/host/f");
}

TEST_F(RemoteCacheRootTest, EveryUserInformationInAnyCaseIsLeftOut)
{
    EXPECT_EQ(Local(L"FTP://U:P#x@host/f"), Root() + "/host/f");
    EXPECT_EQ(Local(L"ftp://u:p@host/a//u2:p2@h2/b"), Root() + "/host/a/h2/b");
}

// Cut at the last "//", ftp://hostA//hostB/f was the local copy of ftp://hostB/f.
TEST_F(RemoteCacheRootTest, EachHostKeepsItsFilesBelowItsOwnFolder)
{
    EXPECT_EQ(Local(L"ftp://hostA//hostB/f"), Root() + "/hostA/hostB/f");
    EXPECT_EQ(Local(L"ftp://hostB/f"), Root() + "/hostB/f");
    EXPECT_EQ(UpdateFTPPath(L"ftp://hostA//hostB/f", nullptr, "", false, false),
              "ftp://hostA//hostB/f");
}

// The password's "/" made folders named after the user and password.
TEST_F(RemoteCacheRootTest, AddressWhosePasswordCannotBeToldApartIsRefused)
{
    ScriptedPrompts prompts;
    prompts.AnswerBox(zdxANSWER_OK);
    wxString local = Root();
    EXPECT_EQ(UpdateFTPPath(L"ftp://usr:Sec/r3t@host/a/f", &local, "", false, false), "");
    EXPECT_EQ(local, "");
    EXPECT_FALSE(TempDir::Exists(dir_.File("cache")));
    ASSERT_TRUE(prompts.RunPosted());
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_FALSE(prompts.boxes[0].text.Contains("Sec"));
}

TEST_F(RemoteCacheRootTest, NamesThatLeadOutOfTheRootAreRefused)
{
    const wchar_t* escapes[] = {
        L"ftp://host/../../etc/passwd", L"ftp://host/dir/..", L"ftp://host/./f", L"ftp://../x/f",
        L"ftp://host/d\\..\\..\\x/f",
    };
    for (const wchar_t* remote : escapes)
        EXPECT_EQ(Local(remote), "") << wxString(remote);
    EXPECT_EQ(Local(L"ftp://host/dir/f", "/../../outside"), "");
    EXPECT_EQ(Local(L"ftp://host/dir/f", "//etc/passwd"), "");
    EXPECT_EQ(Local(L"ftp://host/dir/f", "a/./b"), "");

    // A refused path creates nothing, not even the root.
    wxString local = Root();
    UpdateFTPPath(L"ftp://host/../../x/f", &local, "", false, false);
    EXPECT_EQ(local, "");
    EXPECT_FALSE(TempDir::Exists(dir_.File("cache")));
    EXPECT_FALSE(TempDir::Exists(dir_.File("x")));
}

TEST_F(RemoteCacheRootTest, EmptyRootGivesNoLocalPath)
{
    wxString local;
    UpdateFTPPath(L"ftp://host/dir/f", &local, "", true, false);
    EXPECT_EQ(local, "");
}

TEST_F(RemoteCacheRootTest, DotsInsideNamesAreOrdinaryNames)
{
    EXPECT_EQ(Local(L"ftp://host/..hidden/f..txt"), Root() + "/host/..hidden/f..txt");
}

} // namespace
