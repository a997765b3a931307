/*
 * Adds the browser view commands and the Legend & Filters switch to the main frame.
 * BindBrowserViewCommands ties each command to a handler that looks up the active session page
 * when it runs, so the bindings survive tab changes. The two popups offer one entry per pane, and
 * choosing one comes back as a separate command with its own id. Files are opened through a
 * replaceable program starter kept for the whole program, or the platform's own way while none is
 * set.
 */
#include "mainframe/zdxBrowserViewCommands.h"

#include "aui/zdAuiPaneNames.h"
#include "aui/zdAuiPaneState.h"
#include "mainframe/ZandolinXFrame.h"
#include "mainframe/zdxContextMenuPopup.h"
#include "mainframe/zdxSessionPage.h"
#include "textcompare/CTextModes.h"

#include <wx/utils.h>

namespace {

constexpr int kToggleBrowserViewPopup = 30278;
constexpr int kToggleBrowserView = 30144;
constexpr int kToggleBrowserViewOfPane = 30272; // to 30274
constexpr int kOpenInBrowserPopup = 30148;
constexpr int kOpenPaneInBrowser = 30275; // to 30277
constexpr int kLegendAndFilters = 30191;

zdPlatform::ProgramStarter& Starter()
{
    // A function-local static, created empty on first use; the reference returned lets
    // SetBrowserProgramStarter replace it.
    static zdPlatform::ProgramStarter starter;
    return starter;
}

// The panes whose files are open (text) or named (binary).
bool PaneHasFile(zdxSessionPage& page, int pane)
{
    const int mode = page.GetCompareMode();
    if (IsTextMode(mode))
        return (pane < 3 || mode == 4) && page.PaneSession(pane).hasFile;
    return IsBinaryMode(mode) && pane < 3 && !page.BinaryFileName(pane).empty();
}

wxString PaneFile(zdxSessionPage& page, int pane)
{
    // An empty string stands for no file, which OpenInBrowser takes as nothing to do.
    if (!PaneHasFile(page, pane))
        return wxString();
    return IsTextMode(page.GetCompareMode()) ? page.PaneSession(pane).path
                                             : page.BinaryFileName(pane);
}

void PopUpPaneChoice(ZandolinXFrame& frame, std::vector<zdxContextMenuEntry> entries)
{
    // The mouse position is in screen coordinates, while the menu wants them relative to the
    // frame.
    PopUpMenu(frame, entries, frame.ScreenToClient(wxGetMousePosition()));
}

void OnToggleBrowserViewPopup(ZandolinXFrame& frame)
{
    zdxSessionPage* page = frame.ActiveSessionPage();
    if (!page || !IsTextMode(page->GetCompareMode()))
        return;
    static const char* const kLabels[] = {wxTRANSLATE("Toggle frame 1"),
                                          wxTRANSLATE("Toggle frame 2"),
                                          wxTRANSLATE("Toggle frame 3")};
    std::vector<zdxContextMenuEntry> entries(3);
    // Set once any pane has a file; if none has, no menu appears, rather than one with every entry
    // disabled.
    bool any = false;
    for (int pane = 1; pane <= 3; ++pane) {
        zdxContextMenuEntry& entry = entries[pane - 1];
        entry.label = kLabels[pane - 1];
        // The pane number is coded in the id: pane 1 gives 30272 and pane 3 gives 30274, matching
        // the loop in BindBrowserViewCommands.
        entry.id = kToggleBrowserViewOfPane + pane - 1;
        entry.enabled = PaneHasFile(*page, pane);
        entry.checkable = true;
        any = any || entry.enabled;
    }
    if (any)
        PopUpPaneChoice(frame, std::move(entries));
}

void OnOpenInBrowserPopup(ZandolinXFrame& frame)
{
    static const char* const kLabels[] = {wxTRANSLATE("Open frame 1"), wxTRANSLATE("Open frame 2"),
                                          wxTRANSLATE("Open frame 3")};
    // These entries are not disabled for panes without a file; choosing one simply ends in
    // OpenInBrowser without an effect.
    std::vector<zdxContextMenuEntry> entries(3);
    for (int pane = 1; pane <= 3; ++pane) {
        entries[pane - 1].label = kLabels[pane - 1];
        entries[pane - 1].id = kOpenPaneInBrowser + pane - 1;
    }
    PopUpPaneChoice(frame, std::move(entries));
}

void ToggleBrowserView(ZandolinXFrame& frame, int pane)
{
    zdxSessionPage* page = frame.ActiveSessionPage();
    // Both the page and its text controller may be missing, and modes is null in either case, so
    // the one test below also protects the use of page.
    CTextModes* modes = page ? page->TextController() : nullptr;
    if (!modes || !IsTextMode(page->GetCompareMode()))
        return;
    // 0 comes from the command that names no pane and is replaced by the active one; the per-pane
    // commands pass 1 to 3.
    if (pane == 0)
        pane = modes->m_nActivePane;
    page->ToggleTextBrowserView(pane);
}

// The desktop opens the file by its type, a web page in the web browser.
void OpenInBrowser(ZandolinXFrame& frame, int pane)
{
    zdxSessionPage* page = frame.ActiveSessionPage();
    const wxString path = page ? PaneFile(*page, pane) : wxString();
    if (path.empty())
        return;
    // An empty starter must not be passed on as if it could be called, so the overload without one
    // is used.
    if (Starter())
        zdPlatform::OpenDocument(path.utf8_string(), Starter());
    else
        zdPlatform::OpenDocument(path.utf8_string());
}

// A hidden pane is shown at the size it had; an auto-hidden one becomes docked again.
void OnLegendAndFilters(ZandolinXFrame& frame)
{
    wxAuiPaneInfo& pane = frame.DockManager().GetPane(zdAui::paneLegendFilters);
    if (pane.IsOk() && pane.window) {
        // The size has to be stored before the pane is hidden. Auto-hide is then lifted before the
        // shown flag is flipped, and Update puts the changes on screen in one go.
        pane.BestSize(pane.window->GetSize());
        zdAui::AutoHide(pane, false);
        pane.Show(!pane.IsShown());
        frame.DockManager().Update();
    }
    frame.Layout();
}

void OnUpdateLegendAndFilters(ZandolinXFrame& frame, wxUpdateUIEvent& event)
{
    const wxAuiPaneInfo& pane = frame.DockManager().GetPane(zdAui::paneLegendFilters);
    // Unlike PreviewPaneOut, this does not look at auto-hide or width, so the check mark follows
    // the shown flag alone.
    const bool shown = pane.IsOk() && pane.window && pane.IsShown();
    event.Enable(true);
    event.Check(shown);
    // The toolbar button is set along with the menu's check mark, so the two agree after each
    // update.
    if (CToolbarManager* toolbars = frame.ToolbarManager())
        toolbars->SetToggledBitmap(kLegendAndFilters, shown);
}

} // namespace

