// Tabs on several rows: how many rows, how wide each tab, where it goes.
#include "GuiEvents.h"

#include "aui/zdAuiNotebook.h"
#include "aui/zdAuiTabRows.h"

#include <wx/frame.h>
#include <wx/panel.h>

#include <gtest/gtest.h>

namespace {

using namespace zdAui;

TEST(TabRows, TheWorkedExample)
{
    const std::vector<int> advances = {100, 120, 90, 60};
    EXPECT_EQ(2, CountTabRows(advances, 308, 4));
    const std::vector<int> widths = WidenTabRows(advances, 308, 4);
    EXPECT_EQ((std::vector<int>{140, 160, 90, 60}), widths);
    const std::vector<wxRect> placed = PlaceTabRows(widths, 308, 4, 22);
    const std::vector<wxRect> expected = {
        {4, 0, 140, 22}, {144, 0, 160, 22}, {4, 22, 90, 22}, {94, 22, 60, 22}};
    EXPECT_EQ(expected, placed);
}

TEST(TabRows, TheRemainderGoesToTheFirstTabsOfARow)
{
    EXPECT_EQ((std::vector<int>{140, 160, 90}), WidenTabRows({100, 121, 90}, 308, 4));
    EXPECT_EQ((std::vector<int>{101, 101, 100, 90}), WidenTabRows({100, 100, 100, 90}, 310, 4));
}

TEST(TabRows, RowCounts)
{
    const struct
    {
        std::vector<int> advances;
        int width;
        int rows;
    } cases[] = {
        {{}, 300, 1},
        {{100, 100}, 208, 1}, // exactly full still counts as one row
        {{100, 101}, 208, 2},
        {{400}, 308, 2}, // a first tab wider than the strip leaves row one empty
        {{50, 50, 50, 50, 50}, 108, 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.rows, CountTabRows(c.advances, c.width, 4)) << c.width;
}

TEST(TabRows, AFirstTabWiderThanTheStripIsDrawnOnTheSecondRow)
{
    const std::vector<int> widths = WidenTabRows({400, 50}, 308, 4);
    EXPECT_EQ((std::vector<int>{400, 50}), widths);
    const std::vector<wxRect> placed = PlaceTabRows(widths, 308, 4, 20);
    EXPECT_EQ(20, placed[0].y);
    EXPECT_EQ(40, placed[1].y);
}

TEST(TabRows, AStripIsAsHighAsItsRowsTimesItsTallestTab)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "rows", wxPoint(0, 0), wxSize(300, 200));
    auto* book = new zdAuiNotebook(frame);
    frame->Show();
    book->AddPage(new wxPanel(book), "first");
    FlushEvents();
    wxAuiTabCtrl* strip = FirstStrip(book);
    ASSERT_NE(nullptr, strip);
    const int one = MultiLineTabCtrlHeight(*strip);
    EXPECT_GT(one, 10);
    for (int i = 0; i < 12; ++i)
        book->AddPage(new wxPanel(book), wxString::Format("a longer caption %d", i));
    FlushEvents();
    const int many = MultiLineTabCtrlHeight(*strip);
    EXPECT_GT(many, one);
    EXPECT_EQ(0, many % one);
    frame->Destroy();
    FlushEvents();
}

} // namespace
