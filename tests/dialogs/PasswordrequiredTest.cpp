// The archive password dialog: OK follows the field, Return ends with OK whatever the
// field holds, Escape with Cancel, the title follows the repack flag, the field hides
// its characters, and the dialog never gets smaller than its fitted size.
#include "dialogs/Passwordrequired.h"
#include "ModalDriver.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

wxTextCtrl& PasswordField(Passwordrequired& dialog)
{
    return *dynamic_cast<wxTextCtrl*>(dialog.FindWindow(Passwordrequired::kFieldId));
}

bool PasswordOkEnabled(Passwordrequired& dialog)
{
    return dialog.FindWindow(Passwordrequired::kOkId)->IsEnabled();
}

void KeyUpInField(Passwordrequired& dialog, int code)
{
    wxKeyEvent key(wxEVT_KEY_UP);
    key.m_keyCode = code;
    key.SetEventObject(&PasswordField(dialog));
    PasswordField(dialog).GetEventHandler()->ProcessEvent(key);
}

TEST(Passwordrequired, TheControlsCarryTheirIdsAndTexts)
{
    Passwordrequired dialog(wxString(), false, nullptr);
    EXPECT_EQ(dialog.GetId(), 10302);
    EXPECT_EQ(dialog.GetName(), "dialog");
    EXPECT_EQ(dialog.GetClassInfo()->GetClassName(), wxString("Passwordrequired"));
    const std::pair<int, const char*> texts[] = {
        {5105, "Password:"}, {10361, "&OK"}, {10362, "&Cancel"}};
    for (const auto& [id, text] : texts) {
        ASSERT_NE(dialog.FindWindow(id), nullptr) << id;
        EXPECT_EQ(dialog.FindWindow(id)->GetLabel(), text) << id;
    }
    EXPECT_TRUE(PasswordField(dialog).HasFlag(wxTE_PASSWORD));
    EXPECT_TRUE(PasswordField(dialog).GetValue().empty());
}

TEST(Passwordrequired, OkFollowsWhetherTheFieldHoldsText)
{
    Passwordrequired dialog(wxString(), false, nullptr);
    dialog.InitDialog();
    EXPECT_FALSE(PasswordOkEnabled(dialog));
    PasswordField(dialog).SetValue("x");
    EXPECT_TRUE(PasswordOkEnabled(dialog));
    EXPECT_EQ(dialog.m_password, "x");
    PasswordField(dialog).SetValue(wxString());
    EXPECT_FALSE(PasswordOkEnabled(dialog));
}

TEST(Passwordrequired, ReturnEndsWithOkWhateverTheFieldHolds)
{
    for (const wxString& typed : {wxString(), wxString("pass word")}) {
        Passwordrequired dialog(wxString(), false, nullptr);
        const int answer = RunModal(dialog, [&] {
            PasswordField(dialog).SetValue(typed);
            KeyUpInField(dialog, 'a'); // other keys do nothing
            KeyUpInField(dialog, 13);
        });
        EXPECT_EQ(answer, Passwordrequired::kOk);
        EXPECT_EQ(dialog.m_password, typed);
    }
}

TEST(Passwordrequired, OkAndCancelButtonsEscapeAndTheCloseBox)
{
    const std::pair<std::function<void(Passwordrequired&)>, int> ends[] = {
        {[](Passwordrequired& d) {
             PasswordField(d).SetValue("typed");
             Click(d, Passwordrequired::kOkId);
         },
         Passwordrequired::kOk},
        {[](Passwordrequired& d) { Click(d, Passwordrequired::kCancelId); },
         Passwordrequired::kCancel},
        {[](Passwordrequired& d) { PressKey(d, WXK_ESCAPE); }, Passwordrequired::kCancel},
        {[](Passwordrequired& d) { d.Close(); }, Passwordrequired::kCancel}};
    for (const auto& [end, expected] : ends) {
        Passwordrequired dialog(wxString(), false, nullptr);
        EXPECT_EQ(RunModal(dialog, [&] { end(dialog); }), expected);
    }
}

TEST(Passwordrequired, TheTitleSaysWhatThePasswordIsFor)
{
    Passwordrequired reading(wxString(), false, nullptr);
    EXPECT_EQ(reading.GetTitle(), "Password required to read archive!");
    Passwordrequired repacking(wxString(), true, nullptr);
    EXPECT_EQ(repacking.GetTitle(), "Password required to repack archive!");
}

TEST(Passwordrequired, ResizesButNeverBelowItsFittedSize)
{
    Passwordrequired dialog(wxString(), false, nullptr);
    EXPECT_TRUE(dialog.HasFlag(wxRESIZE_BORDER));
    const wxSize fitted = dialog.GetMinSize();
    EXPECT_GT(fitted.x, 250);
    dialog.SetSize(10, 10);
    EXPECT_GE(dialog.GetSize().x, fitted.x);
    EXPECT_GE(dialog.GetSize().y, fitted.y);
}

} // namespace
