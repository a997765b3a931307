// The tools of the text panes' headers: Open, Close, Open from FTP, the encoding, the
// browser view of their pane and, stacked, Go.
#include "Config/zdConfig.h"
#include "Net/manager/RemotePicker.h"
#include "comparewindow/model/PaneHistory.h"
#include "comparewindow/zdMDIChildFrame.h"
#include "services/PromptService.h"
#include "sessions/SessionFileNames.h"
#include "textcompare/CTextModes.h"

#include <wx/intl.h>
#include <wx/utils.h>

zdxTextCompareFrm::Tools zdMDIChildFrame::HeaderTools(int pane)
{
    zdxTextCompareFrm::Tools tools;
    tools.open = [this, pane] { OpenPaneFile(pane); };
    tools.close = [this, pane] {
        if (!m_modes || PaneSession(pane).path.empty())
            return;
        m_modes->CloseFile(static_cast<unsigned char>(pane), 1, 0, 0, 0, 1);
        UpdateTabCaption(false);
    };
    tools.openRemote = [this, pane] { OpenRemoteIntoPane(pane); };
    tools.code = [this, pane] { ShowCodeMenu(pane); };
    tools.toggleBrowser = [this, pane] { ToggleTextBrowserView(pane); };
    tools.go = [this] { OnGo(); };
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

int zdMDIChildFrame::OpenPaneFile(int pane)
{
    if (!m_modes || !SettleUnsavedChanges())
        return 0;
    // The panes' paths become the last used ones first, so a pane's dialog starts where
    // it points.
    SaveLastUsedFileOrFolder();
    const zdConfig* settings = zdConfig::Instance();
    wxString lastUsed[3];
    if (settings)
        GetLastUsedPaths(*settings, GetCompareMode(), lastUsed);
    const zdxTextCompareFrm* header = PaneHeader(pane);
    stTextPaneSession& ps = PaneSession(pane);
    ps.lastOpened = PaneBrowseFolder(
        settings ? settings->m_browseFolderPathToBeUsed : 0, pane,
        header ? header->GetFileName() : wxString(), PaneSession(1).lastOpened,
        pane >= 1 && pane <= 3 ? lastUsed[pane - 1] : wxString(), wxGetHomeDir() + "/");
    if (m_modes->OnButtonOpen(pane) != 1)
        return 0;
    ForgetShownComparison();
    EnableGoButton(true);
    return 1;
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
