/*
 * Drives the new-theme dialog, the colour rows and the bitmap loader of the theme manager through
 * real wxWidgets controls. The dialog tests share a fixture that fills a theme library, creates
 * the dialog and feeds it text events; modal runs type a name, press OK and then look at the
 * return code and the last message box. The colour row test scripts the chooser's answers, sends
 * mouse events to a child of the row and pumps the pending events before it counts changes. The
 * remaining tests call static functions and compare colours and image sizes.
 */
#include "ORVThemes/ThemeManagerModel.h"
#include "ORVThemes/wx/manager/ManageThemeApplicationColorItem.h"
#include "ORVThemes/wx/manager/ThemeChangedEvent.h"
#include "ORVThemes/wx/manager/ThemeManagerBitmaps.h"
#include "ORVThemes/wx/manager/dlgNewTheme.h"
#include "ORVThemes/wx/manager/wxPanelWithText.h"

#include "ScriptedThemeChoosers.h"
#include "ThemeTestSupport.h"
#include "dialogs/ModalDriver.h"
#include "support/ScriptedPrompts.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/textctrl.h>

using orvThemes::dlgNewTheme;
using orvThemes::ThemeLibrary;
using orvThemes::ThemeManagerModel;

namespace {

// The dialog is created once per test and reused for several modal runs, so a name or selection
// left by one run is still there in the next. The library is declared before the dialog and
// therefore outlives it.
class NewThemeDialog : public ::testing::Test
{
protected:
    NewThemeDialog()
    {
        library.Library().LoadDefaultThemes(ThemeLibrary::MIDNIGHT);
        // GetSelectedExistingTheme is expected to return the edited copy, not theme_, so each item
        // needs one before the dialog is used.
        for (auto& item : library.Library())
            item->editedTheme_ = std::make_unique<orvThemes::Theme>(*item->theme_);
        dialog.Create(nullptr, 10000, "New Theme", wxDefaultPosition, wxSize(400, 300),
                      wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);
    }

    wxTextCtrl* Name() { return static_cast<wxTextCtrl*>(dialog.FindWindow(dlgNewTheme::ID_NAME)); }
    wxChoice* Themes() { return static_cast<wxChoice*>(dialog.FindWindow(dlgNewTheme::ID_THEME)); }
    wxWindow* Ok() { return dialog.FindWindow(wxID_OK); }
    // ChangeValue sets the text without sending wxEVT_TEXT, so SendText must follow or the
    // dialog's handler would not learn of the new name.
    void Type(const wxString& name) { Name()->ChangeValue(name), SendText(); }
    void SendText()
    {
        // Carries the id, string and source object of a real text event, so a handler bound by id
        // or reading the event finds what it expects.
        wxCommandEvent event(wxEVT_TEXT, dlgNewTheme::ID_NAME);
        event.SetString(Name()->GetValue());
        event.SetEventObject(Name());
        Name()->GetEventHandler()->ProcessEvent(event);
    }

