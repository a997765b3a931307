#include "mainframe/zdxFileCommands.h"

#include "binaryview/zdxBinaryCompareFrm.h"
#include "comparewindow/zdxFolderCompareWindow.h"
#include "dialogs/Favorites.h"
#include "mainframe/ZandolinXFrame.h"
#include "mainframe/zdxSessionPage.h"
#include "textcompare/CTextModes.h"

namespace {

constexpr int kOpenFirst = 30001; // to 30003
constexpr int kSaveAs = 30004;
constexpr int kSaveChanges = 30007;
constexpr int kFavorites = 30006;

// The favourites reach the session's panes as the user's typing does.
class FavoritesTargetOf : public zdxFavoritesTarget
{
public:
    explicit FavoritesTargetOf(zdxSessionPage& page) : m_page(page) {}
    wxString PanePath(int pane) const override { return m_page.ShownPanePath(pane); }
    // Unsaved merges are asked about first; the pane then enables Go itself.
    bool OpenInPane(int pane, const wxString& path) override
    {
        return m_page.LoadTypedPath(pane, path);
    }

private:
    zdxSessionPage& m_page;
};
constexpr int kSaveResult = 30008;

// False when the session's mode has no such pane, so the command goes on to the frame's
// other rows.
bool OpenIntoPane(zdxSessionPage& page, int pane)
{
    const int mode = page.GetCompareMode();
    if (IsTextMode(mode)) {
        // Go waits for the pane's file: once the panes hold theirs it starts them.
        if (pane < 3 || mode == 4)
            page.OpenPaneFile(pane);
        return true;
    }
    if (IsBinaryMode(mode)) {
        if (zdxBinaryCompareFrm* view = pane < 3 ? page.BinaryFrame(pane) : nullptr)
            view->OpenFileDialog();
        return true;
    }
    // A folder side (the third only in 3-way folder sessions) asks for its folder.
    zdxFolderCompareWindow* folders = page.FolderSession();
    if (!IsFolderMode(mode) || !folders || (pane == 3 && mode != 2))
        return false;
    folders->AskSideFolder(pane);
    return true;
}

} // namespace

void BindFileCommands(ZandolinXFrame& frame)
{
    frame.Bind(
        wxEVT_MENU,
        [&frame](wxCommandEvent&) {
            zdxSessionPage* page = frame.ActiveSessionPage();
            if (!page || page->GetCompareMode() < 0)
                return;
            FavoritesTargetOf target(*page);
            Favorites favorites(&frame, page->GetCompareMode(), &target);
            favorites.ShowModal();
        },
        kFavorites);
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
