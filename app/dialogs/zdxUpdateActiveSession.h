// Asks, after the default session settings changed, whether the new defaults also
// reach the active session, every open session, or only future sessions; OK applies
// the choice. There is no Cancel: the close box applies nothing.
#pragma once

#include "dialogs/SessionDefaults.h"

#include <wx/dialog.h>

class wxRadioButton;

class zdxUpdateActiveSession : public wxDialog
{
    wxDECLARE_DYNAMIC_CLASS(zdxUpdateActiveSession);
    wxDECLARE_EVENT_TABLE();

public:
    zdxUpdateActiveSession() { Init(); }
    zdxUpdateActiveSession(
        zdxOpenSessions* sessions, wxWindow* parent, int id = 10413,
        const wxString& caption = _("ZandolinX-Update Active Session Properties"),
        const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
        long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);

    bool Create(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos,
                const wxSize& size, long style);
    void CreateControls();

    // Copies the default session settings into window's session by its compare mode;
    // nothing for a missing window or one without a session.
    static void ApplyChanges(zdxSessionDefaultsTarget* window);

    static bool ShowToolTips() { return true; }
    wxBitmap GetBitmapResource(const wxString&) { return wxNullBitmap; }
    wxIcon GetIconResource(const wxString&) { return wxNullIcon; }

    wxRadioButton* m_activeSession;
    wxRadioButton* m_allSessions;
    wxRadioButton* m_defaultsOnly;

private:
    void Init();
    void OnOkClick(wxCommandEvent& event);
    void OnCloseWindow(wxCloseEvent& event);

    zdxOpenSessions* m_sessions = nullptr;
};
