/*
 * Checks the rules for the paths a comparison pane remembers: the history list with its closing
 * clear command, completing a typed folder with a file name, the last paths stored for a mode, and
 * the starting place of an open dialog. The list tests drive plain lists through free functions,
 * where the caller makes room with RemoveHistoryTail before it adds a path. The last-used paths go
 * through the shared settings object instead, so that test builds a SettingsSandbox before it asks
 * for the instance.
 */
#include "comparewindow/model/PaneHistory.h"

#include "Config/SettingsSandbox.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using Entries = std::vector<wxString>;

TEST(PaneHistory, NewestFirstEndedByTheClearCommand)
{
    zdxList<wxString> list;
    // The first path into an empty list returns true and brings the clear command with it; the
    // second returns false.
    EXPECT_TRUE(AddHistoryHead(list, "/a/one.txt"));
    EXPECT_FALSE(AddHistoryHead(list, "/a/two.txt"));
    EXPECT_EQ(HistoryEntries(list), (Entries{"/a/two.txt", "/a/one.txt", "<clear history>"}));
    // Removal ignores case, so "/A/ONE.TXT" takes out "/a/one.txt"; the result tells whether an
    // entry went.
    EXPECT_TRUE(RemoveHistoryEntry(list, "/A/ONE.TXT"));
    EXPECT_FALSE(RemoveHistoryEntry(list, "/a/none"));
    EXPECT_EQ(HistoryEntries(list), (Entries{"/a/two.txt", "<clear history>"}));
}

TEST(PaneHistory, AFullListDropsItsOldestPathAndKeepsTheClearCommand)
{
    zdxList<wxString> list;
    // One path fewer than the cap, because the clear command fills the last place: the list then
    // counts exactly kHistoryMaxEntries.
    for (int i = 0; i < kHistoryMaxEntries - 1; ++i) {
        RemoveHistoryTail(list);
        AddHistoryHead(list, wxString::Format("/p/%d", i));
    }
    ASSERT_EQ(list.Count(), kHistoryMaxEntries);
    // At the cap this drops the oldest path, not the clear command behind it, so the add that
    // follows brings the count back to the cap.
    RemoveHistoryTail(list);
    AddHistoryHead(list, "/p/new");
    const Entries entries = HistoryEntries(list);
    ASSERT_EQ(entries.size(), static_cast<size_t>(kHistoryMaxEntries));
    EXPECT_EQ(entries.front(), "/p/new");
    EXPECT_EQ(entries.back(), "<clear history>");
    EXPECT_EQ(entries[entries.size() - 2], "/p/1"); // "/p/0" went

    // Below the cap nothing is dropped.
    zdxList<wxString> shortList;
    AddHistoryHead(shortList, "/x");
    RemoveHistoryTail(shortList);
    EXPECT_EQ(shortList.Count(), 2);
}

// A path that could not be opened is found as it is listed, a folder's with or without
// its trailing "/", a file's typed with a "/" without it; exactly, never by its case,
// and the clearing command never.
TEST(PaneHistory, AnUnopenedPathIsFoundAsItIsListed)
{
    zdxList<wxString> list;
    for (const char* path : {"/f/notes.txt", "/d/Alpha/", "/d/Beta"})
        AddHistoryHead(list, path);
    const struct
    {
        const char* path;
        bool folder;
        const char* listed;
    } rows[] = {
        {"/f/notes.txt", false, "/f/notes.txt"},
        {"/f/notes.txt/", false, "/f/notes.txt"},
        {"/F/NOTES.TXT", false, ""},
        {"/d/Alpha", true, "/d/Alpha/"},
        {"/d/Alpha/", true, "/d/Alpha/"},
        {"/d/Beta/", true, "/d/Beta"},
        {"/d/Alpha", false, ""},
        {"/d/Gamma", true, ""},
        {"", true, ""},
        {"<clear history>", true, ""},
    };
    // An empty result means not listed. "/d/Alpha" shows why the folder flag matters: as a folder
    // it gives "/d/Alpha/", as a file nothing.
    for (const auto& row : rows)
        EXPECT_EQ(ListedHistoryPath(list, row.path, row.folder), row.listed) << row.path;
}

