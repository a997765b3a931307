/*
 * Runs the commands that close the active pane's file and delete it or hand it to the
 * secure-delete tool. ActiveSide picks the side and PathOf its path, and both commands and the
 * menu state build on these two, so an empty path means there is nothing to act on. The path is
 * copied before PageFileHolder closes the file, because the session no longer gives it afterwards.
 * Folder sessions take their own way and delete the selected rows.
 */
#include "mainframe/zdxDeleteFileCommand.h"

#include "binaryview/zdxBinaryCompareFrm.h"
#include "comparewindow/zdxBinaryCompareWindow.h"
#include "comparewindow/zdxFolderCompareWindow.h"
#include "files/PaneFileDeletion.h"
#include "mainframe/CZDx_OrvIntegration.h"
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
        // Pane 3 counts only in mode 4; in another text mode it gives 0, as does a controller
        // without an active pane.
        return pane >= 1 && pane <= (mode == 4 ? 3 : 2) ? pane : 0;
    }
    if (IsBinaryMode(mode) && page.BinarySession()) {
        const int side = page.BinarySession()->GetActiveSide();
        return side == 1 || side == 2 ? side : 0;
    }
    return 0;
}

// A text pane without a file gives an empty path, whatever its session record still holds.
wxString PathOf(zdxSessionPage& page, int side)
{
    if (IsTextMode(page.GetCompareMode()))
        return page.PaneSession(side).hasFile ? page.PaneSession(side).path : wxString();
    return page.BinaryFileName(side);
}

// Lets DeletePaneFile close a file without knowing the kind of session. It keeps only a reference,
// so it must not outlive the page.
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
        // Success is judged by the session itself: the side is closed when it gives no path any
        // more, which also holds for one that was empty before.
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

bool RunSecureStore(zdxSessionPage* page, int operation, unsigned& promptWord)
{
    const int mode = page ? page->GetCompareMode() : 0;
    if (!page || page->IsClosing() || page->IsCompareRunning() ||
        !(IsTextMode(mode) || IsBinaryMode(mode)))
        return false;
    const int side = ActiveSide(*page);
    const wxString path = side ? PathOf(*page, side) : wxString();
    if (path.empty())
        return false;
    const unsigned answer = ZDxMessageBoxEx(
        _("In order to securely store a file or encrypt it with Morbeck, it must first be "
          "closed.\nZandolin will close your file in order to complete this action.")
            .wc_str(),
        0, promptWord, zdxBoxStyle::kOk, wxICON_INFORMATION, nullptr, nullptr, 1);
    // Ticked, the notice is not shown again, however it was closed.
    if (!zdxPromptState::ShouldAsk(promptWord))
        promptWord = zdxPromptState::AfterAnswer(zdxANSWER_OK, true);
    // A notice that is not confirmed still counts as handled: the file stays open and the caller
    // gets true, not the false of a session that cannot run the command.
    if (answer != zdxANSWER_OK)
        return true;
    PageFileHolder holder(*page);
    holder.ClosePaneFile(side);
    page->UpdateTabCaption();
    // The tool stores or encrypts the file itself: it is handed over, not deleted here.
    wxArrayString files;
    files.Add(path);
    CZDx_OrvIntegration::ZD_SendFilesToOrvApp(&files, CZDx_OrvIntegration::kSecureDelete,
                                              operation);
    return true;
}

std::optional<zdxCommandState> GetDeleteFileCommandState(zdxSessionPage* page, bool closing)
{
    zdxCommandState state;
    if (!page || closing || page->IsClosing() || page->IsCompareRunning())
        return state;
    const int side = ActiveSide(*page);
    // A folder session is enabled without a look at its selection; a text or binary one needs a
    // file on its active side, the same test the command makes.
    state.enabled =
        IsFolderMode(page->GetCompareMode()) || (side != 0 && !PathOf(*page, side).empty());
    return state;
}
