/*
 * Checks the key handling and button sizing that zdDialog gives to dialogs derived from it.
 * KeyDialog records button clicks and close events without ending, so a test can send one key and
 * see which route it took. PressKey returns true when the dialog used the key and false when it
 * was passed on. SizedButtons places two buttons and a text control at known rectangles, from
 * which the results of AutoSizeButtons can be worked out.
 */
#include "dialogs/zdDialog.h"
#include "ModalDriver.h"

#include <gtest/gtest.h>
#include <wx/textctrl.h>

namespace {

// A dialog with an affirmative button, an optional cancel button and a close handler
// that records its call.
class KeyDialog : public zdDialog
{
public:
    explicit KeyDialog(bool withCancel)
    {
        // The window has to exist before child controls can be created in it.
        Create(nullptr, wxID_ANY, "keys");
        text = new wxTextCtrl(this, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, wxTE_MULTILINE);
        ok = new wxButton(this, wxID_OK, "OK");
        if (withCancel)
            new wxButton(this, wxID_CANCEL, "Cancel");
        // Bound for any id, this catches both buttons. It does not call Skip, so the standard OK
        // and Cancel handling does not run after it.
        Bind(
            wxEVT_BUTTON, [this](wxCommandEvent& e) { clicked.push_back(e.GetId()); }, wxID_ANY);
        // Only counts the call; the dialog is neither hidden nor destroyed and can still be
        // inspected.
        Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { ++closes; });
    }

    // Both controls belong to the dialog, which deletes them with itself.
    wxTextCtrl* text = nullptr;
    wxButton* ok = nullptr;
    std::vector<int> clicked;
    int closes = 0;
};

TEST(zdDialogKeys, ReturnWithoutModifiersClicksTheEnabledShownAffirmativeButton)
{
    KeyDialog dialog(true);
    dialog.text->SetFocus();
    EXPECT_TRUE(PressKey(dialog, WXK_RETURN));
    EXPECT_EQ(dialog.clicked, std::vector<int>{wxID_OK});
}

TEST(zdDialogKeys, ReturnWithAModifierIsPassedOn)
{
    // One flag is set per case, so a single modifier of any of the four kinds is enough to stop
    // the click.
    const KeyModifiers cases[] = {{true, false, false, false},
                                  {false, true, false, false},
                                  {false, false, true, false},
                                  {false, false, false, true}};
    for (const KeyModifiers& mods : cases) {
        KeyDialog dialog(true);
        EXPECT_FALSE(PressKey(dialog, WXK_RETURN, mods));
        EXPECT_TRUE(dialog.clicked.empty());
    }
}

TEST(zdDialogKeys, ReturnWithTheAffirmativeButtonDisabledOrHiddenIsPassedOn)
{
    for (bool hide : {false, true}) {
        KeyDialog dialog(true);
        if (hide)
            dialog.ok->Hide();
        else
            dialog.ok->Disable();
        EXPECT_FALSE(PressKey(dialog, WXK_RETURN));
        EXPECT_TRUE(dialog.clicked.empty());
    }
}

TEST(zdDialogKeys, KeypadEnterIsNotReturn)
{
    KeyDialog dialog(true);
    EXPECT_FALSE(PressKey(dialog, WXK_NUMPAD_ENTER));
    EXPECT_TRUE(dialog.clicked.empty());
}

TEST(zdDialogKeys, EscapeClicksCancelWhenPresent)
{
    KeyDialog dialog(true);
    EXPECT_TRUE(PressKey(dialog, WXK_ESCAPE));
    EXPECT_EQ(dialog.clicked, std::vector<int>{wxID_CANCEL});
    // With a cancel button, Escape goes through its click and not through the close handler.
    EXPECT_EQ(dialog.closes, 0);
}

TEST(zdDialogKeys, EscapeWithoutCancelRunsTheCloseHandler)
{
    KeyDialog dialog(false);
    EXPECT_TRUE(PressKey(dialog, WXK_ESCAPE));
    EXPECT_TRUE(dialog.clicked.empty());
    EXPECT_EQ(dialog.closes, 1);
}

TEST(zdDialogKeys, EscapeWithEscapeIdNoneReachesTheControl)
{
    KeyDialog dialog(true);
    dialog.SetEscapeId(wxID_NONE);
    EXPECT_FALSE(PressKey(dialog, WXK_ESCAPE));
    EXPECT_TRUE(dialog.clicked.empty());
    EXPECT_EQ(dialog.closes, 0);
}

TEST(zdDialogKeys, EscapeWithASpecificEscapeIdClosesWithoutClickingIt)
{
    KeyDialog dialog(true);
    // The OK button exists and is enabled, yet Escape must run the close handler instead of
    // clicking it.
    dialog.SetEscapeId(wxID_OK);
    EXPECT_TRUE(PressKey(dialog, WXK_ESCAPE));
    EXPECT_TRUE(dialog.clicked.empty());
    EXPECT_EQ(dialog.closes, 1);
}

class SizedButtons : public zdDialog
{
public:
    SizedButtons(std::vector<int> ids, int alignId)
    {
        // These two members are the input of AutoSizeButtons: the ids to resize and the id whose y
        // position they take over.
        m_autoSizeButtonIds = std::move(ids);
        m_autoSizeAlignId = alignId;
        Create(nullptr, wxID_ANY, "sizes");
        new wxButton(this, 1, "a", wxPoint(10, 40), wxSize(60, 20));
        new wxButton(this, 2, "b", wxPoint(100, 70), wxSize(80, 30));
        new wxTextCtrl(this, 3, "", wxPoint(0, 0), wxSize(300, 50));
    }
};

TEST(zdDialogAutoSize, GivesListedButtonsTheLargestSizeAndTheAlignmentY)
{
    // Id 3 is a text control and 99 matches no window, so both are passed over. The largest button
    // is 80 by 30 and button 2 lies at y 70, so button 1 goes from (10, 40, 60, 20) to (10, 70,
    // 80, 30) and keeps its x.
    SizedButtons dialog({1, 2, 3, 99}, 2);
    dialog.AutoSizeButtons();
    EXPECT_EQ(dialog.FindWindow(1)->GetRect(), wxRect(10, 70, 80, 30));
    EXPECT_EQ(dialog.FindWindow(2)->GetRect(), wxRect(100, 70, 80, 30));
    // The resize leaves the minimum size from the constructor alone.
    EXPECT_EQ(dialog.FindWindow(1)->GetMinSize(), wxSize(60, 20));
    EXPECT_EQ(dialog.FindWindow(3)->GetSize(), wxSize(300, 50));
}

TEST(zdDialogAutoSize, WithoutTheAlignmentButtonEveryButtonMovesToTheTop)
{
    // No window has id 7, so there is no y to copy and 0 is used.
    SizedButtons dialog({1, 2}, 7);
    dialog.AutoSizeButtons();
    EXPECT_EQ(dialog.FindWindow(1)->GetPosition().y, 0);
    EXPECT_EQ(dialog.FindWindow(2)->GetPosition().y, 0);
}

TEST(zdDialogAutoSize, AnEmptyListChangesNothing)
{
    SizedButtons dialog({}, 0);
    dialog.AutoSizeButtons();
    EXPECT_EQ(dialog.FindWindow(1)->GetRect(), wxRect(10, 40, 60, 20));
}

} // namespace
