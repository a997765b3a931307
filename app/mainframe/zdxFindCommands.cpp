#include "mainframe/zdxFindCommands.h"

#include "Config/zdConfig.h"
#include "comparewindow/zdxBinaryCompareWindow.h"
#include "dialogs/BinFindTarget.h"
#include "dialogs/TextFindHost.h"
#include "dialogs/zdxBinModeFindDlg.h"
#include "dialogs/zdxFindDlg.h"
#include "mainframe/ZandolinXFrame.h"
#include "mainframe/zdxEditCommands.h"
#include "mainframe/zdxSessionPage.h"
#include "services/zdxEvents.h"
#include "textcompare/CTextModes.h"
#include "textview/CBookmarkDialog.h"
#include "textview/CListCtrlText3Ex.h"

#include <wx/app.h>
#include <wx/textentry.h>

namespace {

constexpr int kFind = 30021;
constexpr int kSelectAll = 30031;
constexpr int kBookmarks = 30028;
constexpr int kBinaryFindDialogId = 10041;

CTextModes* TextControllerOf(zdxSessionPage* page)
{
    return page && IsTextMode(page->GetCompareMode()) ? page->TextController() : nullptr;
}

// The find window asks the main window of the moment for the active session, so one
// host serves every window; the last searched text is the "FindHistory" setting.
class FrameFindHost : public zdxTextFindHost, public zdxTextFinder
{
public:
    wxEvtHandler* GetMainFrameHandler() override
    {
        return ZandolinXFrame::GetInstance(false, false, false);
    }
    zdxTextFinder* GetActiveTextFinder() override { return Modes() ? this : nullptr; }
    wxString& AppFindText() override { return zdConfig::Instance()->m_findHistory; }

    int GetCompareMode() const override
    {
        const zdxSessionPage* page = Page();
        return page ? page->GetCompareMode() : 0;
    }
    int FindNext(wxString text, int matchCase, int wholeWord, int down) override
    {
        CTextModes* modes = Modes();
        // The window makes the found characters the pane's selection.
        return modes && modes->FindNext(text, matchCase != 0, wholeWord != 0, down != 0) ? 1 : 0;
    }

private:
    static zdxSessionPage* Page()
    {
        ZandolinXFrame* frame = ZandolinXFrame::GetInstance(false, false, false);
        return frame ? frame->ActiveSessionPage() : nullptr;
    }
    static CTextModes* Modes() { return TextControllerOf(Page()); }
};

FrameFindHost& FindHost()
{
    static FrameFindHost host;
    return host;
}

class BinaryFindTarget : public zdxBinFindTarget
{
public:
    explicit BinaryFindTarget(CBinModes& modes) : m_modes(modes) {}
    stBinFindParams* GetFindParams() override { return &m_modes.FindRecord(); }
    int FindNext() override { return m_modes.FindNext() ? 1 : 0; }

private:
    CBinModes& m_modes;
};

// The find window, unless it is closing already (a closed one waits for idle time).
wxWindow* TextFindWindow(ZandolinXFrame& frame)
{
    for (wxWindow* child : frame.GetChildren())
        if (child->GetId() == kTextFindWindowId && !wxTheApp->IsScheduledForDestruction(child))
            return child;
    return nullptr;
}

void OpenTextFind(ZandolinXFrame& frame, zdxSessionPage& page)
{
    if (TextFindWindow(frame))
        return;
    FrameFindHost& host = FindHost();
    auto* dialog = new zdxFindDlg(&host, &frame, host.AppFindText(), kTextFindWindowId);
    dialog->Show();
    page.ResetWordSelection();
}

// Searches the pane active now; the dialog is modal.
void OpenBinaryFind(zdxSessionPage& page)
{
    zdxBinaryCompareWindow* session = page.BinarySession();
    CBinModes* modes = session ? session->GetBinModes() : nullptr;
    if (!modes)
        return;
    modes->FindRecord().side = static_cast<std::uint8_t>(session->GetActiveSide());
    BinaryFindTarget target(*modes);
    zdxBinModeFindDlg dialog(&target, &modes->FindRecord(), &page, wxString(), kBinaryFindDialogId);
    dialog.ShowModal();
}

void OnFind(ZandolinXFrame& frame)
{
    zdxSessionPage* page = frame.ActiveSessionPage();
    if (!page)
        return;
    if (TextControllerOf(page))
        OpenTextFind(frame, *page);
    else if (IsBinaryMode(page->GetCompareMode()))
        OpenBinaryFind(*page);
}

// A focused path box selects its text; the active pane's rows are selected when its
// list has the focus; otherwise nothing happens.
void SelectAll(zdxSessionPage* page)
{
    if (!page)
        return;
    if (wxTextEntry* box = FocusedPathBox(page)) {
        box->SelectAll();
        return;
    }
    CTextModes* modes = TextControllerOf(page);
    CListCtrlText3Ex* view = modes ? page->PaneView(modes->m_nActivePane) : nullptr;
    if (view && wxWindow::FindFocus() == view)
        view->SelectAllLines();
}

void OnBookmarks(ZandolinXFrame& frame)
{
    zdxSessionPage* page = frame.ActiveSessionPage();
    CTextModes* modes = TextControllerOf(page);
    if (!modes || !page->PaneGroup())
        return;
    wxString paths[3];
    for (int pane = 1; pane <= 3; ++pane)
        if (page->PaneSession(pane).hasFile)
            paths[pane - 1] = page->PaneSession(pane).path;
    CBookmarkDialog dialog(&frame, *page->PaneGroup(), paths);
    if (dialog.ShowModal() == wxID_OK)
        modes->OnBookmarks(0);
}

} // namespace

void BindFindCommands(ZandolinXFrame& frame)
{
    frame.Bind(
        wxEVT_MENU, [&frame](wxCommandEvent&) { OnFind(frame); }, kFind);
    frame.Bind(
        wxEVT_MENU, [&frame](wxCommandEvent&) { SelectAll(frame.ActiveSessionPage()); },
        kSelectAll);
    frame.Bind(
        wxEVT_MENU, [&frame](wxCommandEvent&) { OnBookmarks(frame); }, kBookmarks);
    frame.Bind(zdxEVT_FIND_CLOSE_EVENT, [&frame](orvCommandEvent&) {
        if (wxWindow* dialog = TextFindWindow(frame))
            dialog->Destroy();
    });
}
