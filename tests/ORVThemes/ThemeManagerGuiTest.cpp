/*
 * Drives the theme manager window through synthetic toolkit events and checks the result in three
 * places: the theme library, the files in the theme folders and the pixels of a probe window. Test
 * helpers hand each event straight to a control's handler, so no event loop runs, and work that
 * the window queues has to be run by hand before its effect is checked. Choosers and message boxes
 * are scripted: a test queues an answer first and then sends the click that asks for it. The
 * fixture loads the built-in themes and opens the window, so tests start from the same state, with
 * Midnight in use.
 */
#include "ORVThemes/ThemeFile.h"
#include "ORVThemes/ThemePropertyPanel.h"
#include "ORVThemes/ThemeStartup.h"
#include "ORVThemes/wx/ThemableWindow.h"
#include "ORVThemes/wx/ToolkitConversions.h"
#include "ORVThemes/wx/manager/ManageThemeApplicationFontItem.h"
#include "ORVThemes/wx/manager/wxColorPanelWithText.h"
#include "ORVThemes/wx/manager/xeManageThemesFrameZDX.h"

#include "Config/SettingsSandbox.h"
#include "ScriptedThemeChoosers.h"
#include "ThemeTestSupport.h"
#include "files/CMemoryToDiskFileLimit.h"
#include "platform/UserFolders.h"
#include "support/ScriptedPrompts.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dcmemory.h>
#include <wx/notebook.h>
#include <wx/stattext.h>

using orvThemes::Color;
using orvThemes::Theme;
using orvThemes::ThemeLibrary;
using orvThemes::xeManageThemesFrame;
using orvThemes::xeManageThemesFrameZDX;

namespace {

// A text compare pane as far as themes go: it paints its background in the current
// theme's "Match Text" background and is re-themed through the registry.
class ComparePaneProbe : public wxWindow, public orvThemes::ThemableWindow
{
public:
    explicit ComparePaneProbe(wxWindow* parent) : wxWindow(parent, wxID_ANY), ThemableWindow(1)
    {
        // Takes the colour at once instead of waiting for a theme change. This dereferences the
        // library's current theme, so the themes must be loaded before a probe is made.
        ApplyTheme();
    }
    bool Destroy() override
    {
        // The notification has to come first, because the base class call may delete this object.
        NotifyDestroy();
        return wxWindow::Destroy();
    }
    void ApplyTheme() override
    {
        // The colour is copied, so the pane keeps its old one until ApplyTheme runs again. That is
        // how a test can tell whether the pane was really re-themed.
        background_ = orvThemes::wxCol(
            ThemeLibrary::Get().GetCurrent()->GetCompare().textMatchPair_.background);
    }
    orvThemes::ThemeProperty* GetThemeProperty() override { return &property_; }

