/*
 * Drives two binary compare panes in a real window as a user would, with typed paths, tool clicks
 * and key, mouse and scroll events, then checks the panes' state, the painted pixels and what the
 * controller recorded. CompareFiles writes both files, enters their paths and runs the comparison;
 * it has finished when the call returns, so tests read the rows and paint at once. Message boxes
 * are answered from a script, so an answer has to be queued before the action that asks. Panes and
 * views count sides from 1, the row texts and stored paths from 0.
 */
#include "BinaryPaneHost.h"
#include "Net/manager/RemotePicker.h"
#include "ORVThemes/CompareColors.h"
#include "ORVThemes/ThemeTestSupport.h"
#include "ORVThemes/wx/ToolkitConversions.h"
#include "ORVThemes/wx/orvComboBoxOutlineContainer.h"
#include "menus/wx/CommandImages.h"
#include "menus/wx/zdxAuiToolBar.h"
#include "support/AuiToolClick.h"
#include "support/DesktopTrash.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include <wx/bitmap.h>
#include <wx/combobox.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/menu.h>

namespace {

using orvThemes::ThemeLibrary;

class BinaryPane : public ::testing::Test
{
protected:
    // The mode reaches the controller before the window is built from it. The theme is loaded
    // first too, so the panes are created with a current theme in place.
    explicit BinaryPane(int mode = 5) : controller(mode)
    {
        scope.Library().LoadDefaultThemes(ThemeLibrary::MIDNIGHT);
        window = std::make_unique<PaneFrame>(controller);
    }
    zdxBinaryCompareFrm& Pane(int side) { return *controller.host.panes[side - 1]; }
    zdxBinaryCtrl& View(int side) { return *Pane(side).GetBinaryListCtrl(); }

    // Types a path into a pane's box and presses Enter.
    void Type(int side, const std::string& path)
    {
        // Setting the text does not press Enter, so that event is built by hand, with the box as
        // its source. ProcessEvent runs the handlers before it returns, so the path has been
        // handled when Type ends.
        wxComboBox* combo = Pane(side).GetFileCombo();
        combo->SetValue(wxString::FromUTF8(path));
        wxCommandEvent enter(wxEVT_TEXT_ENTER, combo->GetId());
        enter.SetEventObject(combo);
        combo->GetEventHandler()->ProcessEvent(enter);
    }
    void ClickTool(int side, int id) { ClickAuiTool(Pane(side).GetToolBar(), id); }
    // The two names are fixed, so a second call in one test overwrites the first pair.
    void CompareFiles(const std::string& first, const std::string& second)
    {
        TempDir::WriteFile(dir.File("one.bin"), first);
        TempDir::WriteFile(dir.File("two.bin"), second);
        Type(1, dir.File("one.bin"));
        Type(2, dir.File("two.bin"));
        controller.OnBinaryRefresh(-1, false);
    }
    // The view's page painted into a bitmap.
    wxImage Paint(int side)
    {
        // Calls the painting code directly, without waiting for a paint event. The bitmap has to
        // be taken out of the device context before it is converted, as it may not be used
        // elsewhere while selected.
        zdxBinaryCtrl& view = View(side);
        wxBitmap bitmap(view.GetClientSize());
        wxMemoryDC dc(bitmap);
        view.PaintRows(dc);
        dc.SelectObject(wxNullBitmap);
        return bitmap.ConvertToImage();
    }
    // The background at the start of byte k's cell in row r: its hexadecimal
    // cell, or its character after the 48 hexadecimal places and the gap.
    wxColour ByteBackground(const wxImage& image, int side, int row, int k, bool chars = false)
    {
        wxMemoryDC dc;
        // The measurements match the painted cells only in the view's own font. The row is counted
        // from the top of the page, not from the start of the file.
        dc.SetFont(View(side).GetViewFont());
        const wxSize cell = dc.GetTextExtent("A");
        // A byte takes three places, two digits and a blank, so 16 bytes take 48. Byte 4 starts at
        // place 12 in the hexadecimal part and at 48 + 3 + 4 = 55 among the characters. The
        // address and its blank come before both.
        const int places = chars ? 48 + 3 + k : 3 * k;
        const int x =
            dc.GetTextExtent("00000000 ").x + dc.GetTextExtent(wxString('0', places)).x + 1;
        // One pixel in from the cell's corner, to hit the background and not the glyph.
        const int y = row * cell.y + 1;
        return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
    }
    const orvThemes::Compare& Colours() const
    {
        return *orvThemes::GetCompare(ThemeLibrary::Get().GetCurrent());
    }

