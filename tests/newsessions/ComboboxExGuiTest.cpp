// The path box: its history list, shortened entries that still answer their full path,
// the queued set-text request and the focus swap between full and listed forms.
#include "ORVThemes/ThemeTestSupport.h"
#include "comparewindow/model/ClientDataEx.h"
#include "newsessions/ComboboxEx.h"
#include "newsessions/ComboboxItemData.h"
#include "services/zdxEvents.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/clipbrd.h>
#include <wx/frame.h>

namespace {

// Only m_path is filled in, so each entry keeps the PathObject defaults in its other fields.
std::vector<PathObject> History(const std::vector<wxString>& paths)
{
    std::vector<PathObject> history;
    for (const wxString& path : paths) {
        PathObject entry;
        entry.m_path = path;
        history.push_back(entry);
    }
    return history;
}

// Long enough for a box 200 pixels wide to list it in a shortened form, which the full-path test
// depends on.
const wxString kLong = "/home/user/projects/a-rather-long-folder/another-long-folder/"
                       "yet-another-folder/deeper/still-deeper/file.txt";

class ComboboxExGuiTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window->Show();
        box = new ComboboxEx(window, wxID_ANY, wxString(), wxPoint(0, 0), wxSize(200, -1),
                             wxArrayString(), wxCB_DROPDOWN);
    }
    void TearDown() override
    {
        // Destroy only schedules a top-level window for deletion. The idle pass after it deletes
        // the frame, and the box as its child, while the theme scope still exists.
        window->Destroy();
        wxTheApp->ProcessIdle();
    }

    // Members are initialised in this order, so the themes are in place before the frame is built.
    themeTest::LibraryScope themes;
    wxFrame* window = new wxFrame(nullptr, wxID_ANY, "box", wxPoint(0, 0), wxSize(400, 100));
    ComboboxEx* box = nullptr;
};

TEST_F(ComboboxExGuiTest, TheListHoldsFiftyEntriesThenClearHistory)
{
    std::vector<wxString> paths;
    for (int i = 0; i < 60; ++i)
        paths.push_back(wxString::Format("/p%d", i));
    paths[1] = paths[0]; // a repeat still counts
    const std::vector<PathObject> history = History(paths);
    box->AddPathsHistory(&history);
    // Fifty history entries are taken and the repeat among them gets no row, which leaves 49 paths
    // plus the clear row. That is why row 48 holds /p49 and not /p48.
    ASSERT_EQ(box->GetCount(), 50u);
    EXPECT_EQ(box->GetString(0), "/p0");
    EXPECT_EQ(box->GetString(48), "/p49");
    EXPECT_EQ(box->GetString(49), "<clear history>");

    box->SetValue("typed");
    // A null history is accepted: the paths and the typed text go, and the clear row stays.
    box->AddPathsHistory(nullptr);
    ASSERT_EQ(box->GetCount(), 1u);
    EXPECT_EQ(box->GetString(0), "<clear history>");
    // The qualified call reads the raw text of the field, because ComboboxEx has its own GetValue
    // that answers full paths.
    EXPECT_TRUE(box->wxComboBox::GetValue().empty());
}

TEST_F(ComboboxExGuiTest, AShortenedEntryAnswersItsFullPath)
{
    const std::vector<PathObject> history = History({kLong, "/short"});
    box->AddPathsHistory(&history);
    const wxString listed = box->GetString(0);
    EXPECT_TRUE(listed.Contains("(...)/")) << listed;
    EXPECT_EQ(box->IsPathInCombobox(listed), 0);
    EXPECT_EQ(box->IsPathInCombobox(kLong), 0);
    EXPECT_EQ(box->GetString(1), "/short");
    // An entry listed in full carries no ComboboxItemData, as its own text already is the path.
    EXPECT_EQ(dynamic_cast<ComboboxItemData*>(box->GetClientObject(1)), nullptr);

    box->SetSelection(0);
    wxString shown;
    EXPECT_EQ(box->GetValue(&shown), kLong);
    EXPECT_EQ(shown, listed);
    // With no row selected, the full path has to be found from the text in the field alone.
    box->SetSelection(wxNOT_FOUND);
    box->wxComboBox::SetValue(listed);
    EXPECT_EQ(box->GetValue(), kLong);

    box->RestoreFullPath();
    EXPECT_EQ(box->wxComboBox::GetValue(), kLong);
    box->RestoreShortPath();
    EXPECT_EQ(box->wxComboBox::GetValue(), listed);
    // Text that belongs to no listed entry must survive the swap back to short forms.
    box->wxComboBox::SetValue("/typed/elsewhere");
    box->RestoreShortPath();
    EXPECT_EQ(box->wxComboBox::GetValue(), "/typed/elsewhere");
}

TEST_F(ComboboxExGuiTest, ASetTextRequestSelectsAllOrPutsTheCaretAtTheEnd)
{
    for (bool selectAll : {true, false}) {
        auto* request = new ClientDataEx;
        request->m_string1 = "/set/by/request";
        request->m_flag = selectAll ? 1 : 0;
        orv::QueueCommandEvent(box->GetEventHandler(), zdx_CB_SET_FULL_PATH_EVT, -1, request);
        EXPECT_NE(box->wxComboBox::GetValue(), "/set/by/request") << "queued, not yet set";
        // Delivers the queued request. The text is 15 characters long, so selecting all gives 0 to
        // 15 and a caret at the end gives 15 to 15.
        wxTheApp->ProcessPendingEvents();
        EXPECT_EQ(box->wxComboBox::GetValue(), "/set/by/request");
        long from = 0;
        long to = 0;
        box->GetSelection(&from, &to);
        EXPECT_EQ(to, 15);
        EXPECT_EQ(from, selectAll ? 0 : 15);
        // Emptied so that the "not yet set" check of the second pass cannot meet the text left by
        // the first.
        box->wxComboBox::SetValue(wxString());
    }
}

TEST_F(ComboboxExGuiTest, PasteIsOfferedForClipboardTextOnly)
{
    for (const char* text : {"abc", ""}) {
        {
            // The inner scope closes the clipboard again before ClipboardHasText is asked.
            wxClipboardLocker locker;
            ASSERT_FALSE(!locker);
            wxTheClipboard->SetData(new wxTextDataObject(text));
        }
        EXPECT_EQ(ComboboxEx::ClipboardHasText(), *text != '\0') << text;
    }
}

TEST_F(ComboboxExGuiTest, DroppedFilesGoToTheGivenHandlerForTheBoxesSide)
{
    EXPECT_EQ(box->GetDropTarget(), nullptr);
    std::vector<std::pair<int, wxString>> drops;
    // Installs the drop target that was absent above. The 2 given here comes back as the pane
    // number with the drop.
    box->InitComboboxData(2, TARGET_TEXT_COMBO,
                          [&](int pane, TARGET_TYPE type, const wxString& path) {
                              EXPECT_EQ(type, TARGET_TEXT_COMBO);
                              drops.push_back({pane, path});
                          });
    auto* target = dynamic_cast<zdxDropTarget*>(box->GetDropTarget());
    ASSERT_NE(target, nullptr);
    wxArrayString files;
    files.Add("/dropped/first.txt");
    files.Add("/dropped/second.txt");
    target->OnDropFiles(0, 0, files);
    // Two files are dropped at once, and only the first reaches the handler.
    EXPECT_EQ(drops, (std::vector<std::pair<int, wxString>>{{2, "/dropped/first.txt"}}));
}

} // namespace
