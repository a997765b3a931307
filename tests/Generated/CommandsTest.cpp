/*
 * Checks the table of commands: its 290 rows and the records that end it, the lookups by id and by
 * id name, the texts and numbers in its columns, and the translation of its labels. Callers walk
 * the table until a null Name, so the end records are as much a part of it as the rows.
 * InitCommandStrings puts labels and descriptions into the language of the current catalogue and
 * may be called repeatedly. Several tests hold exact counts, so adding, removing or regrouping a
 * command means changing these figures too.
 */
#include "Generated/Commands.h"

#include "Generated/ScopedCatalog.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// Collects pointers into the table itself, not copies, so a caller can compare them by address
// with the result of a lookup. The walk relies on the null Name of the first end record.
std::vector<const Commands*> Rows()
{
    std::vector<const Commands*> rows;
    for (const Commands* command = GetCommandIdLookupTable(); command->Name; ++command)
        rows.push_back(command);
    return rows;
}

TEST(CommandsTest, TheTableHoldsEveryRowThenThreeEndRecords)
{
    InitCommandStrings();
    const std::vector<const Commands*> rows = Rows();
    // Asserted first because the code below reads records 290 to 292 and the first and last row.
    ASSERT_EQ(rows.size(), 290u);
    EXPECT_EQ(GetCommandCount(), 290u);
    for (int i = 0; i < 3; ++i) {
        const Commands& end = GetCommandIdLookupTable()[290 + i];
        // An end record has null in all ten text fields, unlike a real row, whose missing texts
        // are empty strings.
        for (const wchar_t* field :
             {end.Label, end.Name, end.ID, end.ShortcutKey, end.CustomShortcut, end.Style,
              end.Description, end.Group, end.bitmap, end.CustomLabel})
            EXPECT_EQ(field, nullptr);
        EXPECT_EQ(end.CommandID, 0);
        EXPECT_EQ(end.BitmapID, 0);
    }
    EXPECT_STREQ(rows.front()->Name, L"ID_FIRST_COMMAND");
    EXPECT_STREQ(rows.back()->Name, L"ID_LAST_COMMAND");
}

TEST(CommandsTest, EveryCommandResolvesByIdAndByIdName)
{
    InitCommandStrings();
    // The map holds its commands by value, so its entries are compared by name, whereas
    // FindCommandByName returns the table's own row and is compared by address.
    const std::map<std::int32_t, Commands> map = GetCommandIdToDataMap();
    // As many entries as rows, so no two commands share an id; a duplicate would make the map
    // smaller.
    EXPECT_EQ(map.size(), 290u);
    std::set<std::wstring> names;
    for (const Commands* command : Rows()) {
        // The insertion fails on a second use of a name, which would hide one of the two rows from
        // the lookup by name.
        EXPECT_TRUE(names.insert(command->Name).second) << command->Name;
        EXPECT_EQ(FindCommandByName(command->Name), command);
        // Asserted before map.at, which throws on a missing id.
        ASSERT_EQ(map.count(command->CommandID), 1u) << command->Name;
        EXPECT_STREQ(map.at(command->CommandID).Name, command->Name);
        // The ID text must be the plain decimal form of CommandID, without padding or other signs.
        EXPECT_EQ(std::to_wstring(command->CommandID), command->ID);
        // Code such as the column counts below reads the first character of a field without a null
        // check, so an unused text has to be empty, not null.
        for (const wchar_t* field : {command->Label, command->ID, command->ShortcutKey,
                                     command->CustomShortcut, command->Style, command->Description,
                                     command->Group, command->bitmap, command->CustomLabel})
            EXPECT_NE(field, nullptr) << command->Name;
    }
    // The Help menu's Index, whose picture Online Help shows too.
    EXPECT_EQ(map.at(30151).Name, std::wstring(L"ID_HELP_INDEX"));
    EXPECT_EQ(map.at(5014).Name, std::wstring(L"ID_HELP_ABOUT"));
    EXPECT_EQ(map.at(5022).Name, std::wstring(L"ID_EDIT_PREFERENCES"));
}

TEST(CommandsTest, IdNamesAreComparedExactly)
{
    // The blank at the end belongs to these two names; the same name without it is not found.
    EXPECT_NE(FindCommandByName("ID_COLUMN_MERGE_LEFT_TO_RIGHT_AFTER "), nullptr);
    EXPECT_NE(FindCommandByName("ID_COLUMN_MERGE_RIGHT_TO_LEFT_AFTER "), nullptr);
    EXPECT_EQ(FindCommandByName("ID_COLUMN_MERGE_LEFT_TO_RIGHT_AFTER"), nullptr);
    EXPECT_EQ(FindCommandByName("id_edit_find"), nullptr);
    EXPECT_EQ(FindCommandByName(""), nullptr);
    // The odd spelling is the key as the table holds it, so correcting it in one place alone would
    // break the lookup.
    EXPECT_NE(FindCommandByName("ID_WINDOW_SYNCHORNIZED_BOTTOM_SCROLL"), nullptr);
}