    // The colour it paints, read from a bitmap it painted into.
    wxColour Painted() const
    {
        wxBitmap bitmap(8, 8);
        {
            // The inner block ends the DC's life, which releases the bitmap before it is converted
            // to an image.
            wxMemoryDC dc(bitmap);
            dc.SetBackground(wxBrush(background_));
            dc.Clear();
        }
        const wxImage image = bitmap.ConvertToImage();
        return wxColour(image.GetRed(4, 4), image.GetGreen(4, 4), image.GetBlue(4, 4));
    }

private:
    wxColour background_;
    orvThemes::ThemePropertyPanel property_;
};

// ProcessEvent does not look at whether the control is enabled, so a click sent here reaches the
// handler of a disabled button too. The ASSERT ends only this helper; the calling test goes on
// after the recorded failure.
void ClickControl(wxWindow* control)
{
    ASSERT_NE(nullptr, control);
    wxCommandEvent event(wxEVT_BUTTON, control->GetId());
    event.SetEventObject(control);
    control->GetEventHandler()->ProcessEvent(event);
}

// A release of the left button over a cell, as the toolkit delivers it.
void ClickCell(wxWindow* cell)
{
    ASSERT_NE(nullptr, cell);
    // Mouse events do not travel up to parent windows as command events do, so the event has to go
    // to the cell itself.
    wxMouseEvent event(wxEVT_LEFT_UP);
    event.SetEventObject(cell);
    cell->GetEventHandler()->ProcessEvent(event);
}

// SetSelection changes the control but sends no event, so the event is built by hand with the
// index, text and client object of the entry. The search is case-sensitive, and an entry that is
// not found records a failure and leaves the selection alone.
void Choose(wxChoice* choice, const wxString& entry)
{
    const int index = choice->FindString(entry, true);
    ASSERT_NE(wxNOT_FOUND, index) << entry;
    choice->SetSelection(index);
    wxCommandEvent event(wxEVT_CHOICE, choice->GetId());
    event.SetInt(index);
    event.SetString(entry);
    event.SetClientObject(choice->GetClientObject(index));
    event.SetEventObject(choice);
    choice->GetEventHandler()->ProcessEvent(event);
}

// Runs what was queued (THEME_CHANGED among it).
void RunQueued()
{
    // Handles the events pending at this moment without entering the main loop. Needed after a
    // cell click, before looking at what the pane paints.
    wxTheApp->ProcessPendingEvents();
}

// The rows of a list, in order.
std::vector<wxWindow*> Rows(wxWindow* scroller)
{
    const auto& children = scroller->GetChildren();
    // A copy of the child pointers, which does not follow later changes to the list. Take it again
    // after a category, style or theme change.
    return std::vector<wxWindow*>(children.begin(), children.end());
}

wxString LabelOf(wxWindow* row)
{
    // The cast is unchecked: the first child of a row must be its label, a wxStaticText.
    return static_cast<wxStaticText*>(row->GetChildren()[0])->GetLabel();
}

// A missing row is a recorded failure and a null result, since a function that returns a value
// cannot use ASSERT. Cell passes the null on and ClickCell stops at it, so a wrong label does not
// crash the test.
wxWindow* RowLabelled(wxWindow* scroller, const wxString& label)
{
    for (wxWindow* row : Rows(scroller))
        if (LabelOf(row) == label)
            return row;
    ADD_FAILURE() << "no row " << label;
    return nullptr;
}

// The row's n-th cell after its label.
wxWindow* Cell(wxWindow* row, size_t n)
{
    // Child 0 is the label, so Cell(row, 0) is child 1 and Cell(row, 1) is child 2. The caller
    // must know how many cells the row has.
    return row ? row->GetChildren()[n + 1] : nullptr;
}

// Owns the main frame and the manager window, while the probe pane belongs to the main frame. A
// test that replaces the manager window must store the new one in frame, because the destructor
// deletes only that one.
class ThemeManagerWindow : public ::testing::Test
{
protected:
    // The order matters: the themes are loaded before the pane reads the current one, and the host
    // exists before the windows that are its children.
    ThemeManagerWindow()
    {
        library.Library().LoadDefaultThemes(ThemeLibrary::MIDNIGHT);
        for (const wxString& folder : {orvThemes::ThemeStartup::GetDefaultThemeDir(),
                                       orvThemes::ThemeStartup::GetCustomThemeDir()})
            zdPlatform::CreatePrivateFolders(std::string(folder.fn_str()));
        // A static member, so the style picked by one test would carry over to the next. With 0
        // the compare page opens on its text style.
        xeManageThemesFrameZDX::lastStyle = 0;
        host = new wxFrame(nullptr, wxID_ANY, "main");
        pane = new ComparePaneProbe(host);
        frame = Open();
    }
    // The manager window is a child of host and would be destroyed along with it, so it must go
    // first or it would be deleted twice. The pane goes with host. Both happen before the library
    // and the sandbox are torn down, as members outlive the destructor's body.
    ~ThemeManagerWindow() override
    {
        delete frame;
        delete host;
    }

    xeManageThemesFrameZDX* Open()
    {
        auto* made = new xeManageThemesFrameZDX();
        made->Create(host, 0, 10000, "Manage Themes", wxDefaultPosition, wxSize(400, 300),
                     wxCAPTION | wxCLOSE_BOX | wxRESIZE_BORDER | wxFRAME_FLOAT_ON_PARENT);
        made->Show();
        made->RestorePosition();
        return made;
    }

