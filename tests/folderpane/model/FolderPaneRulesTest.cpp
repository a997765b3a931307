// The address bar's folder above a path, where its dialog opens, and the folder
// pane's cell texts.
#include "folderpane/model/AddressBarRules.h"
#include "folderpane/model/FolderPaneListing.h"
#include "folderpane/model/FolderPaneTexts.h"

#include <gtest/gtest.h>
#include <wx/numformatter.h>

TEST(AddressBarRules, TheParentFolderOfAPath)
{
    const struct
    {
        const char* path;
        const char* parent;
    } cases[] = {
        {"/a/b/c/", "/a/b/"},
        {"/a/b/c", "/a/b/"},
        {"/a", "/"},
        {"/a/", "/"},
        {"/", ""},
        {"", ""},
        {"name", ""},
        {"ftp://host/a/b/", "ftp://host/a/"},
        {"sftp://user@host/a", "sftp://user@host/"},
        {"ftp://host/", ""},
        {"ftp://host", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParentFolderOf(c.path), wxString(c.parent)) << c.path;
    // Long paths are taken whole.
    const wxString deep = "/" + wxString('d', 600) + "/" + wxString('e', 600) + "/";
    EXPECT_EQ(ParentFolderOf(deep + "f"), deep);
}

TEST(AddressBarRules, WhereTheFolderDialogOpens)
{
    // Setting 0 tries the last folder, then the box, then home. Setting 1 tries the box and then
    // home, and passes over the last folder even when there is one.
    const struct
    {
        int setting;
        const char* box;
        const char* last;
        const char* start;
    } cases[] = {
        {0, "/box/", "/last/", "/last/"}, {0, "/box/", "", "/box/"},   {0, "", "", "/home/"},
        {1, "/box/", "/last/", "/box/"},  {1, "", "/last/", "/home/"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FolderDialogStart(c.setting, c.box, c.last, "/home/"), wxString(c.start))
            << c.setting << " " << c.box << " " << c.last;
}

TEST(FolderPaneTexts, TypesBySubstringOfTheExtensionPart)
{
    wxArrayString entries;
    entries.Add("cpp;h|C++ sources");
    entries.Add("txt|ini");
    // An entry's extensions end at its "|", and the file's extension may match any part of them.
    const struct
    {
        const char* name;
        const char* type;
    } cases[] = {
        {"main.c", "Text"}, // "c" is inside "cpp"
        {"main.cpp", "Text"},    {"notes.txt", "Text"},
        {"setup.ini", "Binary"}, // after the "|": not read
        {"Makefile", "Binary"},  {"image.png", "Binary"},
        {".profile", "Binary"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FolderPaneFileType(c.name, entries), wxString(c.type)) << c.name;
    // Needs a case of its own: a plain substring search finds an empty extension in every entry,
    // and Makefile would become Text.
    EXPECT_FALSE(IsTextExtension("", entries));
}

TEST(FolderPaneTexts, SizesHaveThousandsSeparatorsAndAnUnreadTimeIsBlank)
{
    // Grouped by the locale's separator, where it has one (the C locale has none).
    wxChar separator = 0;
    const bool grouped = wxNumberFormatter::GetThousandsSeparatorIfUsed(&separator);
    const wxString sep = grouped ? wxString(separator) : wxString();
    EXPECT_EQ(FolderPaneSizeText(0), "0");
    EXPECT_EQ(FolderPaneSizeText(999), "999");
    EXPECT_EQ(FolderPaneSizeText(1234567), "1" + sep + "234" + sep + "567");
    // 5497558138880, a size that does not fit in 32 bits.
    EXPECT_EQ(FolderPaneSizeText(uint64_t(5) << 40), "5" + sep + "497" + sep + "558" + sep +
                                                         "138" + sep + "880");
    FolderPaneRow row;
    // A fresh row has hasTime false, so its time is not shown as a date.
    EXPECT_TRUE(FolderPaneDateText(row).empty());
    row.hasTime = true;
    row.modified = 86400 * 365;
    // Only checked for being there, since the wording of a date can depend on locale and time
    // zone.
    EXPECT_FALSE(FolderPaneDateText(row).empty());
}
