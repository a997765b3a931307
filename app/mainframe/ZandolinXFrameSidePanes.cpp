// The main window's side panes: the legend and show filters, the file preview, and
// what the panes ask of the window.
#include "mainframe/ZandolinXFrame.h"

#include "Config/zdConfig.h"
#include "aui/zdAuiNotebook.h"
#include "aui/zdAuiPaneNames.h"
#include "aui/zdAuiPaneState.h"
#include "comparewindow/zdxFolderCompareWindow.h"
#include "mainframe/zdxCommandStateEvent.h"
#include "mainframe/zdxSidePaneSessionOf.h"
#include "sidepanes/FilePreviewNB.h"
#include "sidepanes/LegendAndFiltersNB.h"
#include "sidepanes/model/FolderFilterBoxes.h"

#include <algorithm>
#include <utility>
#include <wx/intl.h>

namespace {

// The starting size of both panes; the width is a lower bound that a wider window raises.
const wxSize kSidePaneSize(240, 450);

// The folder views' hide commands and the kind of row each hides.
constexpr std::pair<int, int> kHideCommands[] = {{30100, 0x001}, {30101, 0x002}, {30102, 0x008},
                                                 {30103, 0x010}, {30104, 0x020}, {30105, 0x040},
                                                 {30106, 0x080}, {30107, 0x100}};

// A pane is never narrower than its window's controls need.
wxAuiPaneInfo SidePaneInfo(const char* name, const wxString& caption, const wxWindow& window)
{
    // A window whose minimum width is 300 gets a pane 300 wide that cannot shrink below 300. One
    // with a minimum of 50, or none set (-1), gets 240 and can shrink to 80.
    const int width = std::max(kSidePaneSize.x, window.GetMinSize().x);
    wxAuiPaneInfo info = wxAuiPaneInfo()
                             .Name(name)
                             .Caption(caption)
                             .Direction(wxAUI_DOCK_RIGHT)
                             .BestSize(width, kSidePaneSize.y)
                             .FloatingSize(width, kSidePaneSize.y)
                             .MinSize(wxSize(std::max(80, window.GetMinSize().x), 60))
                             .CloseButton(true)
                             .PinButton(true);
    return zdAui::AutoHide(info);
}

} // namespace

void ZandolinXFrame::CreateSidePanes()
{
    // Read from the settings before the pane exists; SetFilePreviewAutoHide later keeps this copy
    // and the setting equal.
    m_previewAutoShow = zdConfig::Instance()->m_showPreviewFile;
    m_previewPane = new FilePreviewNB(this, this);
    const wxAuiPaneInfo preview =
        SidePaneInfo(zdAui::paneFilePreview, _("File Preview"), *m_previewPane);
    m_manager.AddPane(m_previewPane, preview);
    // The slide-out size is taken from the same best size as the docked pane, so it includes any
    // widening for the window's controls.
    m_manager.SetAutoHideSize(zdAui::paneFilePreview, preview.best_size);
    m_legendPane = new LegendAndFiltersNB(this, this);
    const wxAuiPaneInfo legend =
        SidePaneInfo(zdAui::paneLegendFilters, _("Legend & Filters"), *m_legendPane);
    m_manager.AddPane(m_legendPane, legend);
    m_manager.SetAutoHideSize(zdAui::paneLegendFilters, legend.best_size);
}

// Returns null without a notebook, while closing, or without an active page, so callers must test
// the result. One session object is kept and reused: a pointer from an earlier call follows the
// page set by the latest one.
zdxSidePaneSession* ZandolinXFrame::ActiveSidePaneSession()
{
    // The legend's timer may tick while the sessions go with the window.
    zdxSessionPage* page = m_notebook && !m_closing ? ActiveSessionPage() : nullptr;
    if (!page)
        return nullptr;
    if (!m_sidePaneSession)
        m_sidePaneSession = std::make_unique<zdxSidePaneSessionOf>(page);
    // Set on every call, as another tab may have become active since the object was made.
    m_sidePaneSession->SetPage(page);
    return m_sidePaneSession.get();
}

// One running folder compare in any tab is enough to refuse the change; running compares in other
// modes do not count. Before the notebook exists there is nothing to disturb.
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
    // Queued rather than processed at once, so the command runs after the caller has returned to
    // the event loop. wxQueueEvent takes ownership of the new event.
    wxQueueEvent(GetEventHandler(), new wxCommandEvent(wxEVT_MENU, commandId));
}

void ZandolinXFrame::ToggleFolderShowItemState(int bits)
{
    // Refreshes the folder tree but not the legend, unlike the hide commands, which ask for both.
    ChangeFMSFiltering(bits, true, false);
}