    themeTest::LibraryScope scope;
    TempDir dir;
    ScriptedPrompts prompts;
    PaneController controller;
    // Declared last and so destroyed first, while the controller, the prompts and the theme it
    // uses still exist.
    std::unique_ptr<PaneFrame> window;
};

TEST_F(BinaryPane, RowsShowEachSidesBytesWithTheDifferencesMarked)
{
    std::string first(40, 'a');
    std::string second = first;
    second[20] = 'X';
    CompareFiles(first, second);
    // 40 bytes make rows of 16, 16 and 8.
    EXPECT_EQ(Pane(1).GetRowCount(), 3);
    EXPECT_EQ(controller.host.output.AfterLast('\n'), "40 : 40 Byte(s) total");
    const wxColour match = orvThemes::wxCol(Colours().binaryMatchPair_.background);
    const wxColour differs = orvThemes::wxCol(Colours().binaryDifferencePair_.background);
    // Were the two colours equal, the pixel checks below would prove nothing, so the test ends
    // here.
    ASSERT_NE(match, differs);
    for (int side = 1; side <= 2; ++side) {
        SCOPED_TRACE(side);
        const wxImage image = Paint(side);
        EXPECT_EQ(ByteBackground(image, side, 0, 0), match);
        EXPECT_EQ(ByteBackground(image, side, 1, 3), match);
        EXPECT_EQ(ByteBackground(image, side, 1, 4), differs) << "byte 20 is row 1, byte 4";
        EXPECT_EQ(ByteBackground(image, side, 1, 4, true), differs) << "and its character";
        EXPECT_EQ(ByteBackground(image, side, 1, 5, true), match);
        // Byte 39, the last of the short third row.
        EXPECT_EQ(ByteBackground(image, side, 2, 7), match);
    }
    zdxBinaryResultWrapper& rows = *controller.host.session.rows;
    EXPECT_EQ(wxString(rows.GetAddr(2, 1, 16)), "00000020");
    // The fifth byte of row 1 is 'X', 0x58; the other fifteen are 'a', 0x61.
    EXPECT_EQ(wxString(rows.GetHexString(1, 1)),
              "61 61 61 61 58 61 61 61 61 61 61 61 61 61 61 61 ");
}

TEST_F(BinaryPane, NextDifferencePaintsTheCurrentRangeInTheNavigationColours)
{
    std::string first(400, 'a');
    std::string second = first;
    second[5] = 'X';
    second[300] = 'Y';
    CompareFiles(first, second);
    // Two differences, two steps: the position ends at the second one, offset 300.
    controller.navigation.GoNext();
    controller.navigation.GoNext();
    EXPECT_EQ(controller.navigation.DiffPosA(), 300);
    // Offset 300 is byte 12 of row 18. Going to a difference may scroll the page, so the top row
    // is subtracted to get the row on the page.
    const int row = 300 / 16 - View(1).GetBinCtrlTopIndex();
    const wxColour navigation = orvThemes::wxCol(Colours().binaryNavigationPair_.background);
    EXPECT_EQ(ByteBackground(Paint(1), 1, row, 300 % 16), navigation);
}

TEST_F(BinaryPane, ClickSelectsTheRowAndKeysMoveThePage)
{
    // 500 rows, enough for the page to scroll a long way.
    CompareFiles(std::string(16 * 500, 'a'), std::string(16 * 500, 'b'));
    zdxBinaryCtrl& view = View(1);
    wxMemoryDC dc;
    dc.SetFont(view.GetViewFont());
    const int rowHeight = dc.GetTextExtent("A").y;
    wxMouseEvent click(wxEVT_LEFT_DOWN);
    // One pixel below the top edge of the fourth row; with the page at the top this is row 3.
    click.SetPosition({10, rowHeight * 3 + 1});
    view.GetEventHandler()->ProcessEvent(click);
    EXPECT_EQ(view.GetSelectedRow(), 3);
    EXPECT_EQ(controller.host.activeLine, 3);
    EXPECT_EQ(controller.host.activeSide, 1);
    wxKeyEvent end(wxEVT_KEY_DOWN);
    end.m_keyCode = WXK_END;
    view.GetEventHandler()->ProcessEvent(end);
    const int fit = view.GetClientSize().y / rowHeight;
    // End leaves the top at the last row less the rows that fit: if 20 fit, the top is 479. The
    // height is taken from the window, so the check does not depend on its size.
    EXPECT_EQ(view.GetBinCtrlTopIndex(), 500 - 1 - fit);
    wxKeyEvent home(wxEVT_KEY_DOWN);
    home.m_keyCode = WXK_HOME;
    view.GetEventHandler()->ProcessEvent(home);
    EXPECT_EQ(view.GetBinCtrlTopIndex(), 0);
    // The thumb position is a row number, so 120 becomes the top row directly.
    wxScrollWinEvent thumb(wxEVT_SCROLLWIN_THUMBTRACK, 120, wxVERTICAL);
    view.GetEventHandler()->ProcessEvent(thumb);
    EXPECT_EQ(view.GetBinCtrlTopIndex(), 120);
    EXPECT_EQ(View(2).GetBinCtrlTopIndex(), 120) << "synchronised scrolling";
    wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
    // One notch is 120, and a negative rotation scrolls towards the end of the file.
    wheel.m_wheelRotation = -120;
    wheel.m_wheelAxis = wxMOUSE_WHEEL_VERTICAL;
    view.GetEventHandler()->ProcessEvent(wheel);
    EXPECT_EQ(view.GetBinCtrlTopIndex(), 140) << "twenty rows a wheel step";
    EXPECT_EQ(View(2).GetBinCtrlTopIndex(), 140);
    // The same notch is sent again with synchronising off: side 1 moves on to 160 and side 2 stays
    // behind at 140.
    controller.syncScroll = false;
    view.GetEventHandler()->ProcessEvent(wheel);
    EXPECT_EQ(view.GetBinCtrlTopIndex(), 160);
    EXPECT_EQ(View(2).GetBinCtrlTopIndex(), 140);
}

TEST_F(BinaryPane, ArrowKeysMoveTheSelection)
{
    // Three rows, so the last one has index 2 and the third Down press reaches it.
    CompareFiles(std::string(16 * 3, 'a'), std::string(16 * 3, 'a'));
    zdxBinaryCtrl& view = View(1);
    auto press = [&](int key) {
        wxKeyEvent event(wxEVT_KEY_DOWN);
        event.m_keyCode = key;
        view.GetEventHandler()->ProcessEvent(event);
    };
    press(WXK_UP);
    EXPECT_EQ(view.GetSelectedRow(), -1) << "up without a selection";
    press(WXK_DOWN);
    EXPECT_EQ(view.GetSelectedRow(), 0);
    press(WXK_DOWN);
    press(WXK_DOWN);
    EXPECT_EQ(view.GetSelectedRow(), 2);
    press(WXK_DOWN);
    EXPECT_EQ(view.GetSelectedRow(), 2) << "the last row stays selected";
    press(WXK_UP);
    EXPECT_EQ(view.GetSelectedRow(), 1);
}

TEST_F(BinaryPane, DroppedFolderWarnsAndLoadsNothing)
{
    // The box is answered from this queue during the load, so the answer comes first.
    prompts.AnswerBox(zdxANSWER_OK);
    Pane(1).LoadDroppedFile(wxString::FromUTF8(dir.Path()));
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_TRUE(prompts.boxes[0].text.StartsWith("Warning: You are trying to load a folder"));
    EXPECT_FALSE(Pane(1).IsLoaded());
    TempDir::WriteFile(dir.File("f"), "abc");
    // The blanks around the path are stripped; with them the file could not be found.
    Pane(1).LoadDroppedFile("  " + wxString::FromUTF8(dir.File("f")) + " ");
    EXPECT_TRUE(Pane(1).IsLoaded());
    // Loaded is not yet compared: the row count is -1 until a comparison runs, whereas a closed
    // pane has 0.
    EXPECT_TRUE(Pane(1).IsComparisonPending());
    EXPECT_EQ(Pane(1).GetRowCount(), -1);
}

// The window says where the dialog starts; a chosen file is loaded and the sides'
// paths become the last used ones.
TEST_F(BinaryPane, OpenStartsWhereTheWindowSaysAndLoadsTheChoice)
{
    TempDir::WriteFile(dir.File("picked"), "xyz");
    std::vector<wxString> folders;
    // Replaces the file dialog: it notes the folder offered and returns the file as if the user
    // had picked it.
    Pane(2).SetFileChooser([&](const wxString& folder, int side) {
        folders.push_back(folder);
        EXPECT_EQ(side, 2);
        return wxString::FromUTF8(dir.File("picked"));
    });
    ClickTool(2, zdxBinaryCompareFrm::kOpenSecond);
    ASSERT_EQ(folders.size(), 1u);
    // With no last used path the dialog starts in the home folder, written with its closing slash.
    EXPECT_EQ(folders[0], wxGetHomeDir() + "/");
    EXPECT_TRUE(Pane(2).IsLoaded());
    EXPECT_EQ(controller.host.session.paths[1], wxString::FromUTF8(dir.File("picked")));
    // Loading a file asks for a comparison and stores the paths once.
    EXPECT_TRUE(controller.go);
    EXPECT_EQ(controller.remembered, 1);
    // A known last used path takes the place of the home folder, and it is passed on as the whole
    // path, file name included.
    controller.lastUsed = wxString::FromUTF8(dir.File("last.bin"));
    ClickTool(2, zdxBinaryCompareFrm::kOpenSecond);
    ASSERT_EQ(folders.size(), 2u);
    EXPECT_EQ(folders[1], controller.lastUsed);
}

TEST_F(BinaryPane, CloseEmptiesOnlyItsSide)
{
    CompareFiles("abc", "abd");
    ClickTool(2, zdxBinaryCompareFrm::kCloseSecond);
    EXPECT_TRUE(Pane(2).GetFileName().empty());
    EXPECT_FALSE(Pane(2).IsLoaded());
    // A closed side counts no rows, while the other side keeps its file and its path.
    EXPECT_EQ(Pane(2).GetRowCount(), 0);
    EXPECT_TRUE(controller.host.session.paths[1].empty());
    EXPECT_TRUE(Pane(1).IsLoaded());
    EXPECT_EQ(controller.host.session.paths[0], wxString::FromUTF8(dir.File("one.bin")));
}

// Each side's toolbar holds its box and the Open, Close and Open from FTP tools
// with their command pictures; Close is enabled exactly while a file is loaded.
TEST_F(BinaryPane, ToolbarHoldsTheBoxAndTheToolsWithTheirPictures)
{
    const struct
    {
        int side;
        int open, close, remote;
    } sides[] = {
        {1, zdxBinaryCompareFrm::kOpenFirst, zdxBinaryCompareFrm::kCloseFirst,
         zdxBinaryCompareFrm::kRemoteFirst},
        {2, zdxBinaryCompareFrm::kOpenSecond, zdxBinaryCompareFrm::kCloseSecond,
         zdxBinaryCompareFrm::kRemoteSecond},
    };
    // The first number is an index into the ids array built below (open, close, remote), so the
    // two orders have to agree.
    const std::pair<int, int> pictures[] = {{0, zdxBinaryCompareFrm::kOpenPicture},
                                            {1, zdxBinaryCompareFrm::kClosePicture},
                                            {2, zdxBinaryCompareFrm::kRemotePicture}};
    for (const auto& s : sides) {
        SCOPED_TRACE(s.side);
        zdxAuiToolBar* bar = Pane(s.side).GetToolBar();
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->GetId(), zdxBinaryCompareFrm::kToolBar);
        // The box sits in its outline container, the container on the toolbar.
        orvThemes::orvComboBoxOutlineContainer* outline = Pane(s.side).GetComboContainer();
        ASSERT_NE(outline, nullptr);
        EXPECT_EQ(outline->GetParent(), bar);
        EXPECT_EQ(outline->GetId(), s.side == 1 ? zdxBinaryCompareFrm::kComboContainerFirst
                                                : zdxBinaryCompareFrm::kComboContainerSecond);
        EXPECT_EQ(outline->GetComboBox(), Pane(s.side).GetFileCombo());
        EXPECT_EQ(Pane(s.side).GetFileCombo()->GetContainer(), outline);
        EXPECT_EQ(Pane(s.side).GetFileCombo()->GetId(), s.side == 1
                                                            ? zdxBinaryCompareFrm::kComboFirst
                                                            : zdxBinaryCompareFrm::kComboSecond);
        EXPECT_EQ(Pane(s.side).GetFileCombo()->GetWindowStyleFlag() & wxCB_DROPDOWN, wxCB_DROPDOWN);
        const int ids[] = {s.open, s.close, s.remote};
        // Compares the picture on the tool with the one the provider gives for the command, byte
        // by byte: 16 by 16 pixels with three colour bytes each, transparency left out.
        for (const auto& [index, picture] : pictures) {
            wxAuiToolBarItem* tool = bar->FindTool(ids[index]);
            ASSERT_NE(tool, nullptr) << ids[index];
            const wxImage shown = tool->GetBitmapFor(bar).ConvertToImage();
            const wxImage wanted = zdBmpProvider::GetBmp16(picture, kIconNormal).ConvertToImage();
            ASSERT_TRUE(wanted.IsOk()) << picture;
            EXPECT_EQ(shown.GetSize(), wxSize(16, 16));
            EXPECT_EQ(0, std::memcmp(shown.GetData(), wanted.GetData(), 16 * 16 * 3)) << picture;
            EXPECT_TRUE(tool->GetDisabledBitmapFor(bar).IsOk());
        }
        EXPECT_TRUE(bar->GetToolEnabled(s.open));
        // Nothing is loaded yet, so there is nothing to close, while Open is available from the
        // start.
        EXPECT_FALSE(bar->GetToolEnabled(s.close));
        // The box stretches over what the tools leave, inside its one-pixel outline.
        EXPECT_GT(Pane(s.side).GetFileCombo()->GetSize().x, Pane(s.side).GetSize().x / 2);
        EXPECT_EQ(Pane(s.side).GetFileCombo()->GetRect(),
                  wxRect(wxPoint(1, 1), outline->GetSize() - wxSize(2, 2)));
    }
    TempDir::WriteFile(dir.File("a"), "a");
    Type(1, dir.File("a"));
    // Loading into side 1 enables its own Close tool and leaves the other side's off.
    EXPECT_TRUE(Pane(1).GetToolBar()->GetToolEnabled(zdxBinaryCompareFrm::kCloseFirst));
    EXPECT_FALSE(Pane(2).GetToolBar()->GetToolEnabled(zdxBinaryCompareFrm::kCloseSecond));
}

