/*
 * Builds a modal question with three radio buttons and carries out the answer when OK is pressed.
 * The constructor runs Init and then Create, whose callback has CreateControls lay out the buttons
 * and enable them by the number of open compare windows. No session changes until OnOkClick reads
 * the buttons and passes the chosen windows to ApplyChanges, which builds the defaults afresh for
 * each window's compare mode. The session list is a plain pointer that may be null, so it is
 * tested before use.
 */
#include "dialogs/zdxUpdateActiveSession.h"

#include "dialogs/DialogCreation.h"

#include "Config/zdConfig.h"

#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

wxIMPLEMENT_DYNAMIC_CLASS(zdxUpdateActiveSession, wxDialog);

wxBEGIN_EVENT_TABLE(zdxUpdateActiveSession, wxDialog) EVT_BUTTON(wxID_OK,
                                                                 zdxUpdateActiveSession::OnOkClick)
    EVT_CLOSE(zdxUpdateActiveSession::OnCloseWindow) wxEND_EVENT_TABLE()

        zdxUpdateActiveSession::zdxUpdateActiveSession(zdxOpenSessions* sessions, wxWindow* parent,
                                                       int id, const wxString& caption,
                                                       const wxPoint& pos, const wxSize& size,
                                                       long style)
    : m_sessions(sessions)
{
    Init();
    Create(parent, id, caption, pos, size, style);
}

void zdxUpdateActiveSession::Init()
{
    m_activeSession = m_allSessions = m_defaultsOnly = nullptr;
}

bool zdxUpdateActiveSession::Create(wxWindow* parent, int id, const wxString& caption,
                                    const wxPoint& pos, const wxSize& size, long style)
{
    return CreateDialogWithControls(*this, parent, id, caption, pos, size, style,
                                    [this] { CreateControls(); });
}

void zdxUpdateActiveSession::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    top->Add(new wxStaticText(this, wxID_STATIC,
                              _("You have changed default session settings.Would you like to "
                                "apply these\nchanges to your active session(s)?")),
             0, wxALL, 10);
    // wxRB_GROUP starts the group; the two later buttons join it by lacking the flag, so one
    // choice excludes the others.
    m_activeSession = new wxRadioButton(this, 16066, _("Yes, apply to a&ctive session"),
                                        wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    top->Add(m_activeSession, 0, wxALL, 10);
    m_allSessions = new wxRadioButton(this, 16067, _("Yes, apply to all o&pen sessions"));
    top->Add(m_allSessions, 0, wxALL, 10);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    top->Add(row, 0, wxALL, 0);
    m_defaultsOnly = new wxRadioButton(this, 16068, wxEmptyString);
    row->Add(m_defaultsOnly, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 10);
    row->Add(new wxStaticText(this, wxID_STATIC,
                              _("&No, change default session properties only (will not affect "
                                "any existing or\nactive session)")),
             0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    top->Add(new wxButton(this, wxID_OK, _("&OK")), 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM,
             5);

    // Only none, one or several matters, so the count is capped at 2: five windows give 2 and
    // enable both buttons, one enables just the first, and a null list gives 0 and leaves only the
    // defaults choice.
    const size_t open =
        m_sessions ? std::min<size_t>(m_sessions->CompareWindowsLastFirst().size(), 2) : 0;
    m_activeSession->Enable(open >= 1);
    m_allSessions->Enable(open >= 2);
    // Preselecting this button means that OK without a choice leaves open sessions untouched.
    m_defaultsOnly->SetValue(true);
}

void zdxUpdateActiveSession::OnOkClick(wxCommandEvent& event)
{
    if (m_sessions && m_activeSession->GetValue()) {
        if (zdxSessionDefaultsTarget* window = m_sessions->ActiveCompareWindow()) {
            ApplyChanges(window);
            window->SendRefresh(true, window->GetCompareMode(), 1, 0);
        }
    } else if (m_sessions && m_allSessions->GetValue()) {
        for (zdxSessionDefaultsTarget* window : m_sessions->CompareWindowsLastFirst())
            ApplyChanges(window);
    }
    // Skipping lets wxDialog's own OK handling run and close the dialog; without it the window
    // would stay open.
    event.Skip();
}

// The toolkit would click OK for a dialog without Cancel; the close box applies nothing.
void zdxUpdateActiveSession::OnCloseWindow(wxCloseEvent&)
{
    // EndModal requires that the dialog was shown with ShowModal.
    EndModal(wxID_CANCEL);
}

void zdxUpdateActiveSession::ApplyChanges(zdxSessionDefaultsTarget* window)
{
    if (!window || !window->HasSession())
        return;
    const int mode = window->GetCompareMode();
    const zdxSessionDefaults defaults = BuildSessionDefaults(*zdConfig::Instance(), mode);
    // The null test must come first, as text is dereferenced next; the button is enabled only if
    // the copy returns true.
    if (defaults.text &&
        CopyIgnoreOptions(window->SessionIgnoreOptions(), defaults.text->ignoreOptions))
        window->EnableGoButton(true, false);
    window->StoreSessionDefaults(defaults);
    // Compares with the window's old parsing state, so it must run before SetParsingState
    // overwrites that.
    if (defaults.parsingState != window->GetParsingState() && (mode == 3 || mode == 4) &&
        window->HasLineTables()) {
        for (int table = 0; table < 4; ++table)
            window->ResetConvertToUTF8(table);
    }
    window->SetParsingState(defaults.parsingState);
}