TEST(PaneHistory, CompletingATypedFolder)
{
    TempDir dir;
    TempDir::WriteFile(dir.File("existing.txt"), "x");
    const wxString folder = wxString::FromUTF8(dir.Path() + "/");
    struct Row
    {
        wxString typed;
        wxString reference;
        bool completed;
        wxString result;
    } rows[] = {
        {"/other/dir/", "/home/u/dir/file.txt", true, "/other/dir/file.txt"},
        {folder, "/home/u/notes.md", true, folder + "notes.md"},
        {"/", "/file.txt", true, "/file.txt"},
        {"/other/dir", "/home/u/file.txt", false, "/other/dir"},
        {"", "/home/u/file.txt", false, ""},
        {"/other/", "", false, "/other/"},
        {"/other/", "file.txt", false, "/other/"},
        {"/other/", "/home/u/dir/", false, "/other/"},
        {"http://host/dir/", "/home/u/file.txt", false, "http://host/dir/"},
        {"HTTPS://host/", "/home/u/file.txt", false, "HTTPS://host/"},
        {"www.example.org/", "/home/u/file.txt", false, "www.example.org/"},
        {wxString::FromUTF8(dir.File("existing.txt")), "/a/b.txt", false,
         wxString::FromUTF8(dir.File("existing.txt"))},
    };
    // CompleteFilename edits its argument in place, so each row works on a copy. "/other/dir/"
    // takes "file.txt" from the end of the reference. Without a closing "/" on the typed text, or
    // without a name after a "/" in the reference, the text stays as typed, and so do web
    // addresses, "HTTPS" in capitals included.
    for (Row& row : rows) {
        wxString typed = row.typed;
        EXPECT_EQ(CompleteFilename(typed, row.reference), row.completed) << row.typed;
        EXPECT_EQ(typed, row.result) << row.typed;
    }
}

TEST(PaneHistory, LastUsedPathsPerMode)
{
    SettingsSandbox sandbox;
    zdConfig& settings = *zdConfig::Instance();
    const wxString first[3] = {"/f/1", "/f/2", "/f/3"};
    SetLastUsedPaths(settings, 4, first);
    const wxString binary[3] = {"/b/1", "/b/2", "/b/3"};
    SetLastUsedPaths(settings, 6, binary);
    // Mode 5 writes over what mode 6 stored, as the two share their places; modes 3 and 4 do the
    // same.
    const wxString partial[3] = {"/b/one", "", ""};
    SetLastUsedPaths(settings, 5, partial);

    wxString got[3];
    GetLastUsedPaths(settings, 6, got);
    EXPECT_EQ(got[0], "/b/one");
    EXPECT_EQ(got[1], "/b/2"); // an empty path leaves the stored one
    EXPECT_EQ(got[2], "");
    // Mode 3 reads the first path that mode 4 stored but gets an empty third one, while mode 4
    // still gets "/f/3".
    GetLastUsedPaths(settings, 3, got);
    EXPECT_EQ(got[0], "/f/1");
    EXPECT_EQ(got[2], "");
    GetLastUsedPaths(settings, 4, got);
    EXPECT_EQ(got[2], "/f/3");
    // Nothing was stored for mode 9, so the reused array has to come back emptied of the paths
    // from the read before.
    GetLastUsedPaths(settings, 9, got);
    EXPECT_EQ(got[0], "");
    // The settings file is written from the settings' values: the paths come back.
    settings.SaveToConfig();
    settings.m_lastUsedPaths[6].clear();
    settings.LoadFromConfig();
    GetLastUsedPaths(settings, 6, got);
    EXPECT_EQ(got[0], "/b/one");
}

TEST(PaneHistory, WhereAPanesOpenDialogStarts)
{
    struct Row
    {
        int setting, pane;
        const char *box, *firstFolder, *lastUsed, *start;
    };
    const Row rows[] = {
        {0, 2, "/box/b.txt", "/a/", "/used/b.txt", "/used/b.txt"},
        {0, 2, "/box/b.txt", "/a/", "", "/box/b.txt"},
        {0, 2, "", "/a/", "", "/home/"}, // the first pane's folder only with the other choice
        {1, 2, "/box/b.txt", "/a/", "/used/b.txt", "/box/b.txt"},
        {1, 2, "", "/a/", "/used/b.txt", "/a/"},
        {1, 3, "", "/a/", "/used/c.txt", "/home/"},
        {1, 1, "", "/a/", "", "/home/"},
    };
    // With setting 0 the order is last used path, box, home. With setting 1 the last used path is
    // passed over and the order is box, first pane's folder, home; pane 2 takes that folder, panes
    // 1 and 3 do not.
    for (const Row& row : rows)
        EXPECT_EQ(PaneBrowseFolder(row.setting, row.pane, row.box, row.firstFolder, row.lastUsed,
                                   "/home/"),
                  row.start)
            << row.setting << " " << row.pane << " " << row.box << " " << row.lastUsed;
}
