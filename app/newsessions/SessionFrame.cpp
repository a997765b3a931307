/*
 * Supplies the default behaviour of a session window: it becomes a notebook page of the parent
 * frame, holds the settings record by value, and answers commands with a message until a derived
 * window overrides them. The parent doubles as the SessionHost when it implements that interface,
 * and Host looks this up anew on each call. Panels deeper in the window tree reach the same host
 * through HostOf.
 */
#include "newsessions/SessionFrame.h"

#include "Config/zdConfig.h"
#include "newsessions/model/SessionHost.h"
#include "services/PromptService.h"

#include <wx/intl.h>

wxIMPLEMENT_ABSTRACT_CLASS(SessionFrame, wxAuiMDIChildFrame);

SessionFrame::SessionFrame() = default;

SessionFrame::SessionFrame(wxAuiMDIParentFrame* parent, const wxString& title)
{
    Create(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, wxDEFAULT_FRAME_STYLE);
}

SessionFrame::SessionFrame(wxAuiMDIParentFrame* parent, wxWindowID id, const wxString& title,
                           const wxPoint& pos, const wxSize& size, long style)
{
    Create(parent, id, title, pos, size, style);
}

bool SessionFrame::Create(wxAuiMDIParentFrame* parent, wxWindowID id, const wxString& title,
                          const wxPoint& pos, const wxSize& size, long style)
{
    // A null parent is harmless here, as dynamic_cast then yields null; the test below turns it
    // away. The reload comes before the page exists, so it also happens when creation then fails.
    if (SessionHost* host = dynamic_cast<SessionHost*>(parent))
        host->ReloadAccountsAndHistories();
    // The toolkit answers true even when it has no notebook to put the page in.
    if (!parent || !parent->GetClientWindow())
        return false;
    if (!wxAuiMDIChildFrame::Create(parent, id, title, pos, size, style, wxFrameNameStr))
        return false;
    Centre(wxBOTH);
    return true;
}

wxBitmap SessionFrame::GetBitmapResource(const wxString&)
{
    return wxNullBitmap;
}

wxIcon SessionFrame::GetIconResource(const wxString&)
{
    return wxNullIcon;
}

void SessionFrame::SetSessionSettings(const CSessionSettings& settings)
{
    m_sessionSettings = settings;
}

wxString SessionFrame::GetSessionSettingsString(bool)
{
    ShowNotImplementedMessage(wxGetTranslation("GetSessionSettingsString"));
    return wxString();
}

void SessionFrame::SetSessionSettingsFromString(const wxString&)
{
    ShowNotImplementedMessage(wxGetTranslation("SetSessionSettingsFromString"));
}

void SessionFrame::UpdateSessionGlobalSettingsFromConfig()
{
    m_sessionSettings.UpdateGlobalSettingsFromConfig(*zdConfig::Instance());
}

void SessionFrame::UpdateDefaultCommand(wxUpdateUIEvent& event)
{
    event.Enable(false);
}

// Expands the command list into one message-only body per entry, with #name turning the method's
// name into the text shown. The header includes the same list to declare the methods, so a new
// entry gets both its declaration and its body.
#define ZD_SESSION_COMMAND(name, parameters)                                                       \
    void SessionFrame::name parameters                                                             \
    {                                                                                              \
        ShowNotImplementedMessage(wxGetTranslation(#name));                                        \
    }
#include "newsessions/SessionFrameCommands.def"
#undef ZD_SESSION_COMMAND

// Written out by hand because the macro produces void methods and this one returns a string.
wxString SessionFrame::EditInPellmark()
{
    ShowNotImplementedMessage(wxGetTranslation("EditInPellmark"));
    return wxString();
}

void SessionFrame::ShowNotImplementedMessage(const wxString& name) const
{
    const wxString text = "Add " + name + " for this mode";
    ZDxMessageBox(text.wc_str(), wxOK | wxICON_INFORMATION, wxGetTranslation("ZandolinX"));
}

SessionHost* SessionFrame::Host() const
{
    return dynamic_cast<SessionHost*>(GetMDIParentFrame());
}

// The search starts at window itself and ends at the nearest SessionFrame, even if that frame has
// no host. Null comes back when no session window is found.
SessionHost* SessionFrame::HostOf(wxWindow* window)
{
    for (; window; window = window->GetParent())
        if (auto* frame = dynamic_cast<SessionFrame*>(window))
            return frame->Host();
    return nullptr;
}