    themeTest::LibraryScope library;
    ScriptedPrompts prompts;
    dlgNewTheme dialog;
};

TEST_F(NewThemeDialog, ListsTheThemesAndEnablesOkOnceANameIsTyped)
{
    ASSERT_EQ(library.Library().size(), Themes()->GetCount());
    unsigned index = 0;
    for (const auto& item : library.Library())
        EXPECT_EQ(wxString::FromUTF8(item->name_), Themes()->GetString(index++));
    EXPECT_FALSE(Ok()->IsEnabled());
    // With a theme selected beforehand, the name alone decides the state of OK in the steps that
    // follow.
    Themes()->SetSelection(2);
    Type("Dusk");
    EXPECT_TRUE(Ok()->IsEnabled());
    Type("");
    EXPECT_FALSE(Ok()->IsEnabled());
}

// Names in use and names that cannot name a file keep the dialog open.
TEST_F(NewThemeDialog, RefusesNamesInUseAndUnsafeNames)
{
    Themes()->SetSelection(1);
    // "Midnight" is taken because the fixture loaded the default themes. The other names cover
    // both separators, a leading dot, two dots in a row, a control character and a length of 256.
    const std::pair<wxString, const char*> refused[] = {
        {"Midnight", ThemeManagerModel::DUPLICATE_NAME_MESSAGE},
        {"a/b", ThemeManagerModel::INVALID_NAME_MESSAGE},
        {"..\\up", ThemeManagerModel::INVALID_NAME_MESSAGE},
        {".dot", ThemeManagerModel::INVALID_NAME_MESSAGE},
        {"x..y", ThemeManagerModel::INVALID_NAME_MESSAGE},
        {"new\tline", ThemeManagerModel::INVALID_NAME_MESSAGE},
        {wxString(256, 'n'), ThemeManagerModel::INVALID_NAME_MESSAGE},
    };
    for (const auto& [name, message] : refused) {
        // A refusal shows one message box, so each pass queues one answer before the dialog runs.
        prompts.AnswerBox(zdxANSWER_OK);
        const int result = RunModal(dialog, [&] {
            Type(name);
            Click(dialog, wxID_OK);
            // A refused name leaves the dialog modal, and without this the run would not end. Had
            // OK accepted the name, the dialog would already be closed with wxID_OK and the check
            // on result would fail.
            if (dialog.IsModal())
                dialog.EndModal(wxID_CANCEL);
        });
        EXPECT_EQ(wxID_CANCEL, result) << name;
        EXPECT_EQ(wxString(message), prompts.boxes.back().text) << name;
    }

    // Another letter case is another name.
    const int result = RunModal(dialog, [&] {
        Type("midnight");
        Click(dialog, wxID_OK);
    });
    EXPECT_EQ(wxID_OK, result);
    EXPECT_EQ("midnight", dialog.GetThemeName());
    // Selection 1, set at the start and kept through the refused runs, is the second library
    // entry, hence one step past begin().
    EXPECT_EQ((*std::next(library.Library().begin()))->editedTheme_.get(),
              dialog.GetSelectedExistingTheme());
}

// The two colours differ by one step of blue and sit on either side of the switch: (128, 128, 128)
// still counts as dark and (128, 128, 129) as light.
TEST(ThemeItemCells, TextIsWhiteOnDarkAndBlackOnLightCells)
{
    EXPECT_EQ(*wxWHITE, orvThemes::wxPanelWithText::TextColourOn(wxColour(128, 128, 128)));
    EXPECT_EQ(*wxBLACK, orvThemes::wxPanelWithText::TextColourOn(wxColour(128, 128, 129)));
}

// Each confirmed edit queues exactly one THEME_CHANGED; a cancelled one none.
TEST(ThemeItemCells, AnEditQueuesOneThemeChanged)
{
    themeTest::LibraryScope library;
    ScriptedThemeChoosers choosers;
    auto* owner = new wxFrame(nullptr, wxID_ANY, "owner");
    int changes = 0;
    owner->Bind(orvThemes::THEME_CHANGED, [&](wxCommandEvent&) { ++changes; });
    orvThemes::ColorBgFg pair(orvThemes::Color(1, 1, 1), orvThemes::Color(2, 2, 2));
    // The flag is static and so shared by all rows; setting it here keeps the row independent of
    // rows built earlier.
    orvThemes::ManageThemeApplicationItem::alternator = false;
    auto* row = new orvThemes::ManageThemeApplicationColorItem(owner, owner, "Pair", pair);

    // One answer per click: the first confirms a colour, the empty one stands for a cancelled
    // chooser.
    choosers.colours.push_back(wxColour(200, 100, 50));
    choosers.colours.push_back(std::nullopt);
    for (int click = 0; click < 2; ++click) {
        wxMouseEvent up(wxEVT_LEFT_UP);
        row->GetChildren()[1]->GetEventHandler()->ProcessEvent(up);
    }
    // Still zero after both clicks, because the event is queued rather than handled at once. A
    // direct call would already have counted 1 here.
    EXPECT_EQ(0, changes);
    wxTheApp->ProcessPendingEvents();
    EXPECT_EQ(1, changes);
    EXPECT_EQ(orvThemes::Color(200, 100, 50), pair.foreground);
    // The clicked child edits the foreground; the other half of the pair keeps the value it was
    // built with.
    EXPECT_EQ(orvThemes::Color(1, 1, 1), pair.background);
    // Deleting the frame also deletes the row, its child window, while pair and changes, which
    // they refer to, still exist.
    delete owner;
}

TEST(ThemeManagerBitmaps, FiveImagesOfSixteenPointsInBothResolutions)
{
    for (const char* name :
         {"images/theme-add-16.png", "images/theme-delete-16.png", "images/theme-export-16.png",
          "images/theme-revert-16.png", "images/theme-preview-16.png"}) {
        const wxBitmap normal = orvThemes::ThemeManagerBitmaps::Get(name, false);
        ASSERT_TRUE(normal.IsOk()) << name;
        EXPECT_EQ(wxSize(16, 16), normal.GetSize()) << name;
        // The high-resolution image holds 32 x 32 pixels at scale factor 2, so its logical size is
        // 32 / 2 = 16, the same as the normal one.
        const wxBitmap high = orvThemes::ThemeManagerBitmaps::Get(name, true);
        EXPECT_EQ(wxSize(32, 32), high.GetSize()) << name;
        EXPECT_DOUBLE_EQ(2.0, high.GetScaleFactor()) << name;
        EXPECT_EQ(wxSize(16, 16), high.GetLogicalSize()) << name;
    }
    EXPECT_FALSE(orvThemes::ThemeManagerBitmaps::Get("images/other.png", false).IsOk());
}

} // namespace
