/*
 * Exercises the column records behind the folder tree's header. A string of id, flags and width
 * triples is parsed into records, shown columns are numbered from 0 and hidden ones get -1, and
 * the list can be written back as the same string. SetHeaderData comes first in each test that
 * uses records, because the other calls look up or change what it created. The last test needs no
 * records and asks only for titles and alignments.
 */
#include "newsessions/model/DirTreeColumns.h"

#include <gtest/gtest.h>

namespace {

// "id@position" per record, in list order.
std::string Layout(const DirTreeColumns& columns)
{
    std::string out;
    for (const stDirTreeColumnData& r : columns.Records())
        out += (out.empty() ? "" : " ") + std::to_string(r.id) + "@" + std::to_string(r.position);
    return out;
}

TEST(DirTreeColumnsTest, HeaderStringsGiveTheirRecordsAndStandardColumnsWhenBroken)
{
    const DirTreeColumnsContext inert;
    const DirTreeColumnsContext folderSide1{1, 1, false};
    struct Case
    {
        const char* text;
        DirTreeColumnsContext context;
        const char* layout;
    } const cases[] = {
        {"", inert, "1@0 2@1 3@2 4@3 5@-1 6@4 7@-1"},
        {"", folderSide1, "1@0 2@1 3@2 4@3 5@4 6@5 7@6"},
        {"1|1|200|2|0|80", inert, "1@0 2@-1"},
        {"1|1|200|7", inert, "1@0"},
        {"1|1|200|7|1", inert, "1@0 1@1 2@2 3@3 4@4 5@-1 6@5 7@-1"},
        {"5", inert, "1@0 2@1 3@2 4@3 5@-1 6@4 7@-1"},
        {"-3|1|200|1|1|90", inert, "1@-1 1@0 2@1 3@2 4@3 5@-1 6@4 7@-1"},
    };
    for (const Case& c : cases) {
        DirTreeColumns columns;
        columns.SetHeaderData(c.text, c.context);
        EXPECT_EQ(Layout(columns), c.layout) << c.text;
    }
}

TEST(DirTreeColumnsTest, WritesTheStringItRead)
{
    DirTreeColumns columns;
    columns.SetHeaderData("1|1|200|2|0|80", DirTreeColumnsContext{});
    EXPECT_EQ(columns.GetHeaderData(), "1|1|200|2|0|80");
    EXPECT_EQ(columns.Find(1)->width, 200);
    EXPECT_EQ(columns.PositionOf(1), 0);
    // A hidden column keeps its stored width of 80 but has no position.
    EXPECT_EQ(columns.PositionOf(2), -1);
    EXPECT_EQ(columns.Find(7), nullptr);
}

TEST(DirTreeColumnsTest, StoredStatesAndLocksChangeOnlyTheirColumns)
{
    DirTreeColumns columns;
    columns.SetHeaderData("", DirTreeColumnsContext{});
    // The triples are matched by id: 9 is unknown and the last one has an empty id, so neither
    // changes a record. The value 17 combines kShown and kLocked.
    columns.ReadColumnsData("2|17|90|9|1|50|3|0|60||1|1");
    EXPECT_EQ(columns.Find(2)->flags, 17);
    EXPECT_EQ(columns.Find(2)->width, 90);
    EXPECT_EQ(columns.Find(2)->position, 1);
    EXPECT_EQ(columns.Find(3)->width, 60);
    EXPECT_EQ(columns.Find(1)->width, -1);

    bool locked = false;
    // A locked column refuses the width and answers 0. Once the lock is reset, the same call
    // answers the id of the column at that position, here 2.
    EXPECT_EQ(columns.SetWidthAt(1, 40, &locked), 0);
    EXPECT_TRUE(locked);
    EXPECT_EQ(columns.Find(2)->width, 90);
    columns.ResetLocked(1);
    locked = false;
    EXPECT_EQ(columns.SetWidthAt(1, 40, &locked), 2);
    EXPECT_FALSE(locked);
    EXPECT_EQ(columns.Find(2)->width, 40);
    columns.ToggleLock(1);
    EXPECT_EQ(columns.SetWidthAt(0, 10, nullptr), 1) << "a width set from code ignores locks";
    EXPECT_EQ(columns.SetWidthAt(9, 10, &locked), 0);
}

TEST(DirTreeColumnsTest, CountsAndWidthsTakeOnlyAvailableColumns)
{
    DirTreeColumns columns;
    // Size is shown but unavailable, Date and Type have no width set, CRC is hidden.
    columns.SetHeaderData("1|1|200|2|9|80|3|1|0|4|0|50|6|1|-1", DirTreeColumnsContext{});
    // The three are columns 1, 3 and 6.
    EXPECT_EQ(columns.CountAvailable(false), 3);
    EXPECT_EQ(columns.CountAvailable(true), 4);

    const int seventy = 70, none = 0, negative = -5;
    struct Case
    {
        int id;
        const int* fallback;
        int width;
        int position; // -9: left alone
    } const cases[] = {
        {1, &seventy, 200, 0}, {2, &seventy, 0, -9},  {3, &seventy, 70, 2},
        {3, &none, 0, 2},      {3, nullptr, 0, 2},    {4, &seventy, 0, -9},
        {6, &seventy, 70, 3},  {6, &negative, -1, 3}, {7, &seventy, 0, -9},
    };
    for (const Case& c : cases) {
        int position = -9;
        EXPECT_EQ(columns.WidthOf(c.id, c.fallback, &position), c.width) << c.id;
        EXPECT_EQ(position, c.position) << c.id;
    }
}

TEST(DirTreeColumnsTest, SettingARecordReplacesTheFirstWithItsId)
{
    DirTreeColumns columns;
    columns.SetHeaderData("1|1|10|1|1|20|2|1|30", DirTreeColumnsContext{});
    stDirTreeColumnData record;
    record.id = 1;
    record.flags = stDirTreeColumnData::kShown | stDirTreeColumnData::kLocked;
    record.width = 99;
    record.position = 5;
    record.alignment = 0x900;
    EXPECT_TRUE(columns.Set(1, record));
    // The second record with id 1 keeps its 20. Position and alignment are not part of the string,
    // so they are read from the record.
    EXPECT_EQ(columns.GetHeaderData(), "1|17|99|1|1|20|2|1|30");
    EXPECT_EQ(columns.Records()[0].position, 5);
    EXPECT_EQ(columns.Records()[0].alignment, 0x900);
    // Without a record of that id nothing is added.
    EXPECT_FALSE(columns.Set(4, record));
    EXPECT_EQ(columns.GetHeaderData(), "1|17|99|1|1|20|2|1|30");
}

TEST(DirTreeColumnsTest, StatusTitleFollowsTheSide)
{
    wxString text;
    const char* const titles[] = {"Status", "Status 1-2", "Status 2-3", "Status"};
    for (int side = 0; side <= 3; ++side) {
        EXPECT_EQ(DirTreeColumns::GetColName_AL_FromID(7, side, &text), 0);
        EXPECT_EQ(text, titles[side]);
    }
    EXPECT_EQ(DirTreeColumns::GetColName_AL_FromID(2, 1, &text), 0x900);
    // An unknown id gets the title "File/Folder" and alignment 0.
    EXPECT_EQ(DirTreeColumns::GetColName_AL_FromID(99, 1, &text), 0);
    EXPECT_EQ(text, "File/Folder");
}

} // namespace