    // Looked up through frame on each call, so it also works after a test has replaced the window.
    wxChoice* ThemeChoice()
    {
        return static_cast<wxChoice*>(frame->FindWindow(xeManageThemesFrame::ID_THEME_CHOICE));
    }
    wxWindow* Button(int id) { return frame->FindWindow(id); }
    // Gives the scrolled window, not the rows; pass it to Rows or RowLabelled to get at them.
    wxWindow* AppRows() { return frame->FindWindow(xeManageThemesFrame::ID_SCROLLER); }
    // The working copy that the window edits, as opposed to theme_, the saved one. The name must
    // exist and the window must be open, as both pointers are followed unchecked.
    Theme& Edited(const std::string& name) { return *(*Find(name))->editedTheme_; }
    // An exact, case-sensitive search that gives end() for an unknown name, which must not be
    // dereferenced.
    ThemeLibrary::iterator Find(const std::string& name)
    {
        for (auto entry = library.Library().begin(); entry != library.Library().end(); ++entry)
            if ((*entry)->name_ == name)
                return entry;
        return library.Library().end();
    }
    // Only builds the path of the override file; the file need not exist, so tests can also use it
    // to check that nothing was written.
    std::string DefaultFile(const std::string& name)
    {
        return std::string(
            orvThemes::ThemeFile::PathInFolder(orvThemes::ThemeStartup::GetDefaultThemeDir(), name)
                .fn_str());
    }
    std::string CustomFile(const std::string& name)
    {
        return std::string(
            orvThemes::ThemeFile::PathInFolder(orvThemes::ThemeStartup::GetCustomThemeDir(), name)
                .fn_str());
    }
    // A file that does not load is a recorded failure, and the caller then gets the theme in
    // whatever state the load left it.
    Theme ReadFile(const std::string& path)
    {
        Theme theme;
        EXPECT_TRUE(theme.Load(orvThemes::ThemeFile::LoadDefFromFile(wxString::FromUTF8(path))))
            << path;
        return theme;
    }

