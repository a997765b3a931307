/*
 * Reads the session shown into a plain zdxContextMenuState, has BuildContextMenu choose the
 * entries for it, turns them into a wxMenu and pops that up. ShowContextMenu runs this chain, and
 * the pane menu owner enters it after finding the page and the frame that hold the pane. The state
 * is filled in two steps: the fields common to the modes first, then the text, folder or binary
 * part, which relies on the mode already set. Popping up goes through one replaceable function
 * shared by the whole program.
 */
#include "mainframe/zdxContextMenuPopup.h"

#include "comparewindow/zdxFolderCompareWindow.h"
#include "mainframe/SecondComparison.h"
#include "mainframe/zdxSessionPage.h"
#include "menus/wx/CommandImages.h"
#include "textcompare/CTextModes.h"
#include "textview/CListCtrlText3Ex.h"
#include "textview/zdxPaneMenuOwner.h"

#include <wx/intl.h>
#include <wx/menu.h>
#include <wx/toplevel.h>
#include <wx/window.h>

namespace {

class PaneMenus : public zdxPaneMenuOwner
{
public:
    void ShowPaneContextMenu(wxWindow& window, int, const wxPoint& point, unsigned flags) override
    {
        zdxSessionPage* page = nullptr;
        // The climb starts at the pane's parent and stops at the first zdxSessionPage. A pane
        // outside such a page leaves page null, and the menu is then built for no session.
        for (wxWindow* parent = window.GetParent(); parent && !page; parent = parent->GetParent())
            page = dynamic_cast<zdxSessionPage*>(parent);
        // The point arrives in the pane's own coordinates, so it goes through the screen before
        // ShowContextMenu turns it into the frame's. The cast keeps the low eight bits of flags:
        // 0x104 would arrive as 0x04.
        if (wxWindow* frame = wxGetTopLevelParent(&window))
            ShowContextMenu(*frame, page, window.ClientToScreen(point),
                            static_cast<unsigned char>(flags), false);
    }

    void OpenInTextEditor(wxWindow& window) override
    {
        constexpr int kEditInPellmark = 30199;
        // After the click: the editor, or the page that says it is not installed,
        // comes once the mouse is done with the pane.
        if (wxWindow* frame = wxGetTopLevelParent(&window)) {
            wxCommandEvent open(wxEVT_MENU, kEditInPellmark);
            open.SetEventObject(frame);
            // The event is queued as a copy, so the local object may go out of scope before the
            // frame handles it.
            wxPostEvent(frame, open);
        }
    }
};

zdxMenuPopper& Popper()
{
    static zdxMenuPopper popper;
    return popper;
}

void FillTextState(zdxSessionPage& page, CTextModes& modes, zdxContextMenuState& state)
{
    state.activePane = modes.m_nActivePane;
    state.activePair = modes.m_nActivePair;
    for (int pane = 1; pane <= 3; ++pane)
        state.loaded[pane - 1] = page.PaneSession(pane).hasFile;
    const bool threeWay = state.mode == 4;
    // A 2-way mode accepts panes 1 and 2 only; with active pane 3 or 0 no box is read and the flag
    // keeps its default.
    if (state.activePane >= 1 && state.activePane <= (threeWay ? 3 : 2))
        state.activeBoxHasText = !page.GetBoxText(state.activePane).empty();
    // The controller's cache is indexed by its merge commands: right to left after,
    // left to right after, right to left before, left to right before, right to left,
    // left to right.
    static const std::pair<zdxMergeFlag, int> kFlags[] = {
        {kMergeRightToLeftAfterFlag, 0},  {kMergeLeftToRightAfterFlag, 1},
        {kMergeRightToLeftBeforeFlag, 2}, {kMergeLeftToRightBeforeFlag, 3},
        {kMergeRightToLeftFlag, 4},       {kMergeLeftToRightFlag, 5}};
    // The two tables are indexed the other way round: left to right of pair 1-2 is read from
    // m_nMergeEnabled[5][0] and stored in mergeFlags[0][kMergeLeftToRightFlag].
    for (int pair = 0; pair < 2; ++pair)
        for (const auto& [flag, command] : kFlags)
            state.mergeFlags[pair][flag] = modes.m_nMergeEnabled[command][pair] != 0;
    if (CListCtrlText3Ex* view = page.PaneView(state.activePane)) {
        const std::vector<int> rows = view->GetSelectedRows();
        // The first selected row stands for the caret; -1 says that no row is selected.
        state.caretRow = rows.empty() ? -1 : rows.front();
    }
    for (int pane = 1; pane <= 3; ++pane)
        state.alignment[pane - 1] = page.GetAlignmentLine(pane);
    state.pasteEnabled = modes.GetPasteEnabled(1) != 0;
}

void FillFolderState(zdxFolderCompareWindow& session, zdxContextMenuState& state)
{
    state.hasController = true;
    // The page's own answer, stored before this call, must survive, so the session's is only added
    // to it.
    state.running = state.running || session.IsComparing();
    for (int side = 1; side <= 3; ++side)
        state.loaded[side - 1] = !session.GetSidePath(side).empty();
    zdxFolderMenuState& folder = state.folder;
    folder.clickedSide = state.activePane = session.ClickedSide();
    folder.hasRow = session.MenuRow().hasRow;
    folder.presence = session.MenuRow().presence;
    folder.rowIsFolder = session.MenuRow().folder;
    folder.lastRowIsFile = session.LastRowIsFile();
    CDirModes& modes = session.Modes();
    folder.markEnabled = modes.IsMarkFilesEnabled(folder.clickedSide);
    folder.hideMarkedEnabled = modes.IsHideMarkedEnabled();
    folder.showHiddenEnabled = modes.IsShowHiddenEnabled();
    for (int pane = 1; pane <= 3; ++pane) {
        const FolderOpenSelection chosen = session.OpenCandidates().GetSelected(pane);
        folder.chosen[pane - 1] = PathToLoad({chosen.name, chosen.folder, chosen.flags});
    }
}

} // namespace

