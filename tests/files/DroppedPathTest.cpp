// What a drop hands a pane: the first name, trimmed, or the name a dropped text writes;
// a file pane takes a remote address or an existing file and refuses a folder and a
// path that names nothing.
#include "files/DroppedPath.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

TEST(DroppedPath, TheFirstNameTrimmedAtBothEnds)
{
    wxArrayString names;
    EXPECT_EQ(FirstDroppedPath(names), "");
    names.Add(" \t/tmp/with space/a.txt \r\n");
    names.Add("/tmp/second.txt");
    EXPECT_EQ(FirstDroppedPath(names), "/tmp/with space/a.txt");
}

TEST(DroppedPath, AFilePaneTakesFilesAndRemoteAddressesOnly)
{
    TempDir dir;
    const std::string file = dir.File("a file.txt");
    TempDir::WriteFile(file, "x\n");
    const std::string folder = dir.File("folder");
    ASSERT_EQ(0, ::mkdir(folder.c_str(), 0700));
    const struct
    {
        std::string path;
        bool taken;
    } cases[] = {
        {file, true},
        {folder, false},
        {dir.File("missing.txt"), false},
        {"sftp://127.0.0.1/home/a.txt", true},
        {"ftp://127.0.0.1/a.txt", true},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FilePaneTakes(wxString::FromUTF8(c.path)), c.taken) << c.path;
}

// A dropped text, once cleaned, is taken as a dropped name: a remote item's drag text
// loses its compare mode as the dropped name does.
TEST(DroppedPath, ADroppedTextGivesTheNameItWrites)
{
    const struct
    {
        const char* text;
        const char* name;
    } cases[] = {
        {"file:///tmp/my%20file.txt\n", "/tmp/my file.txt"},
        {"file:///tmp/a%20b/c%20d.txt\r\n", "/tmp/a b/c d.txt"},
        {"/tmp/plain.txt", "/tmp/plain.txt"},
        {"/tmp/split\nname.txt", "/tmp/splitname.txt"},
        {"FTP::acct\\/dir|f.txt?3\r\n", "FTP::acct\\/dir|f.txt"},
        {"sftp://127.0.0.1/home/a%20b.txt\n", "sftp://127.0.0.1/home/a b.txt"},
        {"\r\n", ""},
    };
    for (const auto& c : cases) {
        wxArrayString names;
        names.Add(DroppedTextName(c.text));
        EXPECT_EQ(FirstDroppedPath(names), c.name) << c.text;
    }
}
