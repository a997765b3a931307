#include "Net/forms/RemotePathBuilder.h"

#include <gtest/gtest.h>

namespace {

struct Join
{
    orv::ServerType serverType;
    const char* folder;
    const char* name;
    bool isFolder;
    const char* path;
};

TEST(RemotePathBuilder, JoinsFolderAndNameInTheServersSyntax)
{
    const Join joins[] = {
        {orv::ServerTypeUNIX, "/home/user", "report.txt", false, "/home/user/report.txt"},
        {orv::ServerTypeUNIX, "home/user/", "/docs/", true, "/home/user/docs/"},
        {orv::ServerTypeUNIX, "", "a.txt", false, "/a.txt"},
        {orv::ServerTypeUNIX, "//srv", "x", false, "/srv/x"},
        {orv::ServerTypeUNIX, "/home/user", "", false, "/home/user/"},
        {orv::ServerTypeUNIX, "/~/", "notes", false, "/~/notes"},
        {orv::ServerTypeUNIX, "/r", "sub/a.txt", false, "/r/sub/a.txt"},
        {orv::ServerTypeAuto, "/pub", "b c", false, "/pub/b c"},
        {orv::ServerTypeOpenVMS, "DKA0:[USERS.ME]", "LOGIN.COM;1", false,
         "DKA0:[USERS.ME]LOGIN.COM;1"},
        {orv::ServerTypeOpenVMS, "DKA0:[USERS.ME]", "DATA.DIR;1", true, "DKA0:[USERS.ME.DATA]/"},
        {orv::ServerTypeOpenVMS, "DKA0:[USERS.ME.DATA]/", "A.TXT;2", false,
         "DKA0:[USERS.ME.DATA]A.TXT;2"},
        {orv::ServerTypeOpenVMS, "DKA0:[USERS.ME]", ".", true, "DKA0:[USERS.ME]/"},
        {orv::ServerTypeOpenVMS, "SYS$LOGIN", "X.TXT", false, "SYS$LOGIN.X.TXT"},
        {orv::ServerTypeOpenVMS, "SYS$LOGIN", "SUB.DIR;1", true, "SYS$LOGIN.SUB/"},
        {orv::ServerTypeStratusVOS, "%sys#m1>user", "notes.txt", false, "%sys#m1>user>notes.txt"},
        {orv::ServerTypeStratusVOS, "/%sys#m1>user/", "sub", true, "%sys#m1>user>sub/"},
        {orv::ServerTypeStratusVOS, "%sys#m1>user>", "", false, "%sys#m1>user"},
        {orv::ServerTypeStratusVOS, "sys#m1>user", "a", false, "%sys#m1>user>a"},
        {orv::ServerTypeStratusVOS, "", "x", false, "%>x"},
        {orv::ServerTypeTandemGuardian, "\\SYS1.$DATA.SUBV", "FILE1", false,
         "\\SYS1.$DATA.SUBV.FILE1"},
        {orv::ServerTypeTandemGuardian, "\\SYS1.$DATA/", "SUBV", true, "\\SYS1.$DATA.SUBV/"},
        {orv::ServerTypeTandemGuardian, "\\SYS1.$DATA.OLD", "NEW", true, "\\SYS1.$DATA.NEW/"},
        {orv::ServerTypeTandemGuardian, "$DATA.SUBV", "FILE1", false, "$DATA.SUBV.FILE1"},
        {orv::ServerTypeTandemGuardian, "\\SYS1.$DATA", "FILE1", false, "FILE1"},
        {orv::ServerTypeTandemGuardian, "/x/", "", false, "/x/"},
        {orv::ServerTypeTandemGuardian, "/x/", "", true, "/x/"},
    };
    for (const Join& join : joins)
        EXPECT_EQ(orv::BuildPathFromParts(join.serverType, join.folder, join.name, join.isFolder),
                  join.path)
            << join.serverType << " " << join.folder << " + " << join.name;
}

TEST(RemotePathBuilder, AFolderPathPassedBackGoesOneLevelDeeper)
{
    const Join walks[] = {
        {orv::ServerTypeUNIX, "/a", "b", true, "/a/b/c"},
        {orv::ServerTypeOpenVMS, "DKA0:[A]", "B.DIR;1", true, "DKA0:[A.B]c"},
        {orv::ServerTypeStratusVOS, "%s#d>a", "b", true, "%s#d>a>b>c"},
        {orv::ServerTypeTandemGuardian, "\\S.$V", "SUB", true, "\\S.$V.SUB.c"},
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
    EXPECT_EQ(orv::ProcessSubDirName(orv::ServerTypeOpenVMS, "A.DIR;1"), "A");
    EXPECT_EQ(orv::ProcessSubDirName(orv::ServerTypeOpenVMS, "A.TXT;1"), "A.TXT;1");
    EXPECT_EQ(orv::ProcessSubDirName(orv::ServerTypeUNIX, "A.DIR;1"), "A.DIR;1");
}

} // namespace
