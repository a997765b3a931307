#include "menus/wx/zdxAuiToolBar.h"

#include "ORVThemes/ThemeTestSupport.h"

#include <wx/app.h>
#include <wx/combobox.h>
#include <wx/frame.h>

#include <gtest/gtest.h>

namespace {

class PaneToolbarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        themes_.Library().LoadDefaultThemes(orvThemes::ThemeLibrary::MIDNIGHT);
        frame_ = new wxFrame(nullptr, wxID_ANY, "pane", wxDefaultPosition, wxSize(400, 100));
        toolbar_ = new zdxAuiToolBar(frame_, 10005, wxDefaultPosition, wxDefaultSize,
                                     wxAUI_TB_NO_AUTORESIZE);
        combo_ = new wxComboBox(toolbar_, wxID_ANY);
        toolbar_->AddControl(combo_);
        toolbar_->AddTool(11205, "Go", wxBitmap(16, 16), "Start");
        toolbar_->Realize();
        combo_->Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent&) { ++forwarded_; });
        frame_->Show();
        wxYield();
    }
    void TearDown() override { frame_->Destroy(); }

    // Sends a key press to the toolbar; true when the toolbar passed it on (skipped).
    bool Skipped()
    {
        wxKeyEvent event(wxEVT_KEY_DOWN);
        event.m_keyCode = WXK_DOWN;
        toolbar_->OnKeyDownTB(event);
        wxTheApp->ProcessPendingEvents();
        return event.GetSkipped();
    }

    themeTest::LibraryScope themes_;
    wxFrame* frame_ = nullptr;
    zdxAuiToolBar* toolbar_ = nullptr;
    wxComboBox* combo_ = nullptr;
    int forwarded_ = 0;
};

TEST_F(PaneToolbarTest, KeysReachTheComboBoxOnlyWhileItHasTheFocus)
{
    EXPECT_TRUE(Skipped()); // no combo box set yet
    toolbar_->SetWndCmbbx(combo_);
    toolbar_->SetFocus();
    wxYield();
    if (wxWindow::FindFocus() == combo_)
        GTEST_SKIP() << "the display gives the focus to the combo box";
    EXPECT_TRUE(Skipped());
    EXPECT_EQ(forwarded_, 0);
    combo_->SetFocus();
    wxYield();
    if (wxWindow::FindFocus() != combo_)
        GTEST_SKIP() << "the virtual display gives no keyboard focus";
    EXPECT_FALSE(Skipped());
    EXPECT_EQ(forwarded_, 1);
}

TEST_F(PaneToolbarTest, TheGoToolCanBeMarkedAsFocused)
{
    wxAuiToolBarItem* go = toolbar_->FindTool(11205);
    ASSERT_NE(go, nullptr);
    toolbar_->SetHoverItemFocus(go);
    EXPECT_EQ(go->GetState() & wxAUI_BUTTON_STATE_HOVER, wxAUI_BUTTON_STATE_HOVER);
    toolbar_->SetHoverItemFocus(nullptr);
    EXPECT_EQ(go->GetState() & wxAUI_BUTTON_STATE_HOVER, 0);
}

// With the keys on the marked Go, Enter and Space press it as a click does, and Tab
// goes on from the toolbar, which no longer shows Go marked.
TEST_F(PaneToolbarTest, TheMarkedToolIsPressedByEnterAndTabGoesOn)
{
    int pressed = 0;
    toolbar_->Bind(
        wxEVT_TOOL, [&pressed](wxCommandEvent&) { ++pressed; }, 11205);
    toolbar_->SetFocus();
    wxYield();
    if (wxWindow::FindFocus() != toolbar_)
        GTEST_SKIP() << "the virtual display gives no keyboard focus";
    wxAuiToolBarItem* go = toolbar_->FindTool(11205);
    toolbar_->SetHoverItemFocus(go);
    const auto press = [this](int code, bool shift) {
        wxKeyEvent event(wxEVT_KEY_DOWN);
        event.m_keyCode = code;
        event.SetShiftDown(shift);
        toolbar_->OnKeyDownTB(event);
        return event.GetSkipped();
    };
    EXPECT_FALSE(press(WXK_RETURN, false));
    EXPECT_FALSE(press(WXK_SPACE, false));
    EXPECT_EQ(pressed, 2);
    EXPECT_TRUE(press(WXK_DOWN, false)) << "other keys go their way";
    toolbar_->EnableTool(11205, false);
    press(WXK_RETURN, false);
    EXPECT_EQ(pressed, 2) << "a disabled Go is not pressed";
    EXPECT_FALSE(press(WXK_TAB, false));
    EXPECT_EQ(go->GetState() & wxAUI_BUTTON_STATE_HOVER, 0);
    EXPECT_TRUE(press(WXK_RETURN, false)) << "no tool is marked any more";
}

} // namespace