TEST(CommandsTest, RowsHoldTheirTexts)
{
    InitCommandStrings();
    struct Case
    {
        const char* name;
        const wchar_t* id;
        const wchar_t* label;
        // Key sets are parted by colons and stand as written: four leading colons leave the first
        // four sets empty and give a key to the fifth alone, and a row may hold four sets instead
        // of five.
        const wchar_t* keys;
        const wchar_t* style;
        const wchar_t* group;
        const wchar_t* bitmap;
        const wchar_t* customLabel;
        // Made from Label, not CustomLabel, by dropping the mnemonic sign: "E&xit" gives "Exit". A
        // blank at the end stays, and an empty label gives an empty result even where a custom
        // label exists.
        const wchar_t* plainLabel;
        // The number in the bitmap text, which can be another command's: ID_HELP_ONLINE has id
        // 30192 but picture 30151. Both "0" and an empty text give 0.
        std::int64_t bitmapId;
    };
    const Case cases[] = {
        {"ID_FILE_OPEN_FIRST", L"30001", L"Open First", L"Ctrl+L:Ctrl+L:Ctrl+L:Ctrl+L:Cmd+L",
         L"Normal", L"File", L"30001", L"", L"Open First", 30001},
        {"ID_FILE_EXIT", L"30016", L"E&xit", L"Ctrl+Q:Ctrl+Q:Ctrl+Q:Ctrl+Q:Cmd+Q", L"Normal",
         L"File", L"30016", L"", L"Exit", 30016},
        {"ID_FILE_CLOSE_ALL_FILES", L"30005", L"Close All Files",
         L"Ctrl+Alt+F:Ctrl+Alt+F:Ctrl+Alt+F:Cmd+Alt+F", L"Normal", L"File", L"30005",
         L"Close All Files", L"Close All Files", 30005},
        {"ID_EDIT_PREFERENCES", L"5022", L"P&references...", L"::::Cmd+,", L"Normal", L"Edit",
         L"5022", L"", L"Preferences...", 5022},
        {"ID_HELP_ONLINE", L"30192", L"Online Help", L"", L"Normal", L"Help", L"30151", L"",
         L"Online Help", 30151},
        {"ID_VIEW_ALL", L"30032", L"All", L"", L"Check", L"View", L"30032", L"&All", L"All", 30032},
        {"ID_OPTIONS_SET_FILTER", L"30091", L"Set Filter...", L"", L"Normal", L"InternalUseOnly",
         L"0", L"", L"Set Filter...", 0},
        {"ID_VIEW_SHOW_FILE_IN_BROWSER1", L"30275", L"Open frame 1", L"", L"Normal",
         L"InternalUseOnly", L"", L"", L"Open frame 1", 0},
        {"ID_TOOLBAR_SMALL_SIZE", L"30765", L"", L"", L"", L"InternalUseOnly", L"0",
         L"Small toolbar icons", L"", 0},
        {"ID_NOGRP_PARENT_DIRECTORY", L"30182", L"Parent Directory ", L"", L"Normal", L"Folder",
         L"30182", L"", L"Parent Directory ", 30182},
        {"ORV_SWITCH_PANES", L"30268", L"Switch panes",
         L"Ctrl+Alt+P:Ctrl+Alt+P:Ctrl+Alt+S:Ctrl+Alt+P:Cmd+Alt+P", L"Normal", L"InternalUseOnly",
         L"0", L"", L"Switch panes", 0},
    };
    for (const Case& c : cases) {
        const Commands* command = FindCommandByName(c.name);
        ASSERT_NE(command, nullptr) << c.name;
        EXPECT_STREQ(command->ID, c.id) << c.name;
        EXPECT_STREQ(command->Label, c.label) << c.name;
        EXPECT_STREQ(command->ShortcutKey, c.keys) << c.name;
        EXPECT_STREQ(command->Style, c.style) << c.name;
        EXPECT_STREQ(command->Group, c.group) << c.name;
        EXPECT_STREQ(command->bitmap, c.bitmap) << c.name;
        EXPECT_STREQ(command->CustomLabel, c.customLabel) << c.name;
        EXPECT_EQ(command->PlainLabel, c.plainLabel) << c.name;
        EXPECT_EQ(command->BitmapID, c.bitmapId) << c.name;
    }
}