    // Members are built from top to bottom and destroyed in reverse, so the sandbox is in place
    // before the library and the scripts, and outlasts them.
    SettingsSandbox sandbox;
    themeTest::LibraryScope library;
    ScriptedPrompts prompts;
    // Holds one queue for each kind of chooser: colours, fonts, files and new themes. A
    // std::nullopt entry plays a cancelled chooser.
    ScriptedThemeChoosers choosers;
    wxFrame* host = nullptr;
    ComparePaneProbe* pane = nullptr;
    xeManageThemesFrameZDX* frame = nullptr;
};

// The toolkit's form of Color(10, 20, 30), which the tests expect in the theme. It has to differ
// from Ore's own Match Text background, or an edit would not show.
const wxColour kChosen(10, 20, 30);

TEST_F(ThemeManagerWindow, PreviewEditSaveAndRevertOfABuiltInTheme)
{
    EXPECT_EQ("Midnight", ThemeChoice()->GetStringSelection());
    EXPECT_FALSE(Button(xeManageThemesFrame::ID_SAVE)->IsEnabled());
    EXPECT_FALSE(Button(xeManageThemesFrame::ID_DELETE)->IsEnabled());

    // Choosing a theme previews it on the compare pane.
    Choose(ThemeChoice(), "Ore");
    // A copy taken before the edit, so it still holds the shipped colour when the revert is
    // checked further down.
    const Color oreMatch = Edited("Ore").GetCompare().textMatchPair_.background;
    EXPECT_EQ(orvThemes::wxCol(oreMatch), pane->Painted());
    // Nothing has been edited yet. Choosing a theme other than the one in use is enough to enable
    // Save, as saving also switches the theme in use.
    EXPECT_TRUE(Button(xeManageThemesFrame::ID_SAVE)->IsEnabled());

    // The compare page edits the compare section; the pane repaints with it.
    wxWindow* match = RowLabelled(frame->GetCompareScroller(), "Match Text");
    choosers.colours.push_back(kChosen);
    // Cell 1 of this row is the background. The row pointer is used again after the edit, so a
    // colour change must update the cell in place and not refill the list.
    ClickCell(Cell(match, 1));
    // The window is disabled while the chooser is open, as for a modal dialog, and must be enabled
    // again afterwards.
    EXPECT_TRUE(choosers.ownerWasDisabled);
    EXPECT_TRUE(frame->IsEnabled());
    EXPECT_EQ(orvThemes::wxCol(oreMatch), choosers.initialColours.back());
    RunQueued();
    EXPECT_EQ(Color(10, 20, 30), Edited("Ore").GetCompare().textMatchPair_.background);
    EXPECT_EQ(kChosen, pane->Painted());
    EXPECT_EQ(kChosen, Cell(match, 1)->GetBackgroundColour());

    // Save writes the override file of the built-in theme and makes it the theme in use.
    ClickControl(Button(xeManageThemesFrame::ID_SAVE));
    // An empty list means that the save had no error to report and asked no question.
    EXPECT_TRUE(prompts.boxes.empty());
    EXPECT_EQ(Color(10, 20, 30),
              ReadFile(DefaultFile("Ore")).GetCompare().textMatchPair_.background);
    EXPECT_EQ(wxString("Ore"), sandbox.Settings().m_selectedTheme);
    EXPECT_FALSE(Button(xeManageThemesFrame::ID_SAVE)->IsEnabled());
    ASSERT_TRUE(Button(xeManageThemesFrame::ID_REVERT)->IsEnabled());

    // Revert to default brings back the shipped theme; Save writes it.
    ClickControl(Button(xeManageThemesFrame::ID_REVERT));
    // The edited copy equals the shipped theme again, so there is nothing left to revert, although
    // the override file still holds the old edit.
    EXPECT_FALSE(Button(xeManageThemesFrame::ID_REVERT)->IsEnabled());
    EXPECT_EQ(orvThemes::wxCol(oreMatch), pane->Painted());
    ClickControl(Button(xeManageThemesFrame::ID_SAVE));
    EXPECT_TRUE(
        themeTest::AllSectionsEqual(*(*Find("Ore"))->defaultTheme_, ReadFile(DefaultFile("Ore"))));

    // Preview off: the application shows the theme in use, whatever is selected.
    Choose(ThemeChoice(), "Slate");
    // The save above made Ore the theme in use. With preview off the pane therefore goes back to
    // Ore's colour, even though Slate is selected.
    ClickControl(Button(xeManageThemesFrame::ID_PREVIEW));
    EXPECT_EQ(orvThemes::wxCol(oreMatch), pane->Painted());
}

TEST_F(ThemeManagerWindow, ItemEditorsRoundTripTheirValues)
{
    // Refers to the edited copy itself, so the checks below see each edit without looking the
    // theme up again.
    Theme& midnight = Edited("Midnight");
    auto& layout = midnight.GetWindowLayout();
    const auto rows = Rows(AppRows());
    ASSERT_EQ(13u, rows.size());
    // Rows alternate between white and light grey; the third is checked to show that the pattern
    // repeats.
    EXPECT_EQ(wxColour(255, 255, 255), rows[0]->GetBackgroundColour());
    EXPECT_EQ(wxColour(242, 242, 242), rows[1]->GetBackgroundColour());
    EXPECT_EQ(wxColour(255, 255, 255), rows[2]->GetBackgroundColour());

    // A colour: one cell and an empty placeholder that does not react.
    wxWindow* background = RowLabelled(AppRows(), "Dockable Pane Background");
    // One colour is queued for two clicks, because the click on the placeholder must not open a
    // chooser.
    choosers.colours.push_back(wxColour(1, 2, 3));
    ClickCell(Cell(background, 0));
    ClickCell(Cell(background, 1));
    EXPECT_EQ(Color(1, 2, 3), layout.dockableWindowBackground_.GetColor());
    EXPECT_GE(Cell(background, 1)->GetMinSize().x, orvThemes::wxPanelWithText::width);

    // A gradient: start, then finish.
    wxWindow* caption = RowLabelled(AppRows(), "Dockable Pane Caption Background");
    // Answers are used in the order they were queued: the click on cell 0 gets (4, 5, 6) and the
    // click on cell 1 gets (7, 8, 9).
    choosers.colours.push_back(wxColour(4, 5, 6));
    choosers.colours.push_back(wxColour(7, 8, 9));
    ClickCell(Cell(caption, 0));
    ClickCell(Cell(caption, 1));
    EXPECT_EQ(Color(4, 5, 6), layout.dockableWindowCaptionBackgroundGradient_.GetGradient().Start);
    EXPECT_EQ(Color(7, 8, 9), layout.dockableWindowCaptionBackgroundGradient_.GetGradient().Finish);

    // A cancelled chooser changes nothing.
    choosers.colours.push_back(std::nullopt);
    ClickCell(Cell(caption, 0));
    EXPECT_EQ(Color(4, 5, 6), layout.dockableWindowCaptionBackgroundGradient_.GetGradient().Start);
    // The cancelled path must enable the window again as well, or it would stay dead to input.
    EXPECT_TRUE(frame->IsEnabled());

    // A font: chosen, then back to the default font.
    auto* font = dynamic_cast<orvThemes::ManageThemeApplicationFontItem*>(
        RowLabelled(AppRows(), "Dockable Window Font"));
    // GetFontText belongs to the font row's own type, so a row of another type has to end the test
    // here.
    ASSERT_NE(nullptr, font);
    choosers.fonts.push_back(wxFont(wxFontInfo(12).FaceName("DejaVu Sans").Bold()));
    // In a font row, cell 1 opens the font chooser and cell 2 goes back to the default font
    // without asking.
    ClickCell(Cell(font, 1));
    EXPECT_EQ("DejaVu Sans", layout.dockableWindowFont_.face);
    EXPECT_EQ(12, layout.dockableWindowFont_.size);
    EXPECT_TRUE(layout.dockableWindowFont_.bold);
    EXPECT_EQ(wxString("(DejaVu Sans, 12pt)"), font->GetFontText());
    ClickCell(Cell(font, 2));
    // A theme font that is not set tests as false; that is how the default font is stored.
    EXPECT_FALSE(layout.dockableWindowFont_);
    EXPECT_EQ(wxString("(Default Font)"), font->GetFontText());

    // A colour pair, on the "Controls" category: "Fg" then "Bg".
    Choose(static_cast<wxChoice*>(frame->FindWindow(xeManageThemesFrame::ID_CATEGORY_CHOICE)),
           "Controls");
    // Looked up only after the category change, which fills the list with other rows.
    wxWindow* highlighted = RowLabelled(AppRows(), "Highlighted List/Tree Control Item");
    choosers.colours.push_back(wxColour(11, 12, 13));
    choosers.colours.push_back(wxColour(14, 15, 16));
    ClickCell(Cell(highlighted, 0));
    ClickCell(Cell(highlighted, 1));
    // The row is listed under "Controls", but its colours are stored in the theme's editor
    // section.
    EXPECT_EQ(Color(11, 12, 13), midnight.GetEditor().highlightedControlItem_.foreground);
    EXPECT_EQ(Color(14, 15, 16), midnight.GetEditor().highlightedControlItem_.background);

    RunQueued();
    // Six answers were queued, the cancelled one included, and six clicks should have used them.
    // One left over would mean that a cell did not ask.
    EXPECT_TRUE(choosers.colours.empty());
    EXPECT_TRUE(Button(xeManageThemesFrame::ID_SAVE)->IsEnabled());
}

TEST_F(ThemeManagerWindow, NewImportExportAndDeleteOfCustomThemes)
{
    // New theme based on an existing one: written to the custom folder at once.
    choosers.newThemes.push_back(ScriptedThemeChoosers::NewTheme{"Dusk", &Edited("Slate")});
    // Sent to the frame as a menu command, so no popup menu has to be opened.
    wxCommandEvent addNew(wxEVT_MENU, xeManageThemesFrame::ID_ADD_NEW_THEME);
    frame->ProcessWindowEvent(addNew);
    EXPECT_EQ("Dusk", ThemeChoice()->GetStringSelection());
    // Slate has no unsaved edits here, so its saved copy can stand for the basis that was passed
    // in.
    EXPECT_TRUE(
        themeTest::AllSectionsEqual(*(*Find("Slate"))->theme_, ReadFile(CustomFile("Dusk"))));
    EXPECT_TRUE(Button(xeManageThemesFrame::ID_DELETE)->IsEnabled());
    // A custom theme has no shipped copy to go back to.
    EXPECT_FALSE(Button(xeManageThemesFrame::ID_REVERT)->IsEnabled());

    // Export writes the selected theme with its unsaved edit.
    Edited("Dusk").GetCompare().folderNewer_ = Color(9, 9, 9);
    const std::string exported = sandbox.Root().File("exported.xe-theme");
    choosers.files.push_back(wxString::FromUTF8(exported));
    ClickControl(Button(xeManageThemesFrame::ID_EXPORT));
    EXPECT_EQ(wxString("Export Theme"), choosers.fileMessages.back());
    EXPECT_EQ(Color(9, 9, 9), ReadFile(exported).GetCompare().folderNewer_);

    // Import of a theme file: named after it, copied into the custom folder.
    const std::string imported = sandbox.Root().File("Harbour Fog.xe-theme");
    // The same bytes under another name, so the imported theme can be recognised by its (9, 9, 9).
    TempDir::WriteFile(imported, TempDir::ReadFile(exported));
    choosers.files.push_back(wxString::FromUTF8(imported));
    wxCommandEvent addExisting(wxEVT_MENU, xeManageThemesFrame::ID_ADD_EXISTING_THEME);
    frame->ProcessWindowEvent(addExisting);
    EXPECT_EQ(wxString("Import Theme"), choosers.fileMessages.back());
    EXPECT_EQ("Harbour Fog", ThemeChoice()->GetStringSelection());
    EXPECT_EQ(Color(9, 9, 9), ReadFile(CustomFile("Harbour Fog")).GetCompare().folderNewer_);

    // Importing it again is refused with the duplicate-name message.
    choosers.files.push_back(wxString::FromUTF8(imported));
    prompts.AnswerBox(zdxANSWER_OK);
    frame->ProcessWindowEvent(addExisting);
    EXPECT_EQ(wxString("A theme with this name already exists."), prompts.boxes.back().text);
    EXPECT_EQ(library.Library().size(), ThemeChoice()->GetCount());
    // Nine built-in themes plus Dusk and Harbour Fog; the refused import adds no entry.
    EXPECT_EQ(11u, ThemeChoice()->GetCount());

    // Delete asks, then removes the theme and its file.
    Choose(ThemeChoice(), "Dusk");
    prompts.AnswerBox(zdxANSWER_YES);
    ClickControl(Button(xeManageThemesFrame::ID_DELETE));
    EXPECT_EQ(wxString("Do you wish to delete 'Dusk'?\n\nThis action is permanent."),
              prompts.boxes.back().text);
    EXPECT_EQ(wxNOT_FOUND, ThemeChoice()->FindString("Dusk", true));
    EXPECT_FALSE(TempDir::Exists(CustomFile("Dusk")));
    EXPECT_TRUE(TempDir::Exists(CustomFile("Harbour Fog")));

    // Built-in themes cannot be deleted.
    Choose(ThemeChoice(), "Ore");
    EXPECT_FALSE(Button(xeManageThemesFrame::ID_DELETE)->IsEnabled());
    const size_t asked = prompts.boxes.size();
    // The button is disabled, but the event still reaches its handler, which must itself refuse
    // without asking.
    ClickControl(Button(xeManageThemesFrame::ID_DELETE));
    EXPECT_EQ(asked, prompts.boxes.size());
    EXPECT_NE(wxNOT_FOUND, ThemeChoice()->FindString("Ore", true));
}

TEST_F(ThemeManagerWindow, AFailedSaveIsReportedAndTheEditStays)
{
    Choose(ThemeChoice(), "Ore");
    choosers.colours.push_back(kChosen);
    ClickCell(Cell(RowLabelled(frame->GetCompareScroller(), "Match Text"), 1));
    RunQueued();
    // Queued for the error message that the failed save shows.
    prompts.AnswerBox(zdxANSWER_OK);

    // A full disk, simulated with a file-size limit.
    {
        // Holds only inside this block: a write that takes a file past 16 bytes fails, and a theme
        // is longer than that. The checks below run without the limit.
        const FileSizeLimit limit(16);
        ClickControl(Button(xeManageThemesFrame::ID_SAVE));
    }

    ASSERT_EQ(1u, prompts.boxes.size());
    EXPECT_TRUE(prompts.boxes[0].text.Contains("could not be written")) << prompts.boxes[0].text;
    // A failed write must not leave a cut-off file behind, which the next start would try to read.
    EXPECT_FALSE(TempDir::Exists(DefaultFile("Ore")));
    EXPECT_TRUE(Button(xeManageThemesFrame::ID_SAVE)->IsEnabled());
    EXPECT_EQ(Color(10, 20, 30), Edited("Ore").GetCompare().textMatchPair_.background);
    // The saved copy is replaced only after the file has been written, so it still has the old
    // colour while the edited copy keeps the new one.
    EXPECT_NE(Color(10, 20, 30), (*Find("Ore"))->theme_->GetCompare().textMatchPair_.background);
    EXPECT_TRUE(sandbox.Settings().m_selectedTheme.empty());
    EXPECT_EQ(kChosen, pane->Painted());
}

TEST_F(ThemeManagerWindow, ClosingWithEditsAsksAndRestoresTheThemeInUse)
{
    // Taken while Midnight is shown, for comparison after the close.
    const wxColour midnightMatch = pane->Painted();
    Choose(ThemeChoice(), "Ore");
    choosers.colours.push_back(kChosen);
    ClickCell(Cell(RowLabelled(frame->GetCompareScroller(), "Match Text"), 1));
    RunQueued();

    prompts.AnswerBox(zdxANSWER_NO);
    // Answering No to the discard question vetoes the close, so Close returns false and the
    // preview stays.
    EXPECT_FALSE(frame->Close());
    EXPECT_TRUE(frame->IsShown());
    EXPECT_EQ(kChosen, pane->Painted());

    prompts.AnswerBox(zdxANSWER_YES);
    EXPECT_TRUE(frame->Close());
    // Closing hides the window but does not free it: its lists are read below and the fixture
    // deletes it later.
    EXPECT_FALSE(frame->IsShown());
    EXPECT_EQ(midnightMatch, pane->Painted());
    EXPECT_TRUE(Rows(frame->GetCompareScroller()).empty());
    EXPECT_TRUE(Rows(AppRows()).empty());
    EXPECT_EQ(Find("Midnight"), library.Library().GetCurrentIterator());
}

TEST_F(ThemeManagerWindow, AnotherThemeKeepsTheCompareListsScrollPositionAndAnotherStyleDoesNot)
{
    auto* scroller = frame->GetCompareScroller();
    frame->GetNotebook()->SetSelection(1);
    scroller->Scroll(0, 20);
    // Scroll may stop short of 20 when the list is not long enough, so the position reached is
    // read back. It must be above 0, or keeping it would prove nothing.
    const int kept = scroller->GetViewStart().y;
    ASSERT_GT(kept, 0);
    Choose(ThemeChoice(), "Charcoal");
    EXPECT_EQ(kept, scroller->GetViewStart().y);
    Choose(frame->GetStyleChoice(), "Binary Compare");
    EXPECT_EQ(0, scroller->GetViewStart().y);
    EXPECT_EQ(5u, Rows(scroller).size());
}

TEST_F(ThemeManagerWindow, TheComparePageKeepsTheStyleUsedLast)
{
    auto rows = Rows(frame->GetCompareScroller());
    ASSERT_EQ(16u, rows.size());
    EXPECT_EQ(wxString("Compare Font"), LabelOf(rows[0]));
    EXPECT_FALSE(frame->FindWindow(xeManageThemesFrame::ID_ACTIVE_LINE)->IsShown());
    EXPECT_EQ(2u, frame->GetNotebook()->GetPageCount());

    Choose(frame->GetStyleChoice(), "Folder Compare");
    EXPECT_EQ(9u, Rows(frame->GetCompareScroller()).size());
    EXPECT_TRUE(frame->Close());
    // A closed window still exists, so it is deleted before frame is pointed at the new one.
    delete frame;
    frame = Open();
    // The new window did not see the earlier choice; the style comes from the static lastStyle.
    EXPECT_EQ(wxString("Folder Compare"), frame->GetStyleChoice()->GetStringSelection());
    rows = Rows(frame->GetCompareScroller());
    ASSERT_EQ(9u, rows.size());
    EXPECT_EQ(wxString("Difference Text"), LabelOf(rows[0]));
    EXPECT_EQ(wxColour(255, 255, 255), rows[0]->GetBackgroundColour());
}

TEST_F(ThemeManagerWindow, RefillingTheSameCategoryKeepsItsScrollPosition)
{
    auto* categories =
        static_cast<wxChoice*>(frame->FindWindow(xeManageThemesFrame::ID_CATEGORY_CHOICE));
    auto* scroller = static_cast<wxScrolledWindow*>(AppRows());
    Choose(categories, "Controls");
    ASSERT_EQ(18u, Rows(scroller).size());
    scroller->Scroll(0, 20);
    const int kept = scroller->GetViewStart().y;
    ASSERT_GT(kept, 0);

    // Another theme: same category, same place.
    Choose(ThemeChoice(), "Sterling");
    EXPECT_EQ(kept, scroller->GetViewStart().y);
    // The stripes start again with white when the list is refilled.
    EXPECT_EQ(wxColour(255, 255, 255), Rows(scroller)[0]->GetBackgroundColour());

    // Another category starts at the top.
    Choose(categories, "Tabs");
    EXPECT_EQ(0, scroller->GetViewStart().y);
    EXPECT_EQ(14u, Rows(scroller).size());
}

// The text editor's category is not offered in this program: nothing is selected and
// the dockable panes are listed.
TEST_F(ThemeManagerWindow, AnUnofferedCategoryShowsTheFirstOne)
{
    // The starting category is an argument of Create, so the fixture's window has to be replaced
    // by one made here.
    delete frame;
    auto* made = new xeManageThemesFrameZDX();
    made->Create(host, xeManageThemesFrame::CATEGORY_TEXT_EDITOR, 10000, "Manage Themes",
                 wxDefaultPosition, wxSize(400, 300), wxCAPTION | wxCLOSE_BOX);
    frame = made;
    auto* categories =
        static_cast<wxChoice*>(frame->FindWindow(xeManageThemesFrame::ID_CATEGORY_CHOICE));
    EXPECT_EQ(4u, categories->GetCount());
    // The choice stays blank while the window itself falls back to category 0, so the two are
    // checked separately.
    EXPECT_EQ(wxNOT_FOUND, categories->GetSelection());
    EXPECT_EQ(0, frame->GetCurrentCategory());
    ASSERT_EQ(13u, Rows(AppRows()).size());
    EXPECT_EQ(wxString("Dockable Window Font"), LabelOf(Rows(AppRows())[0]));
}

TEST_F(ThemeManagerWindow, AddingAndDeletingRebuildTheThemeMenu)
{
    int rebuilt = 0;
    // The callback refers to a local variable that is gone before the fixture deletes the window,
    // so it must not be called during that teardown.
    frame->SetThemeMenuRebuild([&] { ++rebuilt; });
    choosers.newThemes.push_back(ScriptedThemeChoosers::NewTheme{"Dawn", &Edited("Ore")});
    wxCommandEvent addNew(wxEVT_MENU, xeManageThemesFrame::ID_ADD_NEW_THEME);
    frame->ProcessWindowEvent(addNew);
    EXPECT_EQ(1, rebuilt);
    prompts.AnswerBox(zdxANSWER_YES);
    // Adding left Dawn selected, so this deletes Dawn.
    ClickControl(Button(xeManageThemesFrame::ID_DELETE));
    EXPECT_EQ(2, rebuilt);

    // A cancelled dialog adds nothing.
    choosers.newThemes.push_back(std::nullopt);
    frame->ProcessWindowEvent(addNew);
    EXPECT_EQ(2, rebuilt);
    EXPECT_EQ(library.Library().size(), ThemeChoice()->GetCount());
}

} // namespace
