#include "Net/protocols/RemotePathBuilder.h"

#include <gtest/gtest.h>

namespace {

struct Join
{
    int serverType;
    const char* folder;
    const char* name;
    bool isFolder;
    const char* path;
};

const int kUnix = 13;
const int kOpenVms = 8;
const int kStratus = 10;
const int kTandem = 11;

TEST(RemotePathBuilder, JoinsFolderAndNameInTheServersSyntax)
{
    const Join joins[] = {
        {kUnix, "/home/user", "report.txt", false, "/home/user/report.txt"},
        {kUnix, "home/user/", "/docs/", true, "/home/user/docs/"},
        {kUnix, "", "a.txt", false, "/a.txt"},
        {kUnix, "//srv", "x", false, "/srv/x"},
        {kUnix, "/home/user", "", false, "/home/user/"},
        {kUnix, "/~/", "notes", false, "/~/notes"},
        {kUnix, "/r", "sub/a.txt", false, "/r/sub/a.txt"},
        {0, "/pub", "b c", false, "/pub/b c"},
        {kOpenVms, "DKA0:[USERS.ME]", "LOGIN.COM;1", false, "DKA0:[USERS.ME]LOGIN.COM;1"},
        {kOpenVms, "DKA0:[USERS.ME]", "DATA.DIR;1", true, "DKA0:[USERS.ME.DATA]/"},
        {kOpenVms, "DKA0:[USERS.ME.DATA]/", "A.TXT;2", false, "DKA0:[USERS.ME.DATA]A.TXT;2"},
        {kOpenVms, "DKA0:[USERS.ME]", ".", true, "DKA0:[USERS.ME]/"},
        {kOpenVms, "SYS$LOGIN", "X.TXT", false, "SYS$LOGIN.X.TXT"},
        {kOpenVms, "SYS$LOGIN", "SUB.DIR;1", true, "SYS$LOGIN.SUB/"},
        {kStratus, "%sys#m1>user", "notes.txt", false, "%sys#m1>user>notes.txt"},
        {kStratus, "/%sys#m1>user/", "sub", true, "%sys#m1>user>sub/"},
        {kStratus, "%sys#m1>user>", "", false, "%sys#m1>user"},
        {kStratus, "sys#m1>user", "a", false, "%sys#m1>user>a"},
        {kStratus, "", "x", false, "%>x"},
        {kTandem, "\\SYS1.$DATA.SUBV", "FILE1", false, "\\SYS1.$DATA.SUBV.FILE1"},
        {kTandem, "\\SYS1.$DATA/", "SUBV", true, "\\SYS1.$DATA.SUBV/"},
        {kTandem, "\\SYS1.$DATA.OLD", "NEW", true, "\\SYS1.$DATA.NEW/"},
        {kTandem, "$DATA.SUBV", "FILE1", false, "$DATA.SUBV.FILE1"},
        {kTandem, "\\SYS1.$DATA", "FILE1", false, "FILE1"},
        {kTandem, "/x/", "", false, "/x/"},
        {kTandem, "/x/", "", true, "/x/"},
    };
    for (const Join& join : joins)
        EXPECT_EQ(orv::BuildPathFromParts(join.serverType, join.folder, join.name, join.isFolder),
                  join.path)
            << join.serverType << " " << join.folder << " + " << join.name;
}

TEST(RemotePathBuilder, AFolderPathPassedBackGoesOneLevelDeeper)
{
    const Join walks[] = {
        {kUnix, "/a", "b", true, "/a/b/c"},
        {kOpenVms, "DKA0:[A]", "B.DIR;1", true, "DKA0:[A.B]C"},
        {kStratus, "%s#d>a", "b", true, "%s#d>a>b>c"},
        {kTandem, "\\S.$V", "SUB", true, "\\S.$V.SUB.c"},
    };
    for (const Join& walk : walks) {
        const wxString folder =
            orv::BuildPathFromParts(walk.serverType, walk.folder, walk.name, true);
        EXPECT_TRUE(folder.EndsWith("/")) << folder;
        EXPECT_EQ(orv::BuildPathFromParts(walk.serverType, folder, "c", false), walk.path);
    }
}

TEST(RemotePathBuilder, OnlyOpenVmsDirectoryFilesLoseTheirSuffix)
{
    EXPECT_EQ(orv::ProcessSubDirName(kOpenVms, "A.DIR;1"), "A");
    EXPECT_EQ(orv::ProcessSubDirName(kOpenVms, "A.TXT;1"), "A.TXT;1");
    EXPECT_EQ(orv::ProcessSubDirName(kUnix, "A.DIR;1"), "A.DIR;1");
}

} // namespace
