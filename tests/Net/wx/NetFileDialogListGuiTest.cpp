// The remote file dialog's rows for a listing answer: undated entries, sizes, the
// order of the column clicks and hidden folders. The answers are posted as the manager
// routes them; no server is involved.
#include "Config/SettingsSandbox.h"
#include "Config/zdConfig.h"
#include "Net/events/NetEventData.h"
#include "Net/events/NetEventIds.h"
#include "Net/events/NetEvents.h"
#include "Net/manager/NetManager.h"
#include "Net/wx/NetFileDialog.h"
#include "Net/wx/NetListRows.h"
#include "Net/wx/NetManagerWindows.h"
#include "ORVThemes/ThemeTestSupport.h"

#include <wx/checkbox.h>
#include <wx/dirctrl.h>
#include <wx/imaglist.h>
#include <wx/listctrl.h>

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

using orv::FileItem;
using orv::NetFileDialog;

// Asserts raised by wxWidgets are counted, not shown, so a test can demand that there were none.
// Formatting an invalid date would raise one.
int g_asserts = 0;

void CountAssert(const wxString&, int, const wxString&, const wxString&, const wxString&)
{
    ++g_asserts;
}

// Links get the text "File" too; only directories are told apart here.
FileItem ListedItem(const wxString& name, orv::FileItemType type, wxLongLong_t size,
                    wxDateTime date)
{
    FileItem item;
    item.name = name;
    item.type = type;
    item.size = size;
    item.date = date;
    item.typeText = type == orv::FileItemTypeDirectory ? "Folder" : "File";
    return item;
}

// Each test posts a listing with Answer and reads the rows back. No worker is ever made, so the
// rows depend on the posted items and on the clicks the test sends.
class ListedDialog : public testing::Test
{
protected:
    void SetUp() override
    {
        // Before the dialog, whose controls look up the theme as they are made.
        themes.Library().LoadDefaultThemes(orvThemes::ThemeLibrary::MIDNIGHT);
        g_asserts = 0;
        // Installed before the dialog is built, so asserts from its construction are counted as
        // well.
        previous = wxSetAssertHandler(CountAssert);
        dialog =
            new NetFileDialog(&manager, nullptr, NetFileDialog::ID_NETFILEDIALOG, "File Dialog");
        dialog->SetOpenParams(orv::NET_SHOW_FILEDLG_DEFAULT);
        dialog->Show();
    }
    void TearDown() override
    {
        // Destroy puts off deleting a top-level window until idle time, so the idle call is what
        // really removes it. The old assert handler returns after that, and the manager, a member,
        // is still alive throughout.
        dialog->Destroy();
        wxTheApp->ProcessIdle();
        wxSetAssertHandler(previous);
    }

    // The answer is allocated here and handed to the event, so the test does not delete it. The
    // event is processed inside the call, and the rows are in place on return.
    void Answer(const orv::FileItemList& items)
    {
        orvCommandEvent event(orvEVT_NET_PROTOCOL_EVENT, orv::orvID_NET_PROTOCOL_LIST);
        auto* answer = new orv::NetEventData;
        answer->success = true;
        answer->remoteInfo = "/srv";
        answer->items = items;
        event.SetClientObject(answer);
        event.OwnClientObject();
        dialog->GetEventHandler()->ProcessEvent(event);
    }
    wxListCtrl& List() const
    {
        return *dynamic_cast<wxListCtrl*>(dialog->FindWindow(NetFileDialog::ID_LISTCTRL_DIRECTORY));
    }
    // Cells come in the order shown, so comparing them checks the sorting along with the text.
    std::vector<wxString> Column(int column) const
    {
        std::vector<wxString> cells;
        for (long row = 0; row < List().GetItemCount(); ++row)
            cells.push_back(List().GetItemText(row, column));
        return cells;
    }
    void ClickHeader(int column)
    {
        wxListEvent click(wxEVT_LIST_COL_CLICK, NetFileDialog::ID_LISTCTRL_DIRECTORY);
        click.m_col = column;
        dialog->GetEventHandler()->ProcessEvent(click);
    }