void ZandolinXFrame::ChangeFMSFiltering(int bits, bool refreshView, bool refreshLegend)
{
    // A refused toggle changes nothing, so neither the legend nor the tree is refreshed.
    if (!zdLegend::ToggleShowItems(this, bits))
        return;
    if (refreshLegend)
        UpdateFolderLegend();
    // The page stays null when no refresh is wanted or the window is closing; the filter change
    // itself has already been made by then.
    zdxSessionPage* page = refreshView && m_notebook && !m_closing ? ActiveSessionPage() : nullptr;
    if (zdxFolderCompareWindow* folders = page ? page->FolderSession() : nullptr)
        folders->UpdateTreeItems();
}

bool ZandolinXFrame::GetFMSFilteringState(int bits, int& checked)
{
    // Cleared first, so a caller that gets false also finds the item unchecked.
    checked = 0;
    zdxSessionPage* page = m_notebook && !m_closing ? ActiveSessionPage() : nullptr;
    const zdxFolderCompareWindow* folders = page ? page->FolderSession() : nullptr;
    const int mode = page ? page->GetCompareMode() : 0;
    // Off whenever the legend's filter would refuse the change.
    if (!folders || (mode != 1 && mode != 2) || folders->IsComparing() ||
        zdLegend::FilterChangeRefused(*this))
        return false;
    // The item counts as checked only when all of its bits are hidden. With a filter of 0x00A, the
    // command for 0x002 is checked and the one for 0x010 is not.
    checked = (page->FolderOptions().GetFilterDirHide(-1) & bits) == bits ? 1 : 0;
    return true;
}

void ZandolinXFrame::BindFolderFilterCommands()
{
    for (const auto& [id, bits] : kHideCommands) {
        Bind(
            wxEVT_MENU,
            [this, bits = bits](wxCommandEvent&) { ChangeFMSFiltering(bits, true, true); }, id);
        Bind(
            wxEVT_UPDATE_UI,
            [this, bits = bits](wxUpdateUIEvent& event) {
                // Outside folder sessions the view rules answer.
                zdxSessionPage* page = m_closing ? nullptr : ActiveSessionPage();
                if (!page || !page->FolderSession()) {
                    // Skip passes the event on to the next handler; without it the item would keep
                    // whatever state it had.
                    event.Skip();
                    return;
                }
                zdxCommandState state;
                int checked = 0;
                state.enabled = GetFMSFilteringState(bits, checked);
                state.checked = checked != 0;
                ApplyCommandState(event, state);
            },
            id);
    }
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
    // GetPane returns a reference to an invalid pane when the name is unknown, hence the IsOk test
    // before anything is changed.
    wxAuiPaneInfo& pane = m_manager.GetPane(zdAui::paneFilePreview);
    if (pane.IsOk() && pane.window) {
        // The present size is stored before the pane is parked, so that it can come back as large
        // as the user left it.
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
    // Taken while the window still has its current size, before the pane may slide out.
    pane.BestSize(pane.window->GetSize());
    // Read before ShowAutoHidePane, so the decision rests on the state the pane was found in.
    const bool parked = zdAui::IsAutoHide(pane);
    bool slidOut = false;
    if ((show || parked) && m_previewAutoShow && parked) {
        m_manager.ShowAutoHidePane(zdAui::paneFilePreview);
        slidOut = true;
    }
    if (!m_previewPane)
        return;
    // The text is loaded only into a pane that is out, so a file chosen while the preview is
    // parked with auto-show off costs no loading. A pane slid out just now counts at once, without
    // a look at its docked rectangle.
    if (slidOut || PreviewPaneOut(pane))
        m_previewPane->SetPreviewFileText(path);
}

bool ZandolinXFrame::PreviewPaneOut(wxAuiPaneInfo& pane)
{
    // A pane can be flagged as shown and still take no room, so its laid-out width must be above 0
    // too.
    return pane.IsShown() && !zdAui::IsAutoHide(pane) && pane.rect.width > 0;
}

bool ZandolinXFrame::PreviewShows()
{
    wxAuiPaneInfo& pane = m_manager.GetPane(zdAui::paneFilePreview);
    if (!pane.IsOk() || !pane.window || !m_previewPane)
        return false;
    // A parked pane counts as showing while auto-show is on, because SetPreviewText would slide it
    // out for the next file.
    return (m_previewAutoShow && zdAui::IsAutoHide(pane)) || PreviewPaneOut(pane);
}

void ZandolinXFrame::PreviewFile(const wxString& path)
{
    // An empty path is passed on as null, which SetPreviewText hands to the preview pane in place
    // of a file.
    SetPreviewText(path.empty() ? nullptr : path.wc_str(), false);
}