// While a comparison runs the tools are off, and a click on one does nothing.
TEST_F(BinaryPane, DisabledAddressBarIgnoresToolClicks)
{
    // Both sides are loaded, so Close would be enabled here; what turns it off is the address bar
    // state alone.
    CompareFiles("abc", "abd");
    Pane(1).SetAddressBarState(false);
    zdxAuiToolBar* bar = Pane(1).GetToolBar();
    for (int id : {zdxBinaryCompareFrm::kOpenFirst, zdxBinaryCompareFrm::kCloseFirst,
                   zdxBinaryCompareFrm::kRemoteFirst})
        EXPECT_FALSE(bar->GetToolEnabled(id)) << id;
    EXPECT_FALSE(Pane(1).GetFileCombo()->IsEnabled());
    ClickTool(1, zdxBinaryCompareFrm::kCloseFirst);
    EXPECT_TRUE(Pane(1).IsLoaded());
    // Turning the bar on again works out the tools anew from the pane: its file is still loaded,
    // so Close comes back.
    Pane(1).SetAddressBarState(true);
    EXPECT_TRUE(bar->GetToolEnabled(zdxBinaryCompareFrm::kCloseFirst));
    EXPECT_TRUE(bar->GetToolEnabled(zdxBinaryCompareFrm::kOpenFirst));
}

