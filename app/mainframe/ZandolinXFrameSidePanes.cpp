// The main window's side panes: the legend and show filters, the file preview, and
// what the panes ask of the window.
#include "mainframe/ZandolinXFrame.h"

#include "Config/zdConfig.h"
#include "aui/zdAuiNotebook.h"
#include "aui/zdAuiPaneNames.h"
#include "aui/zdAuiPaneState.h"
#include "mainframe/zdxSidePaneSessionOf.h"
#include "sidepanes/FilePreviewNB.h"
#include "sidepanes/LegendAndFiltersNB.h"
#include "sidepanes/model/FolderFilterBoxes.h"

#include <wx/intl.h>

namespace {

const wxSize kSidePaneSize(240, 450);

wxAuiPaneInfo SidePaneInfo(const char* name, const wxString& caption)
{
    wxAuiPaneInfo info = wxAuiPaneInfo()
                             .Name(name)
                             .Caption(caption)
                             .Direction(wxAUI_DOCK_RIGHT)
                             .BestSize(kSidePaneSize)
                             .FloatingSize(kSidePaneSize)
                             .MinSize(wxSize(80, 60))
                             .CloseButton(true)
                             .PinButton(true);
    return zdAui::AutoHide(info);
}

} // namespace

void ZandolinXFrame::CreateSidePanes()
{
    m_previewAutoShow = zdConfig::Instance()->m_showPreviewFile;
    m_previewPane = new FilePreviewNB(this, this);
    m_manager.AddPane(m_previewPane, SidePaneInfo(zdAui::paneFilePreview, _("File Preview")));
    m_manager.SetAutoHideSize(zdAui::paneFilePreview, kSidePaneSize);
    m_legendPane = new LegendAndFiltersNB(this, this);
    m_manager.AddPane(m_legendPane, SidePaneInfo(zdAui::paneLegendFilters, _("Legend & Filters")));
    m_manager.SetAutoHideSize(zdAui::paneLegendFilters, kSidePaneSize);
}

zdxSidePaneSession* ZandolinXFrame::ActiveSidePaneSession()
{
    // The legend's timer may tick while the sessions go with the window.
    zdxSessionPage* page = m_notebook && !m_closing ? ActiveSessionPage() : nullptr;
    if (!page)
        return nullptr;
    if (!m_sidePaneSession)
        m_sidePaneSession = std::make_unique<zdxSidePaneSessionOf>(page);
    m_sidePaneSession->SetPage(page);
    return m_sidePaneSession.get();
}

bool ZandolinXFrame::CanChangeIgnore() const
{
    if (!m_notebook)
        return true;
    for (zdxSessionPage* page : Sessions()) {
        if (IsFolderMode(page->GetCompareMode()) && page->IsCompareRunning())
            return false;
    }
    return true;
}

void ZandolinXFrame::PostViewCommand(int commandId)
{
    wxQueueEvent(GetEventHandler(), new wxCommandEvent(wxEVT_MENU, commandId));
}

void ZandolinXFrame::ToggleFolderShowItemState(int bits)
{
    ChangeFMSFiltering(bits, true, false);
}

void ZandolinXFrame::ChangeFMSFiltering(int bits, bool refreshView, bool refreshLegend)
{
    if (!zdLegend::ToggleShowItems(this, bits))
        return;
    if (refreshLegend)
        UpdateFolderLegend();
    // The folder view leaves the rows out when it is built: its refresh after a
    // toggle comes with the folder session.
    (void)refreshView;
}

void ZandolinXFrame::UpdateFolderLegend()
{
    if (m_legendPane)
        m_legendPane->UpdateFMSPane();
}

void ZandolinXFrame::UpdateLAFPreviewColorsAndFonts()
{
    if (m_legendPane)
        m_legendPane->SetTextBinLists(false);
    if (m_previewPane)
        m_previewPane->UpdateTextFont();
}

void ZandolinXFrame::SetFilePreviewAutoHide(bool show)
{
    m_previewAutoShow = show;
    zdConfig::Instance()->m_showPreviewFile = show;
}

void ZandolinXFrame::HideFilePreviewPane()
{
    wxAuiPaneInfo& pane = m_manager.GetPane(zdAui::paneFilePreview);
    if (pane.IsOk() && pane.window) {
        pane.BestSize(pane.window->GetSize());
        zdAui::AutoHide(pane, true);
        m_manager.Update();
    }
    Layout();
}

void ZandolinXFrame::SetPreviewText(const wchar_t* path, bool show)
{
    wxAuiPaneInfo& pane = m_manager.GetPane(zdAui::paneFilePreview);
    if (!pane.IsOk() || !pane.window)
        return;
    pane.BestSize(pane.window->GetSize());
    const bool parked = zdAui::IsAutoHide(pane);
    bool slidOut = false;
    if ((show || parked) && m_previewAutoShow && parked) {
        m_manager.ShowAutoHidePane(zdAui::paneFilePreview);
        slidOut = true;
    }
    if (!m_previewPane)
        return;
    if (slidOut || (pane.IsShown() && !parked && pane.rect.width > 0))
        m_previewPane->SetPreviewFileText(path);
}