zdxContextMenuState ContextMenuStateOf(zdxSessionPage* page, unsigned char stateBits,
                                       bool newSession)
{
    zdxContextMenuState state;
    state.newSession = newSession;
    state.stateBits = stateBits;
    // Without a page only newSession and stateBits are set, and the rest keeps its defaults.
    if (!page)
        return state;
    state.hasWindow = true;
    state.hasSession = true;
    state.toolbarEnabled = page->ToolsEnabled();
    state.mode = page->GetCompareMode();
    state.running = page->IsCompareRunning();
    state.showMode = page->GetShowMode();
    state.readOnlyPane = page->GetReadOnlyPane();
    // A text mode without a controller matches none of the branches, so hasController and the
    // loaded flags stay at their defaults.
    if (CTextModes* modes = page->TextController(); modes && IsTextMode(state.mode)) {
        state.hasController = true;
        FillTextState(*page, *modes, state);
    } else if (zdxFolderCompareWindow* folders = page->FolderSession();
               folders && IsFolderMode(state.mode)) {
        FillFolderState(*folders, state);
    } else if (IsBinaryMode(state.mode)) {
        for (int pane = 1; pane <= 2; ++pane)
            state.loaded[pane - 1] = !page->BinaryFileName(pane).empty();
    }
    return state;
}

std::unique_ptr<wxMenu> NewContextMenu(const std::vector<zdxContextMenuEntry>& entries)
{
    auto menu = std::make_unique<wxMenu>();
    for (const zdxContextMenuEntry& entry : entries) {
        const wxString label = wxGetTranslation(entry.label) + entry.labelTail;
        if (entry.kind == zdxContextMenuEntry::kSeparator) {
            menu->AppendSeparator();
        } else if (entry.kind == zdxContextMenuEntry::kSubmenu) {
            // The parent menu takes ownership of the submenu, so the unique_ptr gives it up here.
            menu->Append(wxID_ANY, label, NewContextMenu(entry.children).release());
        } else {
            auto item = new wxMenuItem(menu.get(), entry.id, label, wxString(),
                                       entry.checkable ? wxITEM_CHECK : wxITEM_NORMAL);
            if (entry.image)
                item->SetBitmap(zdBmpProvider::GetBmp16(
                    entry.image, entry.enabled ? kIconNormal : kIconDisabled));
            menu->Append(item);
            // Check works only on an item that is already in its menu, so this follows Append.
            if (entry.checked)
                item->Check(true);
            if (!entry.enabled)
                menu->Enable(entry.id, false);
        }
    }
    return menu;
}

zdxPaneMenuOwner& PaneContextMenus()
{
    static PaneMenus menus;
    return menus;
}

void SetContextMenuPopper(zdxMenuPopper popper)
{
    Popper() = std::move(popper);
}

void PopUpMenu(wxWindow& window, wxMenu& menu, const wxPoint& at)
{
    if (Popper())
        Popper()(window, menu, at);
    else
        window.PopupMenu(&menu, at);
}

void PopUpMenu(wxWindow& window, const std::vector<zdxContextMenuEntry>& entries, const wxPoint& at)
{
    // The menu is destroyed when this function returns, so a popper must not keep a reference to
    // it.
    std::unique_ptr<wxMenu> menu = NewContextMenu(entries);
    PopUpMenu(window, *menu, at);
}

void ShowContextMenu(wxWindow& frame, zdxSessionPage* page, const wxPoint& screen,
                     unsigned char stateBits, bool newSession)
{
    const std::vector<zdxContextMenuEntry> entries =
        BuildContextMenu(ContextMenuStateOf(page, stateBits, newSession));
    if (!entries.empty())
        PopUpMenu(frame, entries, frame.ScreenToClient(screen));
}