// The picker as the remote file dialog answers: the address picked, or nothing.
class PickedRemoteFile : public orv::RemotePicker
{
public:
    // Inside the initialiser the name means the parameter, which is moved into the member of the
    // same name.
    explicit PickedRemoteFile(wxString address) : address(std::move(address)) {}
    wxString Pick(wxWindow*, int side, bool folder) override
    {
        asked.push_back({side, folder});
        return address;
    }
    wxString address;
    // The side and the folder flag of each request, in order.
    std::vector<std::pair<int, bool>> asked;
};

// Open from FTP loads the picked remote file into its side; a cancelled pick leaves
// the side alone; without remote files it says so.
TEST_F(BinaryPane, OpenFromFtpLoadsThePickedAddress)
{
    // One pane serves all the cases, so the picked one has to come last: once it has loaded, the
    // pane would no longer be empty for the others.
    const struct
    {
        const char* name;
        bool started;
        wxString picked;
        const char* message; // null: none
    } cases[] = {
        {"cancelled", true, "", nullptr},
        {"not started", false, "",
         "Remote files could not be started, so no remote file can be "
         "opened."},
        {"picked", true, "sftp://me@127.0.0.1:2222/srv/data.bin", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The record of boxes lasts for the whole test, so it is emptied for each case to count
        // that case's boxes alone.
        prompts.boxes.clear();
        prompts.AnswerBox(zdxANSWER_OK);
        // The test keeps its own shared pointer, so the requests can still be read after the
        // program has let the picker go.
        auto picker = std::make_shared<PickedRemoteFile>(c.picked);
        orv::SetProgramRemotePicker(c.started ? picker : nullptr);
        ClickTool(2, zdxBinaryCompareFrm::kRemoteSecond);
        // The picker is set for the whole program; left in place it would also serve the tests
        // that run after this one.
        orv::SetProgramRemotePicker(nullptr);
        EXPECT_EQ(prompts.boxes.size(), c.message ? 1u : 0u);
        if (c.message && !prompts.boxes.empty()) {
            EXPECT_EQ(prompts.boxes[0].text, c.message);
        }
        if (c.started) {
            // One request, for side 2 and for a file, not a folder.
            EXPECT_EQ(picker->asked, (std::vector<std::pair<int, bool>>{{2, false}}));
        }
        EXPECT_EQ(Pane(2).IsLoaded(), !c.picked.empty());
        // The address is stored and shown exactly as picked. In the other two cases both stay
        // empty, like the picked text.
        EXPECT_EQ(controller.host.session.paths[1], c.picked);
        EXPECT_EQ(Pane(2).GetFileName(), c.picked);
    }
}

// A name given from outside (the main window's loading) shows in the box, empties
// the view and marks the pane loaded; the empty name changes nothing.
TEST_F(BinaryPane, ClearAndSetFileNameShowsTheNameAndEmptiesTheView)
{
    CompareFiles("abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqrstuvwxyZ");
    ClickTool(2, zdxBinaryCompareFrm::kCloseSecond);
    // Loading the files has set this flag, so it is put back to false to see whether the empty
    // name sets it.
    controller.go = false;
    Pane(2).ClearAndSetFileNameBinCtrl(wxString());
    EXPECT_FALSE(Pane(2).IsLoaded());
    EXPECT_FALSE(controller.go);
    const wxString name = wxString::FromUTF8(dir.File("other.bin"));
    Pane(1).ClearAndSetFileNameBinCtrl(name);
    EXPECT_EQ(Pane(1).GetFileName(), name);
    EXPECT_TRUE(Pane(1).IsLoaded());
    EXPECT_TRUE(controller.go);
    // Setting the name has to update the toolbar as well: a loaded pane can be closed.
    EXPECT_TRUE(Pane(1).GetToolBar()->GetToolEnabled(zdxBinaryCompareFrm::kCloseFirst));
    // The view returns to its first row without a selection, so nothing points into the rows of
    // the file shown before.
    EXPECT_EQ(View(1).GetBinCtrlTopIndex(), 0);
    EXPECT_EQ(View(1).GetSelectedRow(), -1);
}

// The stacked arrangement puts Go on each pane's toolbar; a click on it starts.
TEST_F(BinaryPane, GoToolIsAddedAndTakenOffAndStarts)
{
    int started = 0;
    // The callback holds a reference to the local counter, so it must not run after the test has
    // ended.
    Pane(2).ShowGoTool(true, [&] { ++started; });
    zdxAuiToolBar* bar = Pane(2).GetToolBar();
    wxAuiToolBarItem* go = bar->FindTool(zdxBinaryCompareFrm::kGoTool);
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->GetShortHelp(), "Start");
    EXPECT_TRUE(go->GetBitmapFor(bar).IsOk());
    ClickTool(2, zdxBinaryCompareFrm::kGoTool);
    EXPECT_EQ(started, 1);
    // The tool stays on the bar but is off; the click on it must leave the count at 1.
    Pane(2).EnableGoTool(false);
    ClickTool(2, zdxBinaryCompareFrm::kGoTool);
    EXPECT_EQ(started, 1);
    Pane(2).ShowGoTool(false);
    EXPECT_EQ(bar->FindTool(zdxBinaryCompareFrm::kGoTool), nullptr);
    // The tool belongs to the pane it was added to, so the other side's toolbar has none.
    EXPECT_EQ(Pane(1).GetToolBar()->FindTool(zdxBinaryCompareFrm::kGoTool), nullptr);
}