void SetBrowserProgramStarter(zdPlatform::ProgramStarter starter)
{
    Starter() = std::move(starter);
}

void BindBrowserViewCommands(ZandolinXFrame& frame)
{
    // The handlers hold the frame by reference; they are bound to that same frame and so do not
    // outlive it.
    frame.Bind(
        wxEVT_MENU, [&frame](wxCommandEvent&) { OnToggleBrowserViewPopup(frame); },
        kToggleBrowserViewPopup);
    frame.Bind(
        wxEVT_MENU, [&frame](wxCommandEvent&) { ToggleBrowserView(frame, 0); }, kToggleBrowserView);
    frame.Bind(
        wxEVT_MENU, [&frame](wxCommandEvent&) { OnOpenInBrowserPopup(frame); },
        kOpenInBrowserPopup);
    for (int pane = 1; pane <= 3; ++pane) {
        // The pane is captured by value, because the loop variable is gone by the time the command
        // runs.
        frame.Bind(
            wxEVT_MENU, [&frame, pane](wxCommandEvent&) { ToggleBrowserView(frame, pane); },
            kToggleBrowserViewOfPane + pane - 1);
        frame.Bind(
            wxEVT_MENU, [&frame, pane](wxCommandEvent&) { OpenInBrowser(frame, pane); },
            kOpenPaneInBrowser + pane - 1);
    }
    frame.Bind(
        wxEVT_MENU, [&frame](wxCommandEvent&) { OnLegendAndFilters(frame); }, kLegendAndFilters);
    frame.Bind(
        wxEVT_UPDATE_UI,
        [&frame](wxUpdateUIEvent& event) { OnUpdateLegendAndFilters(frame, event); },
        kLegendAndFilters);
}