    themeTest::LibraryScope themes; // the themed controls read the current theme
    // The factory gives no worker, which keeps the dialog away from any connection.
    orv::NetManager manager{
        [](const orv::AccountSettings&, std::shared_ptr<wxEvtHandler>) { return nullptr; }};
    NetFileDialog* dialog = nullptr;
    wxAssertHandler_t previous = nullptr;
};

const wxDateTime kNoon(3, wxDateTime::Feb, 2026, 12, 0, 0);

TEST_F(ListedDialog, AnEntryWithoutAReadableDateShowsNoDate)
{
    // The format set below is changed within the sandbox, not in the user's settings.
    SettingsSandbox sandbox;
    // The rows' dates are the locale's, whatever the user's format says.
    zdConfig::Instance()->m_setDateAndTimeFormat = "yyyy-MM-dd HH:mm:ss";
    // The undated entry is posted first but expected second: before any header click the rows are
    // sorted by name.
    Answer({ListedItem("undated.txt", orv::FileItemTypeFile, 10, wxDateTime()),
            ListedItem("dated.txt", orv::FileItemTypeFile, 2048, kNoon)});
    EXPECT_EQ(g_asserts, 0);
    EXPECT_EQ(Column(0), (std::vector<wxString>{"dated.txt", "undated.txt"}));
    // An invalid date has to give an empty cell, with neither a placeholder nor an assert.
    EXPECT_EQ(Column(2), (std::vector<wxString>{kNoon.FormatDate() + " " + kNoon.FormatTime(), ""}))
        << "the locale's date and time";
    // 2048 / 1024 gives "2.0 KB"; values below 1024 are shown in bytes.
    EXPECT_EQ(Column(1), (std::vector<wxString>{"2.0 KB", "10 bytes"}));
}

TEST_F(ListedDialog, HeaderClicksSortUpDownUpWithFoldersFirst)
{
    // 1023 is the largest size still written in bytes, and 5000 / 1024 = 4.88 is rounded to "4.9
    // KB". The folder's size cell stays empty.
    Answer({ListedItem("big", orv::FileItemTypeFile, 5000, kNoon),
            ListedItem("dir", orv::FileItemTypeDirectory, 0, kNoon),
            ListedItem("small", orv::FileItemTypeFile, 1, kNoon),
            ListedItem("mid", orv::FileItemTypeFile, 1023, kNoon)});
    const std::vector<wxString> ascending = {"dir", "small", "mid", "big"};
    const std::vector<wxString> descending = {"dir", "big", "mid", "small"};
    // Three clicks on one column: the first sorts upwards, the second turns the files round, the
    // third turns them back. The folder leads each time, so it takes no part in the reversal.
    ClickHeader(1);
    EXPECT_EQ(Column(0), ascending);
    ClickHeader(1);
    EXPECT_EQ(Column(0), descending);
    ClickHeader(1);
    EXPECT_EQ(Column(0), ascending);
    EXPECT_EQ(Column(1), (std::vector<wxString>{"", "1 bytes", "1023 bytes", "4.9 KB"}));

    auto* hide =
        dynamic_cast<wxCheckBox*>(dialog->FindWindow(NetFileDialog::ID_CHECKBOX_HIDEDIRECTORIES));
    // Setting the value sends no event, so the click is sent separately. The files keep the order
    // of the last header click.
    hide->SetValue(true);
    wxCommandEvent click(wxEVT_CHECKBOX, NetFileDialog::ID_CHECKBOX_HIDEDIRECTORIES);
    click.SetEventObject(hide);
    dialog->GetEventHandler()->ProcessEvent(click);
    EXPECT_EQ(Column(0), (std::vector<wxString>{"small", "mid", "big"}));
    EXPECT_TRUE(dialog->GetHideDirectories());
}

