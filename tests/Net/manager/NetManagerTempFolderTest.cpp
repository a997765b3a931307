// The library's temporary folder: a usable folder it is given is kept and left
// alone at clean-up; otherwise it makes a folder only this user may enter under the
// system's temporary folder and removes that folder, and only that, at clean-up.
#include "Net/manager/NetManager.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <wx/utils.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using orv::NetManager;

class LibraryTempFolder : public ::testing::Test
{
protected:
    ~LibraryTempFolder() override { NetManager::ClassCleanup(); }

    TempDir system;
    TempDir given; // made before the system folder changes
    TempDir outside;
    ScopedEnv tmpdir{"TMPDIR", system.Path().c_str()};
};

TEST_F(LibraryTempFolder, AUsableFolderIsKeptAndLeftInPlace)
{
    TempDir::WriteFile(given.File("kept.txt"), "kept");
    ASSERT_TRUE(NetManager::ClassInit(given.Path()));
    EXPECT_EQ(NetManager::GetTempPath(false), given.Path());
    EXPECT_TRUE(TempDir::Names(system.Path()).empty()) << "nothing is made";

    NetManager::ClassCleanup();
    EXPECT_EQ(TempDir::ReadFile(given.File("kept.txt")), "kept");
    EXPECT_EQ(NetManager::GetTempPath(false), "");
}

TEST_F(LibraryTempFolder, AnUnusableFolderGivesAPrivateFolderRemovedAtCleanup)
{
    TempDir::WriteFile(system.File("a-file"), "");
    TempDir::WriteFile(outside.File("theirs.txt"), "theirs");
    for (const std::string& preferred :
         {std::string(), system.File("missing"), system.File("a-file")}) {
        SCOPED_TRACE("preferred: " + preferred);
        ASSERT_TRUE(NetManager::ClassInit(preferred));
        const wxString folder = NetManager::GetTempPath(false);
        const wxString name = folder.AfterLast('/');
        ASSERT_EQ(folder.BeforeLast('/'), system.Path());
        // An upper-case UUID, then the process id and the login name.
        EXPECT_TRUE(name.Mid(0, 36).IsSameAs(name.Mid(0, 36).Upper())) << name;
        EXPECT_EQ(name.Mid(36), wxString::Format("%d", int(getpid())) + wxGetUserId()) << name;
        struct stat info
        {
        };
        ASSERT_EQ(::stat(folder.fn_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0700u);

        const std::string inside(folder.fn_str());
        TempDir::WriteFile(inside + "/download.txt", "x");
        ASSERT_EQ(::symlink(outside.Path().c_str(), (inside + "/link").c_str()), 0);
        NetManager::ClassCleanup();
        EXPECT_FALSE(TempDir::Exists(inside));
        EXPECT_EQ(TempDir::ReadFile(outside.File("theirs.txt")), "theirs") << "links not followed";
    }
    EXPECT_EQ(TempDir::Names(system.Path()), std::set<std::string>{"a-file"});
}

TEST_F(LibraryTempFolder, TheSeparatorIsAppendedEvenAfterOne)
{
    ASSERT_TRUE(NetManager::ClassInit(given.Path() + "/"));
    EXPECT_EQ(NetManager::GetTempPath(true), given.Path() + "//");
    EXPECT_EQ(NetManager::GetTempPath(false), given.Path() + "/");
}

} // namespace
