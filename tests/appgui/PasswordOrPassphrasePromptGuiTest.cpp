// The password box on the display: typed text comes back, Cancel gives nothing, and
// what is typed is hidden.
#include "appgui/PasswordOrPassphrasePrompt.h"

#include "support/ModalDialogOf.h"

#include <gtest/gtest.h>
#include <wx/textdlg.h>
#include <wx/timer.h>

namespace {

// Answers the box once it is up; closes it after a few seconds so the test never hangs.
class BoxAnswer : public wxTimer
{
public:
    BoxAnswer(const wxString& typed, int button) : m_typed(typed), m_button(button) {}

    void Notify() override
    {
        auto* box = ModalDialogOf<wxPasswordEntryDialog>();
        if (!box) {
            if (++m_ticks > 50)
                Stop();
            return;
        }
        Stop();
        title = box->GetTitle();
        wxTextCtrl* entry = nullptr;
        for (wxWindow* child : box->GetChildren())
            if ((entry = dynamic_cast<wxTextCtrl*>(child)))
                break;
        hidden = entry && entry->HasFlag(wxTE_PASSWORD);
        if (entry)
            entry->ChangeValue(m_typed);
        // A click on the button, which takes the typed text over as OK does.
        wxCommandEvent click(wxEVT_BUTTON, m_button);
        click.SetEventObject(box->FindWindow(m_button));
        box->GetEventHandler()->ProcessEvent(click);
    }

    wxString title;
    bool hidden = false;

private:
    wxString m_typed;
    int m_button;
    int m_ticks = 0;
};

TEST(PasswordOrPassphrasePrompt, TypedTextComesBackAndCancelGivesNothing)
{
    const struct
    {
        bool passphrase;
        int button;
        const char* title;
        const char* result;
    } cases[] = {{false, wxID_OK, "Password", "s3cret $HOME"},
                 {true, wxID_OK, "Passphrase", "s3cret $HOME"},
                 {false, wxID_CANCEL, "Password", ""}};
    for (const auto& c : cases) {
        BoxAnswer answer("s3cret $HOME", c.button);
        answer.Start(100);
        EXPECT_EQ(orv::PasswordOrPassphrasePrompt(nullptr, c.passphrase), c.result);
        EXPECT_EQ(answer.title, c.title);
        EXPECT_TRUE(answer.hidden);
    }
}

} // namespace