TEST_F(ListedDialog, AProposedFolderNameKeptAsItIsMakesNothingAndLeavesNoRow)
{
    Answer({ListedItem("New Folder", orv::FileItemTypeDirectory, 0, kNoon),
            ListedItem("New Folder 1", orv::FileItemTypeDirectory, 0, kNoon)});
    // The first pass accepts the proposed name unchanged, the second cancels the edit. Both have
    // to end with the two original rows.
    for (const bool cancel : {false, true}) {
        wxCommandEvent make(wxEVT_MENU, NetFileDialog::ID_MAKE_DIRECTORY);
        dialog->GetEventHandler()->ProcessEvent(make);
        // "New Folder" and "New Folder 1" are taken, so the next free number is 2. The new row
        // stands at the top, outside the sorting.
        EXPECT_EQ(Column(0), (std::vector<wxString>{"New Folder 2", "New Folder", "New Folder 1"}));
        ASSERT_TRUE(List().GetEditControl());
        List().EndEditLabel(cancel);
        // The row is checked after queued events and idle work have run, so a removal put off
        // until then is included.
        wxTheApp->ProcessPendingEvents();
        wxTheApp->ProcessIdle();
        EXPECT_EQ(Column(0), (std::vector<wxString>{"New Folder", "New Folder 1"}));
    }
    EXPECT_EQ(g_asserts, 0);
}

} // namespace

namespace {

// Options travel both ways: the manager's parameters set up the dialog, and the dialog's state at
// the end becomes the parameters for the next one.
TEST(NetFileDialogOptions, TheDialogStartsWithTheManagersOptionsAndLeavesItsOwn)
{
    themeTest::LibraryScope themes;
    themes.Library().LoadDefaultThemes(orvThemes::ThemeLibrary::MIDNIGHT);
    orv::NetManager manager(
        [](const orv::AccountSettings&, std::shared_ptr<wxEvtHandler>) { return nullptr; });
    manager.SetWindows(std::make_unique<orv::NetManagerWindows>(manager));
    orv::NET_MANAGER_PARAMS options = manager.GetParams();
    options.dialogHideRemoteDirectories = true;
    options.dialogCloseAfterTransfer = true;
    options.dialogSortType = 5;
    manager.SetParams(options);
    ASSERT_TRUE(manager.ShowNetOpenDialog(nullptr, orv::NET_SHOW_FILEDLG_DEFAULT));
    auto* dialog =
        dynamic_cast<NetFileDialog*>(wxWindow::FindWindowById(NetFileDialog::ID_NETFILEDIALOG));
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->GetHideDirectories());
    EXPECT_TRUE(dialog->GetCloseAfterTransfer());
    EXPECT_EQ(dialog->GetSortOrder(), 5);

    dialog->SetHideDirectories(false);
    dialog->SetSortOrder(2);
    // Called by hand while the dialog still exists, because the manager reads the dialog's options
    // at this point. Destroying it has to come afterwards.
    manager.FileDialogDestroyed();
    EXPECT_FALSE(manager.GetParams().dialogHideRemoteDirectories);
    EXPECT_EQ(manager.GetParams().dialogSortType, 2);
    // Not touched in the dialog, so it has to return as it went in.
    EXPECT_TRUE(manager.GetParams().dialogCloseAfterTransfer);
    dialog->Destroy();
    manager.ShutDown();
    wxTheApp->ProcessIdle();
}

} // namespace