TEST_F(BinaryPane, ContextMenuItemsCarryTheirCommandPictures)
{
    const std::unique_ptr<wxMenu> menu = View(1).CreateContextMenu();
    const struct
    {
        int id;
        const char* text;
        int picture;
    } items[] = {
        {zdxBinaryCtrl::kMenuDelete, "Delete", 30200},
        {zdxBinaryCtrl::kMenuExploreFirst, "Explore First Folder", 30001},
        {zdxBinaryCtrl::kMenuExploreSecond, "Explore Second Folder", 30002},
        {zdxBinaryCtrl::kMenuRefresh, "Refresh", 30045},
    };
    // Four commands and two separators: Delete stands alone at the top, the two folder commands
    // are in the middle, and Refresh is last.
    ASSERT_EQ(menu->GetMenuItemCount(), 6u);
    EXPECT_TRUE(menu->FindItemByPosition(1)->IsSeparator());
    EXPECT_TRUE(menu->FindItemByPosition(4)->IsSeparator());
    for (const auto& item : items) {
        const wxMenuItem* entry = menu->FindItem(item.id);
        // Ends the test when an item is absent, as the lines below read through the pointer.
        ASSERT_NE(entry, nullptr) << item.text;
        EXPECT_EQ(entry->GetItemLabelText(), item.text);
        // A menu not yet popped up has no window to size its pictures for.
        const wxImage shown = entry->GetBitmapBundle().GetBitmap(wxSize(16, 16)).ConvertToImage();
        const wxImage wanted = zdBmpProvider::GetBmp16(item.picture, kIconNormal).ConvertToImage();
        ASSERT_TRUE(shown.IsOk()) << item.text;
        ASSERT_EQ(shown.GetSize(), wanted.GetSize());
        EXPECT_EQ(0, std::memcmp(shown.GetData(), wanted.GetData(), 16 * 16 * 3)) << item.text;
    }
}