TEST(CommandsTest, TheColumnsHoldTheirCounts)
{
    std::map<std::wstring, int> styles, groups;
    int emptyLabels = 0, keyed = 0, ownImage = 0, noImage = 0, emptyImage = 0, customLabels = 0;
    for (const Commands* command : Rows()) {
        ++styles[command->Style];
        ++groups[command->Group];
        emptyLabels += !*command->Label;
        keyed += *command->ShortcutKey != 0;
        // A row that borrows another command's picture, such as ID_HELP_ONLINE, falls into none of
        // the three image counts.
        ownImage += std::wcscmp(command->bitmap, command->ID) == 0;
        noImage += std::wcscmp(command->bitmap, L"0") == 0;
        emptyImage += !*command->bitmap;
        customLabels += *command->CustomLabel != 0;
    }
    // Whole maps are compared, so a misspelt style or group fails as an extra key even if the
    // known ones keep their counts. The styles add up to 290, and so do the groups.
    EXPECT_EQ(styles, (std::map<std::wstring, int>{{L"Check", 74}, {L"", 37}, {L"Normal", 179}}));
    EXPECT_EQ(groups, (std::map<std::wstring, int>{{L"InternalUseOnly", 136},
                                                   {L"File", 21},
                                                   {L"Edit", 19},
                                                   {L"View", 20},
                                                   {L"Session", 20},
                                                   {L"Mode", 7},
                                                   {L"Options", 7},
                                                   {L"Merge", 27},
                                                   {L"Layout", 12},
                                                   {L"Preferences", 7},
                                                   {L"Folder", 11},
                                                   {L"Help", 3}}));
    EXPECT_EQ(emptyLabels, 15);
    EXPECT_EQ(keyed, 57);
    EXPECT_EQ(ownImage, 177);
    EXPECT_EQ(noImage, 57);
    EXPECT_EQ(emptyImage, 5);
    EXPECT_EQ(customLabels, 35);
}

TEST(CommandsTest, NumbersReadAsSignedDecimals)
{
    // Leading blanks are skipped, one sign is accepted, and reading stops at the first character
    // that is no digit: "  -12x" gives -12. A second sign or a leading letter leaves no digits and
    // gives 0, as null does. A number too large stops at INT64_MAX instead of wrapping.
    const std::pair<const wchar_t*, std::int64_t> cases[] = {
        {L"30021", 30021}, {L"  -12x", -12}, {L"+7", 7},
        {L"", 0},          {L"x1", 0},       {L"0", 0},
        {nullptr, 0},      {L"--1", 0},      {L"99999999999999999999", INT64_MAX},
    };
    // Null is replaced in the message because a null pointer must not be streamed as text.
    for (const auto& [text, value] : cases)
        EXPECT_EQ(CommandNumber(text), value) << (text ? text : L"(null)");
}

TEST(CommandsTest, LabelsAndDescriptionsAreTranslatedOnceFromEnglish)
{
    {
        // "Beenden" is also a key: a second run must not translate the translation.
        ScopedCatalog catalog({{"E&xit", "&Beenden"},
                               {"Exit application", "Programm beenden"},
                               {"&Beenden", "wrong"},
                               {"Open First", "\xC3\x96"
                                              "ffnen"}});
        InitCommandStrings();
        InitCommandStrings();
        const Commands* exit = FindCommandByName("ID_FILE_EXIT");
        EXPECT_STREQ(exit->Label, L"&Beenden");
        EXPECT_STREQ(exit->Description, L"Programm beenden");
        // The plain label follows the translation, again without the mnemonic sign.
        EXPECT_EQ(exit->PlainLabel, "Beenden");
        // The catalogue's bytes C3 96 are UTF-8 for U+00D6. Its literal is split after them
        // because the f that follows is a hex digit and would be read as part of the escape.
        EXPECT_STREQ(FindCommandByName("ID_FILE_OPEN_FIRST")->Label, L"\u00D6ffnen");
        EXPECT_STREQ(GetCommandIdToDataMap().at(30016).Label, L"&Beenden");
        // Untranslated texts stay English, and the empty text never becomes the header.
        EXPECT_STREQ(FindCommandByName("ID_EDIT_FIND")->Label, L"&Find...");
        // gettext keeps a catalogue's header under the empty message, so an empty label passed to
        // it for translation would come back as that header.
        EXPECT_STREQ(FindCommandByName("ID_FIRST_COMMAND")->Label, L"");
        EXPECT_STREQ(FindCommandByName("ID_FIRST_COMMAND")->Description, L"");
    }
    // InitCommandStrings is not called again here, so the end of the catalogue's scope must itself
    // bring the English texts back; later tests count on them.
    EXPECT_STREQ(FindCommandByName("ID_FILE_EXIT")->Label, L"E&xit");
}

} // namespace
