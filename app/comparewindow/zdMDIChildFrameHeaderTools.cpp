// The tools of the text panes' headers: Open, Close, Open from FTP and the browser view
// of their pane.
#include "Net/manager/RemotePicker.h"
#include "comparewindow/zdMDIChildFrame.h"
#include "services/PromptService.h"
#include "sessions/SessionFileNames.h"
#include "textcompare/CTextModes.h"

#include <wx/intl.h>

zdxTextCompareFrm::Tools zdMDIChildFrame::HeaderTools(int pane)
{
    zdxTextCompareFrm::Tools tools;
    // Unsaved merges are asked about first, as for File > Open.
    tools.open = [this, pane] {
        if (m_modes && SettleUnsavedChanges())
            m_modes->OnButtonOpen(pane);
    };
    tools.close = [this, pane] {
        if (!m_modes || PaneSession(pane).path.empty())
            return;
        m_modes->CloseFile(static_cast<unsigned char>(pane), 1, 0, 0, 0, 1);
        UpdateTabCaption(false);
    };
    tools.openRemote = [this, pane] { OpenRemoteIntoPane(pane); };
    tools.toggleBrowser = [this, pane] { ToggleTextBrowserView(pane); };
    return tools;
}

// Nothing that named the closed pane's file stays: the session string would give a
// server file's address, the file lookups a document's name; its page name and title go
// with them.
void zdMDIChildFrame::ResetNames(int pane)
{
    for (int p = 1; p <= 3; ++p) {
        stTextPaneSession& ps = PaneSession(p);
        if ((pane != 0 && p != pane) || ps.hasFile)
            continue;
        ps.remote = false;
        ps.remoteStamp = stRemoteStamp();
        ps.unsent = false;
        ps.hasTitle = false;
        ResetNonTXTData(ps, 7, true);
        ResetNamesData(ps, ps.lastOpened);
    }
}

void zdMDIChildFrame::OpenRemoteIntoPane(int pane)
{
    const std::shared_ptr<orv::RemotePicker> picker = orv::ProgramRemotePicker();
    if (!picker) {
        ::ErrorMsg(_("Remote files could not be started, so no remote file can be opened."));
        return;
    }
    const wxString address = picker->Pick(this, pane, false);
    if (!address.empty())
        LoadUserPath(pane, address);
}