// The folder browser gets the folder as its one argument, never through a shell.
TEST_F(BinaryPane, ExploreStartsTheOpenerWithTheFolder)
{
    CompareFiles("abc", "abd");
    std::vector<std::vector<std::string>> started;
    // Takes the place of the real program start, so no folder window opens; returning true reports
    // success.
    View(2).SetProgramStarter([&](const std::vector<std::string>& argv) {
        started.push_back(argv);
        return true;
    });
    View(2).ExploreFolder(1);
    ASSERT_EQ(started.size(), 1u);
    // Exactly two elements: the program and the folder. A path holding blanks or quotes would stay
    // one argument.
    EXPECT_EQ(started[0], (std::vector<std::string>{"xdg-open", dir.Path()}));
}

// Delete asks first; Enter and No keep the file, Yes removes it from the disk: nothing
// goes to the (sandboxed) trash.
TEST_F(BinaryPane, DeleteAsksAndEnterOrNoKeepTheFile)
{
    // A folder apart from the one with the compared files. The user folders point into it, so
    // anything put in the trash would appear there and not on the user's desktop.
    TempDir desktop;
    GlibUserFolders folders(desktop.File("home"), desktop.File("data"));
    CompareFiles("abc", "abd");
    // Enter takes the box's default button, which has to be the one that keeps the file.
    prompts.PressEnter();
    View(1).DeleteFileData(true);
    prompts.AnswerBox(zdxANSWER_NO);
    View(1).DeleteFileData(true);
    // Checked after both refusals, so neither Enter nor No may have deleted the file.
    EXPECT_TRUE(TempDir::Exists(dir.File("one.bin")));
    EXPECT_TRUE(Pane(1).IsLoaded());
    prompts.AnswerBox(zdxANSWER_YES);
    View(1).DeleteFileData(true);
    EXPECT_FALSE(TempDir::Exists(dir.File("one.bin")));
    EXPECT_FALSE(Pane(1).IsLoaded());
    // The question names the full path and is worded alike in all the boxes asked.
    for (const auto& box : prompts.boxes)
        EXPECT_EQ(box.text, "Are you sure you want to delete '" + dir.File("one.bin") + "'");
    EXPECT_TRUE(TrashedEntries(desktop.File("data/Trash")).empty());
}

