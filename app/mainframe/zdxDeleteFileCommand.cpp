#include "mainframe/zdxDeleteFileCommand.h"

#include "binaryview/zdxBinaryCompareFrm.h"
#include "comparewindow/zdxBinaryCompareWindow.h"
#include "comparewindow/zdxFolderCompareWindow.h"
#include "files/PaneFileDeletion.h"
#include "mainframe/FrameDeletePrompt.h"
#include "mainframe/zdxEditCommands.h"
#include "mainframe/zdxSessionPage.h"
#include "services/PromptService.h"
#include "textcompare/CTextModes.h"

#include <wx/intl.h>

namespace {

// The pane of a text or binary session whose file the command deletes: the text
// controller's active pane, or the binary window's active side; 0 for none.
int ActiveSide(zdxSessionPage& page)
{
    const int mode = page.GetCompareMode();
    if (IsTextMode(mode)) {
        const CTextModes* modes = page.TextController();
        const int pane = modes ? modes->m_nActivePane : 0;
        return pane >= 1 && pane <= (mode == 4 ? 3 : 2) ? pane : 0;
    }
    if (IsBinaryMode(mode) && page.BinarySession()) {
        const int side = page.BinarySession()->GetActiveSide();
        return side == 1 || side == 2 ? side : 0;
    }
    return 0;
}

wxString PathOf(zdxSessionPage& page, int side)
{
    if (IsTextMode(page.GetCompareMode()))
        return page.PaneSession(side).hasFile ? page.PaneSession(side).path : wxString();
    return page.BinaryFileName(side);
}

class PageFileHolder : public zdxPaneFileHolder
{
public:
    explicit PageFileHolder(zdxSessionPage& page) : m_page(page) {}

    bool ClosePaneFile(int side) override
    {
        if (CTextModes* modes = m_page.TextController();
            modes && IsTextMode(m_page.GetCompareMode())) {
            modes->SetRLUndo(0, 0);
            modes->CloseFile(static_cast<unsigned char>(side), 1, 1, 0, 0, 1);
        } else if (zdxBinaryCompareFrm* view = m_page.BinaryFrame(side)) {
            view->CloseFile();
        }
        return PathOf(m_page, side).empty();
    }

private:
    zdxSessionPage& m_page;
};

} // namespace

void RunDeleteFileCommand(zdxSessionPage* page, ZandolinXFrame& frame)
{
    if (!page || FocusedPathBox(page))
        return;
    if (IsFolderMode(page->GetCompareMode())) {
        if (zdxFolderCompareWindow* folders = page->FolderSession())
            folders->DeleteSelectedRows(
                FrameDeletePrompt(frame, page->SessionId(), page->GetCompareMode()));
        return;
    }
    const int side = ActiveSide(*page);
    const wxString path = side ? PathOf(*page, side) : wxString();
    if (path.empty())
        return;
    PageFileHolder holder(*page);
    DeletePaneFile(path, side, holder);
    page->UpdateTabCaption();
}

std::optional<zdxCommandState> GetDeleteFileCommandState(zdxSessionPage* page, bool closing)
{
    zdxCommandState state;
    if (!page || closing || page->IsClosing() || page->IsCompareRunning())
        return state;
    const int side = ActiveSide(*page);
    state.enabled =
        IsFolderMode(page->GetCompareMode()) || (side != 0 && !PathOf(*page, side).empty());
    return state;
}
