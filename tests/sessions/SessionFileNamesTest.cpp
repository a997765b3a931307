/*
 * Pins down how one side of a text comparison is named: which of its names is shown, whether a
 * given path is the side's own file, which extensions mark a document, and what the two resets
 * clear. Most tests take a side from Side, set flags and names on it directly and call one
 * function. A name and the flag that puts it to use are separate fields, so a side can hold a name
 * that is not in use.
 */
#include "sessions/SessionFileNames.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A side with a local file and nothing else set, so a test adds just the flags and names it is
// about.
stTextPaneSession Side(const char* path)
{
    stTextPaneSession side;
    side.path = wxString::FromUTF8(path);
    side.hasFile = true;
    return side;
}

TEST(SessionFileNames, ThePathIsKeptWhole)
{
    // Beyond the 782 characters of the old name buffers: a cut path names another file.
    const wxString longPath = "/data/" + wxString(1200, 'x') + "/a.txt";
    stTextPaneSession side;
    CopyStringToFileName(side, longPath);
    EXPECT_EQ(side.path, longPath);
    EXPECT_EQ(SelectFileName(side), longPath);
}

struct NameCase
{
    const char* label;
    bool remote, nonText, web, titled;
    const char* expected;
};

TEST(SessionFileNames, TheFirstNameThatAppliesStandsForTheSide)
{
    const NameCase cases[] = {
        {"plain", false, false, false, false, "/a/report.txt"},
        {"titled", false, false, false, true, "Title"},
        {"web page before the title", false, false, true, true, "https://example.org/page"},
        {"document before the page", false, true, true, true, "report.pdf (converted)"},
        {"remote before everything", true, true, true, true, "/srv/report.txt"},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.label);
        stTextPaneSession side = Side("/a/report.txt");
        side.remote = c.remote;
        side.remotePath = "/srv/report.txt";
        side.nonText = c.nonText ? kNonTextPdf : 0;
        side.nonTextName = "report.pdf (converted)";
        side.urlDownload = c.web;
        side.pageName = "https://example.org/page";
        side.hasTitle = c.titled;
        side.title = "Title";
        EXPECT_EQ(SelectFileName(side), c.expected);
    }
}

// The path is compared with the side's own path, not with the name shown for it: in the remote row
// /d/Data.txt matches and /srv/Data.txt is handed back. On a mismatch a remote side still hands
// back its remote path, but isRemote stays 0.
TEST(SessionFileNames, APathIsTheSidesOwnFileOnlyWhenItIsTheSameName)
{
    struct Case
    {
        const char* label;
        const char* path;
        bool remote, nonText;
        bool same;
        const char* name;
        int isRemote;
    } cases[] = {
        {"the same name", "/d/Data.txt", false, false, true, "/d/Data.txt", 0},
        // Two files on this system: never taken for each other.
        {"another case", "/d/data.txt", false, false, false, "", 0},
        {"another file", "/d/Other.txt", false, false, false, "", 0},
        {"a document", "/d/Data.txt", false, true, true, "Data.docx", 0},
        {"remote", "/d/Data.txt", true, false, true, "/srv/Data.txt", 1},
        {"remote, another file", "/d/x.txt", true, false, false, "/srv/Data.txt", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        stTextPaneSession side = Side("/d/Data.txt");
        side.remote = c.remote;
        side.remotePath = "/srv/Data.txt";
        side.nonText = c.nonText ? kNonTextWord : 0;
        side.nonTextName = "Data.docx";
        // Old text in name shows that a mismatch on a local side empties it and does not just
        // leave it alone.
        wxString name = "left over";
        int isRemote = 0;
        EXPECT_EQ(SelectFileName(side, c.path, name, isRemote), c.same);
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(isRemote, c.isRemote);
    }
    // isRemote is only ever set.
    stTextPaneSession plain = Side("/d/Data.txt");
    wxString name;
    int isRemote = 1;
    EXPECT_TRUE(SelectFileName(plain, "/d/Data.txt", name, isRemote));
    EXPECT_EQ(isRemote, 1);
}

TEST(SessionFileNames, DocumentKindsByExtension)
{
    // Upper and lower case count the same, and a dot in a folder's name starts no extension, so
    // /a.pdf/README gives 0.
    const std::pair<const char*, unsigned short> cases[] = {
        {"/a/Report.PDF", kNonTextPdf},
        {"/a/letter.Docx", kNonTextWord},
        {"/a/old.doc", kNonTextWord},
        {"/a/notes.rtf", kNonTextWord},
        {"/a/notes.txt", 0},
        {"/a/README", 0},
        {"/a.pdf/README", 0},
        {"", 0},
    };
    for (const auto& [path, kind] : cases)
        EXPECT_EQ(GetNonTXTType(path), kind) << path;
}

TEST(SessionFileNames, ResettingForgetsTheOldPathsNamesAndKeepsFlags)
{
    stTextPaneSession side = Side("/d/a.pdf");
    side.remote = true;
    side.remotePath = "/srv/a.pdf";
    side.remoteAccount = "account";
    side.nonText = kNonTextPdf | 2 | 8;
    side.nonTextName = "a.pdf";
    side.urlDownload = true;
    side.pageName = "https://example.org";
    side.hasTitle = true;
    side.title = "T";
    side.lastOpened = "/old";

    // A copy, so that ResetNamesData below starts from a side with all its fields filled.
    stTextPaneSession kinds = side;
    // The mask takes out the kinds it names and the last argument decides about the document's
    // name: kNonTextPdf | 2 | 8 becomes 8 here, and the name stays.
    ResetNonTXTData(kinds, kNonTextPdf | 2, false);
    EXPECT_EQ(kinds.nonText, 8);
    EXPECT_EQ(kinds.nonTextName, "a.pdf");
    ResetNonTXTData(kinds, 0xFF, true);
    EXPECT_EQ(kinds.nonText, 8); // bits beyond 1, 2 and 4 are not the kinds'
    EXPECT_TRUE(kinds.nonTextName.empty());

    ResetNamesData(side, "/home/user");
    EXPECT_EQ(side.lastOpened, "/home/user");
    for (const wxString* text :
         {&side.remotePath, &side.remoteAccount, &side.nonTextName, &side.pageName, &side.title})
        EXPECT_TRUE(text->empty()) << *text;
    EXPECT_TRUE(side.remote);
    EXPECT_TRUE(side.urlDownload);
    EXPECT_TRUE(side.hasTitle);
    EXPECT_EQ(side.nonText, kNonTextPdf | 2 | 8);
    EXPECT_EQ(side.path, "/d/a.pdf");
}

} // namespace