namespace {

// -2 means the row could not be read, which keeps it apart from wxWidgets' own -1 for no image.
int RowImage(const wxListCtrl& list, long row)
{
    wxListItem item;
    item.SetId(row);
    item.SetMask(wxLIST_MASK_IMAGE);
    return list.GetItem(item) ? item.GetImage() : -2;
}

// The pixels of one picture, to tell which icon a row shows.
std::vector<unsigned char> Pixels(const wxImageList& images, int index)
{
    const wxImage image = images.GetBitmap(index).ConvertToImage();
    // Three bytes per pixel, for red, green and blue. Transparency is kept elsewhere in a wxImage
    // and is not compared.
    return {image.GetData(), image.GetData() + image.GetWidth() * image.GetHeight() * 3};
}

// A file's row shows its type's icon from the desktop, added once per extension;
// folders, links and files without an extension keep the fixed pictures.
TEST_F(ListedDialog, EachFileShowsTheIconOfItsType)
{
    // The folder and the link carry a .txt ending on purpose: their type has to win over the
    // extension.
    Answer({ListedItem("a.txt", orv::FileItemTypeFile, 1, kNoon),
            ListedItem("b.txt", orv::FileItemTypeFile, 2, kNoon),
            ListedItem("c.png", orv::FileItemTypeFile, 3, kNoon),
            ListedItem("README", orv::FileItemTypeFile, 4, kNoon),
            ListedItem("dir.txt", orv::FileItemTypeDirectory, 0, kNoon),
            ListedItem("link.txt", orv::FileItemTypeLink, 0, kNoon)});
    // Keyed by name, so the checks do not depend on the order of the rows.
    std::map<wxString, int> shown;
    for (long row = 0; row < List().GetItemCount(); ++row)
        shown[List().GetItemText(row)] = RowImage(List(), row);
    EXPECT_EQ(shown["dir.txt"], 0);
    EXPECT_EQ(shown["link.txt"], 10);
    EXPECT_EQ(shown["README"], 7);
    // The fixed pictures take the indexes 0 to 16, so an icon fetched from the desktop starts at
    // 17.
    EXPECT_GE(shown["a.txt"], 17);
    EXPECT_EQ(shown["a.txt"], shown["b.txt"]) << "one picture per extension";
    EXPECT_GE(shown["c.png"], 17);
    EXPECT_NE(shown["a.txt"], shown["c.png"]);

    wxImageList* images = List().GetImageList(wxIMAGE_LIST_SMALL);
    ASSERT_NE(images, nullptr);
    // 17 fixed pictures plus one each for txt and png. A second picture for b.txt would make it
    // 20.
    EXPECT_EQ(images->GetImageCount(), 19);
    for (const char* extension : {"txt", "png"}) {
        SCOPED_TRACE(extension);
        const int desktop = wxTheFileIconsTable->GetIconID(extension);
        // The dialog's list and the desktop's table number their pictures differently, so the
        // pixels are compared and not the indexes.
        EXPECT_EQ(Pixels(*images, shown[extension == std::string("txt") ? "a.txt" : "c.png"]),
                  Pixels(*wxTheFileIconsTable->GetSmallImageList(), desktop));
    }
}

// Narrowed to 500 pixels the dialog's list still shows every column's title whole,
// as the browser's lists laid out the same way do at half that.
TEST_F(ListedDialog, EveryColumnTitleShowsInANarrowWindow)
{
    dialog->SetSize(500, 420);
    dialog->Layout();
    // Sent by hand so that the columns are laid out for the new width before they are measured.
    wxSizeEvent resized(dialog->GetSize(), dialog->GetId());
    dialog->GetEventHandler()->ProcessEvent(resized);
    wxTheApp->ProcessIdle();
    // A child of the dialog, so it is destroyed along with it in TearDown.
    auto* narrow =
        new wxListCtrl(dialog, wxID_ANY, wxDefaultPosition, wxSize(240, 200), wxLC_REPORT);
    orv::LayOutRemoteColumns(*narrow, true);
    for (wxListCtrl* list : {&List(), narrow}) {
        ASSERT_EQ(list->GetColumnCount(), 4);
        for (int column = 0; column < 4; ++column) {
            wxListItem title;
            title.SetMask(wxLIST_MASK_TEXT);
            ASSERT_TRUE(list->GetColumn(column, title));
            // The 16 pixels are room beyond the bare text: a title 40 pixels wide needs a column
            // of at least 57.
            EXPECT_GT(list->GetColumnWidth(column), list->GetTextExtent(title.GetText()).x + 16)
                << title.GetText() << " at " << list->GetClientSize().x;
        }
    }
}

} // namespace
