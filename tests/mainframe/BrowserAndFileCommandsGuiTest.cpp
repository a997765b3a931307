// The browser views, the web-browser hand-over, the "Legend & Filters" pane and the
// open and save commands of the main window, used through menu clicks and the pop-ups they
// show, on files the test writes.
#include "SessionCommandFixture.h"

#include "aui/zdAuiPaneNames.h"
#include "aui/zdAuiPaneState.h"
#include "binaryview/zdxBinaryCompareFrm.h"
#include "comparewindow/zdxBinaryCompareWindow.h"
#include "endtoend/ChosenSaveAs.h"
#include "mainframe/zdxBrowserViewCommands.h"
#include "textcompare/CTextModes.h"

namespace {

const char kPage[] = "<html><body><p>first</p></body></html>\n";
const char kOtherPage[] = "<html><body><p>second</p></body></html>\n";

class BrowserAndFileCommands : public SessionCommands
{
protected:
    void TearDown() override
    {
        SetBrowserProgramStarter({});
        SessionCommands::TearDown();
    }
    std::vector<std::string> Labels() const
    {
        std::vector<std::string> labels;
        for (const ShownItem& item : shown)
            labels.push_back(item.path + (item.enabled ? "" : " (disabled)"));
        return labels;
    }
    bool LegendShown() { return frame->DockManager().GetPane(zdAui::paneLegendFilters).IsShown(); }
};

TEST_F(BrowserAndFileCommands, BrowserViewPopUpOffersThePanesWithFilesAndTogglesTheChosenOne)
{
    zdxSessionPage& page = Open(3, {kPage, kOtherPage});
    ASSERT_TRUE(Enabled(30278));
    Command(30278);
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Toggle frame 1", "Toggle frame 2",
                                                  "Toggle frame 3 (disabled)"}));
    ASSERT_TRUE(Item("Toggle frame 2"));
    Command(Item("Toggle frame 2")->id);
    EXPECT_TRUE(page.IsBrowserView(2));
    EXPECT_EQ(CheckMark(30273), true);
    EXPECT_EQ(CheckMark(30272), false);
    Command(30273);
    EXPECT_FALSE(page.IsBrowserView(2));

    // Toggle Browser View acts on the active pane.
    page.TextController()->m_nActivePane = 1;
    Command(30144);
    EXPECT_TRUE(page.IsBrowserView(1));
    EXPECT_FALSE(page.IsBrowserView(2));
}

// The toolkit brings a popped-up menu up to date through the update handlers first:
// each pane's item shows whether that pane's browser view is on.
TEST_F(BrowserAndFileCommands, TheBrowserViewPopUpChecksThePanesShowingTheirPage)
{
    zdxSessionPage& page = Open(4, {kPage, kOtherPage, kPage});
    Command(30273);
    ASSERT_TRUE(page.IsBrowserView(2));
    wxAssertHandler_t previous = wxSetAssertHandler(
        [](const wxString&, int, const wxString&, const wxString&, const wxString& message) {
            ADD_FAILURE() << "toolkit assertion: " << message;
        });
    std::vector<std::string> items;
    SetContextMenuPopper([&items](wxWindow& window, wxMenu& menu, const wxPoint&) {
        menu.UpdateUI(&window);
        for (wxMenuItem* item : menu.GetMenuItems())
            items.push_back(item->GetItemLabelText().ToStdString() +
                            (!item->IsCheckable() ? " (plain)"
                             : item->IsChecked()  ? " (checked)"
                                                  : ""));
    });
    Command(30278);
    wxSetAssertHandler(previous);
    EXPECT_EQ(items, (std::vector<std::string>{"Toggle frame 1", "Toggle frame 2 (checked)",
                                               "Toggle frame 3"}));
}

TEST_F(BrowserAndFileCommands, InABinarySessionNothingPopsUpAndPaneTwoGoesToTheBrowser)
{
    std::vector<std::vector<std::string>> started;
    SetBrowserProgramStarter([&started](const std::vector<std::string>& argv) {
        started.push_back(argv);
        return true;
    });
    Open(5, {std::string(100, 'a'), std::string(100, 'b')});
    EXPECT_FALSE(Enabled(30278));
    Command(30278);
    EXPECT_TRUE(shown.empty());

    Command(30148);
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Open frame 1", "Open frame 2", "Open frame 3"}));
    EXPECT_TRUE(Enabled(30276));
    EXPECT_FALSE(Enabled(30277));
    Command(Item("Open frame 2")->id);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0], (std::vector<std::string>{"xdg-open", paths[1]}));
    Command(30277); // no third pane: nothing starts
    EXPECT_EQ(started.size(), 1u);
}

// The pane starts on its auto-hide bar: the first click docks it and flips it hidden,
// the next shows it docked.
TEST_F(BrowserAndFileCommands, LegendAndFiltersIsDockedAndFlippedWithItsCheckMark)
{
    wxAuiPaneInfo& pane = frame->DockManager().GetPane(zdAui::paneLegendFilters);
    ASSERT_TRUE(pane.IsOk());
    const bool shown = pane.IsShown();
    EXPECT_EQ(CheckMark(30191), shown);
    Command(30191);
    EXPECT_FALSE(zdAui::IsAutoHide(frame->DockManager().GetPane(zdAui::paneLegendFilters)));
    EXPECT_EQ(LegendShown(), !shown);
    EXPECT_EQ(CheckMark(30191), !shown);
    Command(30191);
    EXPECT_EQ(LegendShown(), shown);
    EXPECT_EQ(CheckMark(30191), shown);
}

// The toolkit's own file dialog cannot be answered from here: the binary pane's
// chooser stands in for it.
TEST_F(BrowserAndFileCommands, OpenSecondLoadsTheChosenFileAndOpenThirdNeedsAThirdPane)
{
    Open(3, {kPage, kOtherPage});
    Command(30003); // a 2-way session has no third pane: no dialog opens
    EXPECT_TRUE(prompts.boxes.empty());

    zdxSessionPage& binary = Open(6, {std::string(64, 'x'), std::string(64, 'y')});
    const std::string chosen = files.File("chosen.bin");
    TempDir::WriteFile(chosen, std::string(80, 'z'));
    int asked = 0;
    binary.BinaryFrame(2)->SetFileChooser([&](const wxString&, int side) {
        asked = side;
        return wxString::FromUTF8(chosen);
    });
    Command(30002);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(binary.BinaryFileName(2), wxString::FromUTF8(chosen));
    // Save As copies the active pane's file; nothing else is saved in a binary session.
    const std::string copy = files.File("copy.bin");
    binary.SetSaveAsChooser(std::make_unique<ChosenSaveAs>(copy));
    binary.BinarySession()->SetActiveSide(2);
    ASSERT_TRUE(Enabled(30004));
    Command(30004);
    EXPECT_EQ(TempDir::ReadFile(copy), std::string(80, 'z'));
    EXPECT_EQ(binary.BinaryFileName(2), wxString::FromUTF8(copy));
    EXPECT_FALSE(Enabled(30007));
    Command(30007);
    EXPECT_TRUE(prompts.boxes.empty());
}

} // namespace