// The same fixture in mode 6 instead of 5; the base constructor gets the mode, so it is in force
// before the window exists.
class SmartBinaryPane : public BinaryPane
{
protected:
    SmartBinaryPane() : BinaryPane(6) {}
};

// An inserted byte marks only itself; each side's rows hold that side's own bytes at
// the same offsets, with no filler rows, so the rows after it are one byte apart.
TEST_F(SmartBinaryPane, InsertedByteMarksOnlyItself)
{
    // The letters run through the alphabet, so neighbouring bytes differ and a comparison at equal
    // offsets would mark nearly everything after the insertion.
    std::string first(64, 'a');
    for (std::size_t i = 0; i < first.size(); ++i)
        first[i] = static_cast<char>('a' + i % 26);
    std::string second = first;
    second.insert(10, "#");
    CompareFiles(first, second);
    const wxColour match = orvThemes::wxCol(Colours().binaryMatchPair_.background);
    const wxColour differs = orvThemes::wxCol(Colours().binaryDifferencePair_.background);
    const wxImage image = Paint(2);
    EXPECT_EQ(ByteBackground(image, 2, 0, 9), match);
    EXPECT_EQ(ByteBackground(image, 2, 0, 10), differs);
    EXPECT_EQ(ByteBackground(image, 2, 0, 11), match);
    // Byte 37 of side 2 is byte 36 of side 1: equal, though one place apart.
    EXPECT_EQ(ByteBackground(image, 2, 2, 5), match);
    EXPECT_EQ(ByteBackground(Paint(1), 1, 0, 10), match);
    zdxBinaryResultWrapper& rows = *controller.host.session.rows;
    // Each side's address is its own offset, so both show the same one for a row even though their
    // bytes have shifted.
    for (std::uint64_t row : {0u, 1u, 3u})
        for (int side : {0, 1})
            EXPECT_EQ(wxString(rows.GetAddr(row, side, 16)),
                      wxString::Format("%08llx", static_cast<unsigned long long>(16 * row)));
    // Side 1 has 64 bytes and ends with row 3, so the text is null, which wxString turns into an
    // empty string.
    EXPECT_EQ(wxString(rows.GetHexString(4, 0)), wxString()) << "side 1 has four rows";
    // The 65th byte is the last letter of the first text, number 63: 63 % 26 is 11, the letter
    // 'l', 0x6C.
    EXPECT_EQ(wxString(rows.GetHexString(4, 1)), "6C ") << "side 2 its last byte on a fifth";
    EXPECT_NE(wxString(rows.GetHexString(1, 0)), wxString(rows.GetHexString(1, 1)));
    EXPECT_EQ(wxString(rows.GetFieldString(0, 1)), "==========!=====");
    EXPECT_EQ(wxString(rows.GetFieldString(0, 0)), "================");
}

} // namespace
