#include "files/RemotePathForms.h"

#include "support/ScriptedPrompts.h"

#include <gtest/gtest.h>

namespace {

TEST(RemotePathForms, RecognisesRemotePathsByTheirLowerCaseScheme)
{
    EXPECT_FALSE(IsFTPFile(nullptr));
    EXPECT_FALSE(IsFTPFile(L""));
    EXPECT_FALSE(IsFTPFile(L"/home/u/file"));
    EXPECT_TRUE(IsFTPFile(L"ftp://h/x"));
    EXPECT_TRUE(IsFTPFile(L"sftp://h/x"));
    EXPECT_FALSE(IsFTPFile(L"FTP://h/x"));
}

// The addresses the accounts resolve, ftps:// among them, which IsFTPFile misses.
TEST(RemotePathForms, RemoteAddressesAreTheAccountsFormsAtTheStart)
{
    const std::pair<const char*, bool> cases[] = {
        {"ftp://h/x", true},       {"FTPS://h/x", true},
        {"sftp://u@h:22/x", true}, {"FTP::Office\\/pub/a.txt", true},
        {"ORVNET::1f::2e", true},  {"/home/u/ftp://x", false},
        {"ftp:/h/x", false},       {"ftp::Office", false},
        {"https://h/x", false},    {"", false}};
    for (const auto& [text, remote] : cases)
        EXPECT_EQ(IsRemoteAddress(text), remote) << text;
}

TEST(RemotePathForms, ServerOnlyPathEndsWithTheSchemeSlashes)
{
    EXPECT_TRUE(IsFTPServerOnlyPath("ftp://"));
    EXPECT_FALSE(IsFTPServerOnlyPath("ftp://host"));
}

TEST(RemotePathForms, DroppedTextCarriesTheModeAfterTheQuestionMark)
{
    wxString path;
    unsigned char mode = 99;
    EXPECT_TRUE(IsFTPStringDaD(L"FTP::acct\\/dir|f.txt?3", path, mode));
    EXPECT_EQ(path, "FTP::acct\\/dir|f.txt");
    EXPECT_EQ(mode, 3);
    mode = 99;
    EXPECT_TRUE(IsFTPStringDaD(L"FTP::acct\\/dir", path, mode));
    EXPECT_EQ(path, "FTP::acct\\/dir");
    EXPECT_EQ(mode, 0);
    EXPECT_FALSE(IsFTPStringDaD(L"x FTP::acct?3", path, mode));
    EXPECT_EQ(path, "x FTP::acct?3");
    EXPECT_FALSE(IsFTPStringDaD(nullptr, path, mode));
}

TEST(RemotePathForms, DroppedSiteTextLosesPrefixAndUserInformation)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Site::sftp://someone@host/dir", "sftp://host/dir"},
        {"ab::ftp://host/x", "ab::ftp://host/x"},
        {"Site::ftp://host/me@home.txt", "ftp://host/me@home.txt"},
        {"Site::ftp://host/dir", "ftp://host/dir"},
        // The password's own "@" must not leave half of it behind as the host.
        {"Site::ftp://user:p@ss@host/dir", "ftp://host/dir"},
        {"no marker at all", "no marker at all"},
        // Any scheme, in any case, and every user information after it.
        {"Site::FTP://u:p@h/", "FTP://h/"},
        {"Site::ftps://u:p@h/x", "ftps://h/x"},
        {"Site::http://u:p@h/x", "http://h/x"},
        {"Site::SFTP://u@h/x", "SFTP://h/x"},
        {"Site::ftp://u:p@host/a//u2:p2@h2/b", "ftp://host/a//h2/b"},
        {"x::y Site::ftp://u@h/x", "ftp://h/x"},
    };
    for (const auto& [input, expected] : cases) {
        wxString text = input;
        RemoveFTPTrashFromPath(text);
        EXPECT_EQ(text, expected) << input;
    }
}

// The first dropped name: blanks around a typed-looking name go, a file's own blanks
// stay, a site's address loses its prefix and user, a remote tree item its mode.
TEST(RemotePathForms, ADroppedNameIsTrimmedAndCleaned)
{
    TempDir dir;
    const std::string trailing = dir.File("trail ");
    TempDir::WriteFile(trailing, "t");
    EXPECT_EQ(DroppedFileName(wxString::FromUTF8(trailing)), wxString::FromUTF8(trailing));
    EXPECT_EQ(DroppedFileName(" /no/such/file.txt \t"), "/no/such/file.txt");
    EXPECT_EQ(DroppedFileName(" Site::ftp://u:p@host/dir/f.txt "), "ftp://host/dir/f.txt");
    EXPECT_EQ(DroppedFileName("FTP::acct\\/dir|f.txt?3"), "FTP::acct\\/dir|f.txt");
}

