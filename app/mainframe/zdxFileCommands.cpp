#include "mainframe/zdxFileCommands.h"

#include "binaryview/zdxBinaryCompareFrm.h"
#include "mainframe/ZandolinXFrame.h"
#include "mainframe/zdxSessionPage.h"
#include "textcompare/CTextModes.h"

namespace {

constexpr int kOpenFirst = 30001; // to 30003
constexpr int kSaveAs = 30004;
constexpr int kSaveChanges = 30007;
constexpr int kSaveResult = 30008;

// False when the session's mode has no open dialog here yet (the folder modes), so
// the command goes on to the frame's other rows.
bool OpenIntoPane(zdxSessionPage& page, int pane)
{
    const int mode = page.GetCompareMode();
    if (IsTextMode(mode)) {
        CTextModes* modes = page.TextController();
        if (modes && (pane < 3 || mode == 4) && page.SettleUnsavedChanges())
            modes->OnButtonOpen(pane);
        return true;
    }
    if (IsBinaryMode(mode)) {
        if (zdxBinaryCompareFrm* view = pane < 3 ? page.BinaryFrame(pane) : nullptr)
            view->OpenFileDialog();
        return true;
    }
    // A folder side (the third only in 3-way folder sessions) waits for the folder views.
    const bool folderSide = IsFolderMode(mode) && (pane < 3 || mode == 2);
    return !folderSide;
}

} // namespace

void BindFileCommands(ZandolinXFrame& frame)
{
    for (int pane = 1; pane <= 3; ++pane)
        frame.Bind(
            wxEVT_MENU,
            [&frame, pane](wxCommandEvent& event) {
                zdxSessionPage* page = frame.ActiveSessionPage();
                if (page && !OpenIntoPane(*page, pane))
                    event.Skip();
            },
            kOpenFirst + pane - 1);
    // The text session's own rows save, and a binary session's Save As; other sessions
    // have nothing to save this way.
    for (int id : {kSaveAs, kSaveChanges})
        frame.Bind(
            wxEVT_MENU,
            [&frame, id](wxCommandEvent& event) {
                zdxSessionPage* page = frame.ActiveSessionPage();
                const int mode = page ? page->GetCompareMode() : 0;
                if (page && (IsTextMode(mode) || (id == kSaveAs && IsBinaryMode(mode))))
                    event.Skip();
            },
            id);
    // The report of the active session in its display filter.
    frame.Bind(
        wxEVT_MENU,
        [&frame](wxCommandEvent&) {
            if (zdxSessionPage* page = frame.ActiveSessionPage())
                page->SaveResult(static_cast<unsigned>(page->GetShowMode()));
        },
        kSaveResult);
}
