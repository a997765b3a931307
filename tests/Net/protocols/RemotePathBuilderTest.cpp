/*
 * Checks how a server folder and a name are joined into one path, by tables of inputs and exact
 * results for several server types. A second test feeds a built folder path back in as the next
 * folder, as happens when walking down a tree. The last one looks at the folder name's suffix by
 * itself.
 */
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

// These numbers go straight in as the server type, so they must agree with the values the path
// builder tests for.
const int kPathUnix = 13;
const int kPathOpenVms = 8;
const int kPathStratus = 10;
const int kPathTandem = 11;

TEST(RemotePathBuilder, JoinsFolderAndNameInTheServersSyntax)
{
    // Folder results end in a slash in each syntax, even where the separator is another sign. A
    // type of 0 joins as Unix does. For OpenVMS a subfolder moves inside the brackets: [USERS.ME]
    // and DATA.DIR;1 give [USERS.ME.DATA]/.
    const Join joins[] = {
        {kPathUnix, "/home/user", "report.txt", false, "/home/user/report.txt"},
        {kPathUnix, "home/user/", "/docs/", true, "/home/user/docs/"},
        {kPathUnix, "", "a.txt", false, "/a.txt"},
        {kPathUnix, "//srv", "x", false, "/srv/x"},
        {kPathUnix, "/home/user", "", false, "/home/user/"},
        {kPathUnix, "/~/", "notes", false, "/~/notes"},
        {kPathUnix, "/r", "sub/a.txt", false, "/r/sub/a.txt"},
        {0, "/pub", "b c", false, "/pub/b c"},
        {kPathOpenVms, "DKA0:[USERS.ME]", "LOGIN.COM;1", false, "DKA0:[USERS.ME]LOGIN.COM;1"},
        {kPathOpenVms, "DKA0:[USERS.ME]", "DATA.DIR;1", true, "DKA0:[USERS.ME.DATA]/"},
        {kPathOpenVms, "DKA0:[USERS.ME.DATA]/", "A.TXT;2", false, "DKA0:[USERS.ME.DATA]A.TXT;2"},
        {kPathOpenVms, "DKA0:[USERS.ME]", ".", true, "DKA0:[USERS.ME]/"},
        {kPathOpenVms, "SYS$LOGIN", "X.TXT", false, "SYS$LOGIN.X.TXT"},
        {kPathOpenVms, "SYS$LOGIN", "SUB.DIR;1", true, "SYS$LOGIN.SUB/"},
        {kPathStratus, "%sys#m1>user", "notes.txt", false, "%sys#m1>user>notes.txt"},
        {kPathStratus, "/%sys#m1>user/", "sub", true, "%sys#m1>user>sub/"},
        {kPathStratus, "%sys#m1>user>", "", false, "%sys#m1>user"},
        {kPathStratus, "sys#m1>user", "a", false, "%sys#m1>user>a"},
        {kPathStratus, "", "x", false, "%>x"},
        {kPathTandem, "\\SYS1.$DATA.SUBV", "FILE1", false, "\\SYS1.$DATA.SUBV.FILE1"},
        {kPathTandem, "\\SYS1.$DATA/", "SUBV", true, "\\SYS1.$DATA.SUBV/"},
        {kPathTandem, "\\SYS1.$DATA.OLD", "NEW", true, "\\SYS1.$DATA.NEW/"},
        {kPathTandem, "$DATA.SUBV", "FILE1", false, "$DATA.SUBV.FILE1"},
        {kPathTandem, "\\SYS1.$DATA", "FILE1", false, "FILE1"},
        {kPathTandem, "/x/", "", false, "/x/"},
        {kPathTandem, "/x/", "", true, "/x/"},
    };
    for (const Join& join : joins)
        EXPECT_EQ(orv::BuildPathFromParts(join.serverType, join.folder, join.name, join.isFolder),
                  join.path)
            << join.serverType << " " << join.folder << " + " << join.name;
}

TEST(RemotePathBuilder, AFolderPathPassedBackGoesOneLevelDeeper)
{
    // The path here is the result of both steps, not of the first.
    const Join walks[] = {
        {kPathUnix, "/a", "b", true, "/a/b/c"},
        {kPathOpenVms, "DKA0:[A]", "B.DIR;1", true, "DKA0:[A.B]C"},
        {kPathStratus, "%s#d>a", "b", true, "%s#d>a>b>c"},
        {kPathTandem, "\\S.$V", "SUB", true, "\\S.$V.SUB.c"},
    };
    for (const Join& walk : walks) {
        const wxString folder =
            orv::BuildPathFromParts(walk.serverType, walk.folder, walk.name, true);
        EXPECT_TRUE(folder.EndsWith("/")) << folder;
        // The slash ending the first result must not reach the second: "%s#d>a" and "b" give
        // "%s#d>a>b/", and adding "c" gives "%s#d>a>b>c".
        EXPECT_EQ(orv::BuildPathFromParts(walk.serverType, folder, "c", false), walk.path);
    }
}

TEST(RemotePathBuilder, OnlyOpenVmsDirectoryFilesLoseTheirSuffix)
{
    EXPECT_EQ(orv::ProcessSubDirName(kPathOpenVms, "A.DIR;1"), "A");
    // Another extension keeps its version number, so it is not the semicolon that decides.
    EXPECT_EQ(orv::ProcessSubDirName(kPathOpenVms, "A.TXT;1"), "A.TXT;1");
    EXPECT_EQ(orv::ProcessSubDirName(kPathUnix, "A.DIR;1"), "A.DIR;1");
}

} // namespace
