#include "Net/forms/ProtocolDefaults.h"
#include "Net/forms/RemoteNameTexts.h"
#include "Net/forms/RemotePathEnds.h"
#include "Net/forms/RemotePathSplit.h"
#include "Net/forms/RemoteRelativePath.h"
#include "Net/forms/TandemGuardianPath.h"

#include <gtest/gtest.h>

namespace {

TEST(RemotePathHelpers, EndsGetExactlyOneSeparator)
{
    EXPECT_EQ(orv::FixLeadingCharacter("/", ""), "/");
    EXPECT_EQ(orv::FixLeadingCharacter("/", "//a/b"), "/a/b");
    EXPECT_EQ(orv::FixLeadingCharacter("/", "a"), "/a");
    EXPECT_EQ(orv::FixLeadingCharacter("", "a"), "a");
    EXPECT_EQ(orv::FixLeadingCharacter("", ""), "/");
    EXPECT_EQ(orv::FixTrailingCharacter("/", "/a/"), "/a/");
    EXPECT_EQ(orv::FixTrailingCharacter("/", "/a"), "/a/");
    EXPECT_EQ(orv::FixTrailingCharacter("", ""), "/");
    EXPECT_EQ(orv::FixTrailingCharacter(">", "%s#d"), "%s#d>");
}

TEST(RemotePathHelpers, CompletePathsBySyntax)
{
    const std::tuple<orv::ServerType, const char*, bool> cases[] = {
        {orv::ServerTypeUNIX, "/home", true},
        {orv::ServerTypeUNIX, "home", false},
        {orv::ServerTypeUNIX, "", false},
        {orv::ServerTypeOpenVMS, "DISK:[A]B", true},
        {orv::ServerTypeOpenVMS, "[A]B", false},
        {orv::ServerTypeStratusVOS, "%s#d>a", true},
        {orv::ServerTypeTandemGuardian, "\\SYS.$V", true},
        {orv::ServerTypeBS2000, ":CAT:FILE", true},
        {orv::ServerTypeMVS, "/USER.DATA", false},
    };
    for (const auto& [type, path, full] : cases)
        EXPECT_EQ(orv::IsFullFTPPath(type, path), full) << type << " " << path;
}

TEST(RemotePathHelpers, SplitsPathsIntoFolderAndName)
{
    struct Split
    {
        orv::ServerType type;
        const char* path;
        const char* folder;
        const char* name;
        bool isFolder;
    };
    const Split cases[] = {
        {orv::ServerTypeUNIX, "/a/b.txt", "/a", "b.txt", false},
        {orv::ServerTypeUNIX, "/b.txt", "/", "b.txt", false},
        {orv::ServerTypeUNIX, "b.txt", "", "b.txt", false},
        {orv::ServerTypeUNIX, "/a/", "", "/a/", false},
        {orv::ServerTypeUNIX, "/", "/", "kept", false},
        {orv::ServerTypeUNIX, "/a/my%20file", "/a", "my file", false},
        {orv::ServerTypeUNIX, "/a/caf%C3%A9", "/a", "caf\xC3\xA9", false},
        // Escapes that give no text stay as they are.
        {orv::ServerTypeUNIX, "/a/x%00y", "/a", "x%00y", false},
        {orv::ServerTypeUNIX, "/a/%FF", "/a", "%FF", false},
        {orv::ServerTypeBS2000, "CAT.FILE", "CAT", "FILE", false},
        {orv::ServerTypeBS2000, "FILE", "", "FILE", true},
        {orv::ServerTypeBS2000, "FILE.", "", "FILE.", true},
        {orv::ServerTypeOpenVMS, "DISK:[A.B]", "DISK:[A]", "B", false},
        {orv::ServerTypeOpenVMS, "DISK:[A]X.TXT;1", "DISK:[A]", "X.TXT;1", false},
        {orv::ServerTypeOpenVMS, "/DISK:[A]/", "DISK:[A]", "", false},
        {orv::ServerTypeOpenVMS, "SYS$LOGIN.X", "SYS$LOGIN", "X", false},
        {orv::ServerTypeStratusVOS, "%sys#d>dir>file", "%sys#d>dir", "file", false},
        {orv::ServerTypeStratusVOS, "%sys#d", "", "%sys#d", true},
        {orv::ServerTypeTandemGuardian, "\\SYS.$V.SUB.F", "\\SYS.$V.SUB", "F", false},
        {orv::ServerTypeTandemGuardian, "\\SYS.$V.SUB", "\\SYS.$V", "SUB", false},
        {orv::ServerTypeTandemGuardian, "\\SYS.$V", "", "\\SYS.$V", false},
        {orv::ServerTypeAS400, "QGPL/QCLSRC", "kept", "QGPL/QCLSRC", false},
    };
    for (const Split& split : cases) {
        wxString folder = "kept", name = "kept";
        bool isFolder = false;
        orv::SplitFTPPath(wxString::FromUTF8(split.path), split.type, folder, name, isFolder);
        EXPECT_EQ(folder, wxString::FromUTF8(split.folder)) << split.path;
        EXPECT_EQ(name, wxString::FromUTF8(split.name)) << split.path;
        EXPECT_EQ(isFolder, split.isFolder) << split.path;
    }
    wxString folder, name;
    bool isFolder = false;
    orv::SplitFTPUrl("ftp://host:21//pub/my%20notes.txt", orv::ServerTypeUNIX, folder, name,
                     isFolder);
    EXPECT_EQ(folder, "//pub");
    EXPECT_EQ(name, "my notes.txt");
}

TEST(RemotePathHelpers, TandemPathsSortTheirPiecesByKind)
{
    wxString system, volume, subvolume, file = "kept";
    orv::ParseTandemGuardianPath("\\SYS.$DATA.SUB.FILE", system, volume, subvolume, file);
    EXPECT_EQ(system + "|" + volume + "|" + subvolume + "|" + file, "\\SYS|$DATA|SUB|FILE");
    system = volume = subvolume = file = "kept";
    orv::ParseTandemGuardianPath("..", system, volume, subvolume, file);
    EXPECT_EQ(system + "|" + volume + "|" + subvolume + "|" + file, "kept|kept|kept|");
}

TEST(RemotePathHelpers, RelativeNamesResolveAgainstTheFolder)
{
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"/x/y", "../z", "/x/z"},
        {"/x/y/z", "../../c", "/x/c"},
        {"/x", "./a", "/x/a"},
        {"/x/y", "a/../b", "/x/y/b"},
        {"/x/y", "./a/./b", "/x/y/a/b"},
        {"x", "../z", "x/z"},
        {"/x", "../../../z", "/z"},
        {"/x", "..", "/"},
        // The folder as the dialog shows it after Connect, with its closing "/".
        {"/root/", "../tmp/x/s.txt", "/tmp/x/s.txt"},
        {"/x/y/", "../../c", "/c"},
        {"/x/", "./a", "/x/a"},
        {"/", "./a", "/a"},
        {"/", "../a", "/a"},
    };
    for (const auto& [base, relative, path] : cases)
        EXPECT_EQ(orv::ParseRelativePath(base, relative), path) << base << " + " << relative;
}

TEST(RemotePathHelpers, NamesAndIdsAreMadeFitForUse)
{
    EXPECT_EQ(orv::SanitizePathComponent("a:b*c?"), "a_b_c_");
    EXPECT_EQ(orv::SanitizePathComponent("<|\\/\">"), "______");
    EXPECT_EQ(orv::TrimCurlyBraces("{ABC}"), "ABC");
    EXPECT_EQ(orv::TrimCurlyBraces("{}"), "");
    EXPECT_EQ(orv::TrimCurlyBraces("ABC"), "ABC");
    EXPECT_EQ(orv::GetProtocolPort(orv::ProtocolTypeSFTP), "22");
    EXPECT_EQ(orv::GetProtocolPort(orv::ProtocolTypeFTPSImplicit), "990");
    EXPECT_EQ(orv::GetProtocolPort(orv::ProtocolTypeFTPSControlOnly), "21");
    wxString host = "h", port, user, password;
    EXPECT_EQ(orv::GetIEProxySettings(host, port, user, password), 9);
    EXPECT_EQ(host, "h");
}

} // namespace