TEST(RemotePathForms, DroppedAddressWhosePasswordCannotBeToldApartIsRefused)
{
    ScriptedPrompts prompts;
    prompts.AnswerBox(zdxANSWER_OK);
    wxString text = "Site::ftp://usr:Sec/r3t@host/a";
    RemoveFTPTrashFromPath(text);
    EXPECT_EQ(text, "");
    ASSERT_TRUE(prompts.RunPosted());
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_TRUE(prompts.boxes[0].text.Contains("cannot be used"));
    EXPECT_FALSE(prompts.boxes[0].text.Contains("Sec"));
}

TEST(RemotePathForms, SplitAtTheFirstSlashWithinCapacity)
{
    wchar_t first[260], second[260];
    EXPECT_EQ(ZD_FTPSplitPath(L"ftp://host/dir", first, 260, second, 260), 0);
    EXPECT_EQ(std::wstring(first), L"ftp:");
    EXPECT_EQ(std::wstring(second), L"//host/dir");

    wchar_t small[4] = {L'#', L'#', L'#', L'#'};
    ZD_FTPSplitPath(L"ftp://host/dir", nullptr, 0, small, 4);
    EXPECT_EQ(std::wstring(small), L"//h");

    first[0] = L'#';
    ZD_FTPSplitPath(L"/x", first, 260, nullptr, 0);
    EXPECT_EQ(first[0], L'#');
}

struct ParentCase
{
    const wchar_t* path;
    const char* expected;
    int found;
    int atRoot;
};

TEST(RemotePathForms, ParentFormReplacesTheLastSlash)
{
    const ParentCase cases[] = {
        {L"/dir/sub", "/dir|sub", 1, 0}, {L"/sub", "/sub", 0, 0}, {L"/dir/", "/dir/", 0, 0},
        {L"a\\/sub", "a\\/sub", 1, 1},   {L"ab", "ab", 0, 0},     {L"abc", "abc", 0, 0},
    };
    for (const ParentCase& c : cases) {
        int found = 7, atRoot = 7;
        EXPECT_EQ(GetFTPParent(c.path, found, atRoot), c.expected);
        EXPECT_EQ(found, c.found);
        EXPECT_EQ(atRoot, c.atRoot);
    }
    int found = 7, atRoot = 7;
    EXPECT_EQ(GetFTPParent(nullptr, found, atRoot), "");
    EXPECT_EQ(found, 0);
}

TEST(RemotePathForms, LocalCopySplitsBackIntoFolderAndName)
{
    wxString root = "/tmp/c/", folder, name;
    ASSERT_TRUE(GetPathAndNameFromFTPLocal("/tmp/c/host/dir/f", root, folder, name, false));
    EXPECT_EQ(root, "/tmp/c");
    EXPECT_EQ(folder, "/host/dir");
    EXPECT_EQ(name, "f");
    EXPECT_FALSE(GetPathAndNameFromFTPLocal("/tmp/d/x", root, folder, name, false));
    EXPECT_FALSE(GetPathAndNameFromFTPLocal("/tmp/c", root, folder, name, false));
    // /tmp/c is not the folder that holds /tmp/cx.
    EXPECT_FALSE(GetPathAndNameFromFTPLocal("/tmp/cx/host/f", root, folder, name, false));
    EXPECT_TRUE(folder.empty() && name.empty());
}

TEST(RemotePathForms, RemotePathSplitsAtItsSchemeSlashes)
{
    wxString root, folder, name;
    ASSERT_TRUE(GetPathAndNameFromFTPLocal("ftp://host/dir/f/", root, folder, name, true));
    EXPECT_EQ(folder, "ftp:");
    EXPECT_EQ(name, "/host/dir/f");
}

TEST(RemotePathForms, LatestComponentOfAPath)
{
    const std::pair<const char*, const char*> cases[] = {
        {"/a/b/c/", "c"}, {"c", "c"}, {"/a/\\b", "b"}, {"/c", "/c"}, {"/a/b", "b"},
    };
    for (const auto& [input, expected] : cases) {
        wxString out = "old";
        GetLatestLocalFTPDir(input, out);
        EXPECT_EQ(out, expected) << input;
    }
    wxString out = "kept";
    GetLatestLocalFTPDir("", out);
    EXPECT_EQ(out, "kept");
}

} // namespace
