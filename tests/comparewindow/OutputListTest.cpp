// The output window's list as the comparisons write to it.
#include "Config/SettingsSandbox.h"
#include "ORVThemes/ThemeLibrary.h"
#include "comparewindow/model/OutputRecords.h"
#include "comparewindow/zdxListBox.h"

#include <gtest/gtest.h>
#include <wx/frame.h>

namespace {

// Themes are loaded once, before any list is built, and released after the last test. Each test
// gets its own shown frame and empty list, with settings held in a sandbox, so a setting changed
// by one test does not decide the result of another.
class OutputListTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        orvThemes::ThemeLibrary::Init(orvThemes::Theme::MODE_COMPARE);
        orvThemes::ThemeLibrary::Get().LoadDefaultThemes(orvThemes::ThemeLibrary::MIDNIGHT);
    }
    static void TearDownTestSuite() { orvThemes::ThemeLibrary::Done(); }
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "output", wxDefaultPosition, wxSize(400, 300));
        list = new zdxListBox(frame, wxID_ANY);
        frame->Show();
    }
    // Destroying the frame takes its child list with it, so the list is not deleted separately.
    void TearDown() override { frame->Destroy(); }
    std::vector<wxString> Rows() const
    {
        std::vector<wxString> rows;
        for (long i = 0; i < list->GetItemCount(); ++i)
            rows.push_back(list->GetItemText(i));
        return rows;
    }

    SettingsSandbox settings;
    wxFrame* frame = nullptr;
    zdxListBox* list = nullptr;
};

} // namespace

TEST_F(OutputListTest, AppendedTextsStandAfterASeparator)
{
    EXPECT_EQ(list->Write("first\n\nsecond", nullptr, false), 2);
    // The blank line gives no row, and the separator is not counted in the returned 2 although it
    // takes a row. The later write with true adds its row without a separator: 3 + 1 = 4.
    EXPECT_EQ(Rows(), (std::vector<wxString>{"=============================", "first", "second"}));
    list->Write("third", nullptr, true);
    EXPECT_EQ(Rows().back(), "third");
    EXPECT_EQ(Rows().size(), 4u);
}

TEST_F(OutputListTest, ReplacingKeepsOnlyTheLatestText)
{
    // With appending off, a write whose last argument is false clears the list first, so even an
    // empty text leaves it empty.
    settings.Settings().WriteString("Layout", "Append Summary To Output Window", "false", false);
    list->Write("old", nullptr, false);
    list->Write("new\nlines", nullptr, false);
    EXPECT_EQ(Rows(), (std::vector<wxString>{"new", "lines"}));
    EXPECT_EQ(list->Write("", nullptr, false), 0);
    EXPECT_EQ(list->GetItemCount(), 0);
}

TEST_F(OutputListTest, RecordsStayWithTheirRowsWhenAsked)
{
    OUTWINSTRUCT kept;
    kept.m_kind = kOutputKeepRecord;
    OUTWINSTRUCT notKept;
    list->Write("a", &kept, true);
    list->Write("b", &notKept, true);
    // The row data is the caller's own pointer, not a copy; a record without the keep kind leaves
    // 0.
    EXPECT_EQ(list->GetItemData(0), reinterpret_cast<wxUIntPtr>(&kept));
    EXPECT_EQ(list->GetItemData(1), 0u);
}

TEST_F(OutputListTest, TheColumnIsNarrowerThanTheList)
{
    list->SetSize(wxSize(300, 100));
    wxSizeEvent event(wxSize(300, 100), list->GetId());
    event.SetEventObject(list);
    list->GetEventHandler()->ProcessEvent(event);
    // 300 wide less 25 gives 275.
    EXPECT_EQ(list->GetColumnWidth(0), 275);
}
