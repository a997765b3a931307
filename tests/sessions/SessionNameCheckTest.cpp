/*
 * Checks that missing paths of a session are found and told to the user in one box. Two forms of
 * CheckNames are covered: one takes session settings and clears the bad sides, the other takes a
 * list of sides and marks them. Both return true when a path was missing. Files and folders are
 * made in a TempDir; a ScriptedPrompts holds the answers, which must be queued before the call,
 * and the boxes that were shown.
 */
#include "sessions/SessionNameCheck.h"

#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

// An empty path gives a side without an object, so a two-sided session simply leaves out c.
stSessionSettings NamedSession(int mode, const std::string& a, const std::string& b,
                               const std::string& c = "")
{
    stSessionSettings s;
    s.mode = mode;
    const std::string paths[3] = {a, b, c};
    for (int i = 0; i < 3; ++i) {
        s.panes[i].path = wxString::FromUTF8(paths[i]);
        s.panes[i].hasObject = !paths[i].empty();
    }
    return s;
}

// A missing side loses its path and its hasObject flag, while the other side and the ignore
// options stay as they were. Two missing sides out of three share one box, worded for several
// paths.
TEST(SessionNameCheck, MissingSidesAreClearedAndToldOnce)
{
    TempDir dir;
    const std::string here = dir.File("here.txt");
    TempDir::WriteFile(here, "x\n");
    // Semicolon and caret are separators in stored session text; here they have to reach the
    // message unchanged.
    const std::string gone = dir.File("gone;^.txt");
    const std::string alsoGone = dir.File("also-gone.txt");
    {
        ScriptedPrompts prompts;
        prompts.AnswerBox(zdxANSWER_OK);
        stSessionSettings s = NamedSession(3, gone, here);
        s.ignore.m_ignoreCase = true;
        EXPECT_TRUE(CheckNames(s));
        EXPECT_TRUE(s.panes[0].path.empty());
        EXPECT_FALSE(s.panes[0].hasObject);
        EXPECT_EQ(s.panes[1].path, wxString::FromUTF8(here));
        EXPECT_TRUE(s.ignore.m_ignoreCase);
        ASSERT_EQ(prompts.boxes.size(), 1u);
        EXPECT_EQ(prompts.boxes[0].text, wxString::FromUTF8(gone) + "\n\nis not a valid path.");
    }
    {
        ScriptedPrompts prompts;
        prompts.AnswerBox(zdxANSWER_OK);
        stSessionSettings s = NamedSession(4, gone, here, alsoGone);
        EXPECT_TRUE(CheckNames(s));
        ASSERT_EQ(prompts.boxes.size(), 1u);
        EXPECT_EQ(prompts.boxes[0].text, "The paths:\n\n" + wxString::FromUTF8(gone) +
                                             "\n\nand\n\n" + wxString::FromUTF8(alsoGone) +
                                             "\n\nare not valid paths.");
    }
}

TEST(SessionNameCheck, WhatIsNotCheckedStays)
{
    TempDir dir;
    const std::string folder = dir.File("folder");
    ASSERT_TRUE(wxFileName::Mkdir(wxString::FromUTF8(folder)));
    const std::string file = dir.File("file.txt");
    TempDir::WriteFile(file, "x\n");
    ScriptedPrompts prompts; // any box fails the test
    // Addresses are not looked up on disk, not even one without a scheme, and an empty side does
    // not count as missing. The real folder and file pass because they are of the kind their mode
    // compares.
    struct Row
    {
        stSessionSettings s;
    } rows[] = {
        {NamedSession(3, "http://host/x", "www.example.org")},
        {NamedSession(5, "ftp://host/dir/a", "sftp://host/b")},
        {NamedSession(1, folder, folder)},
        {NamedSession(3, file, "")},
    };
    for (Row& row : rows)
        EXPECT_FALSE(CheckNames(row.s)) << row.s.panes[0].path;
    // A file is no folder in a folder session.
    prompts.AnswerBox(zdxANSWER_OK);
    stSessionSettings s = NamedSession(1, folder, file);
    EXPECT_TRUE(CheckNames(s));
    EXPECT_EQ(s.panes[0].path, wxString::FromUTF8(folder));
    EXPECT_TRUE(s.panes[1].path.empty());
}

} // namespace

namespace {

// The sides of an open session as the comparison's starters hand them over: what is
// left unchecked stays, a missing side is marked, web addresses are flagged.
TEST(SessionNameCheck, SidesOfAnOpenSession)
{
    TempDir dir;
    const std::string folder = dir.File("folder");
    ASSERT_TRUE(wxFileName::Mkdir(wxString::FromUTF8(folder)));
    const std::string archive = dir.File("pack.zip");
    TempDir::WriteFile(archive, "PK");
    const struct
    {
        int mode;
        const char* name;
        bool checked;
        bool archive;
        bool missing;
        bool web;
    } rows[] = {
        {1, "folder", true, false, false, false},
        {1, "folder/", true, false, false, false},
        {7, "pack.zip", true, true, false, false},
        {1, "pack.zip", true, false, true, false}, // not shown as an archive: no folder
        {2, "gone", true, false, true, false},
        {3, "pack.zip", true, false, false, false},
        {5, "folder", true, false, true, false}, // a folder is no file
        {3, "gone", false, false, false, false},
        {3, "https://example.org/page", true, false, false, true},
        {3, "sftp://host/file", true, false, false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ScriptedPrompts prompts;
        std::vector<stNameCheckSide> sides(1);
        const std::string name = row.name;
        // A name with a colon is an address and is used as it stands; the others become paths in
        // the temporary folder.
        sides[0].name =
            wxString::FromUTF8(name.find(':') == std::string::npos ? dir.File(name) : name);
        sides[0].checked = row.checked;
        // The flag decides for pack.zip in the folder modes: it passes in mode 7 as an archive and
        // is missing in mode 1 without the flag, while mode 3 takes it as a plain file.
        sides[0].archive = row.archive;
        // An answer is queued just for the rows that should bring up a box, so a box in another
        // row fails the test.
        if (row.missing)
            prompts.AnswerBox(zdxANSWER_OK);
        EXPECT_EQ(row.missing, CheckNames(sides, row.mode));
        EXPECT_EQ(row.missing, sides[0].missing);
        EXPECT_EQ(row.web, sides[0].webAddress);
        EXPECT_EQ(row.missing ? 1u : 0u, prompts.boxes.size());
    }
}

} // namespace
