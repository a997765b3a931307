/*
 * Ties the folder tree's mouse, keyboard, drag and menu events to the Places list, the host window
 * and the file system. Create builds the tree and the two buttons and binds the handlers; most
 * work after that goes through m_tree, which stays null until then. A right click runs through
 * MenuFor, which notes the hit item and the selection, and the chosen command comes back through
 * OnMenuCommand to RunCommand. Expanding or selecting a folder lists it through ListInPlaces,
 * unless the two block flags mark the change as made by code. The split setting lives in the
 * shared zdConfig, so handlers read it afresh at each event.
 */
#include "places/zdxDirCtrl.h"

#include "Config/zdConfig.h"
#include "ORVThemes/wx/orvBitmapButton.h"
#include "appgui/DragDropState.h"
#include "dialogs/dlgSetFilters.h"
#include "menus/wx/CommandImages.h"
#include "places/model/EntryKinds.h"
#include "places/model/PaneLoading.h"
#include "places/model/PlaceEntries.h"
#include "places/model/PlacesRules.h"
#include "places/model/zdxPlacesHost.h"
#include "places/placeListCtrl.h"
#include "services/PromptService.h"

#include <wx/artprov.h>
#include <wx/dataobj.h>
#include <wx/dirctrl.h>
#include <wx/dnd.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>
#include <wx/treectrl.h>

#include <algorithm>
#include <set>

namespace {

constexpr int kFilterPicture = 30091; // the "Set Filter..." command's picture
// Image index for the item that AddItemsAtRoot appends.
constexpr int kFolderImage = 0;

wxBitmap SplitPicture(bool split)
{
    return wxArtProvider::GetBitmap(split ? wxART_FILE_OPEN : wxART_FOLDER, wxART_CMN_DIALOG,
                                    wxSize(16, 16));
}

// Makes a path absolute and resolves its dots: "/srv/a/../b" becomes "/srv/b".
wxString Normalised(const wxString& path)
{
    // An empty path means "nothing selected" to OnButtonClicked; normalising it would turn it into
    // the current directory.
    if (path.empty())
        return path;
    wxFileName name(path);
    name.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
    return name.GetFullPath();
}

} // namespace

zdxDirCtrl::~zdxDirCtrl()
{
    // The base class destroys its part only after this body, so the handlers are detached while
    // this object can still receive them.
    UnbindTree();
}

// When the base control cannot be created, this returns false before anything is bound and leaves
// m_tree null, so the destructor has nothing to detach.
bool zdxDirCtrl::Create(wxWindow* parent, int id, const wxString& folder, const wxString& filter,
                        int defaultFilter, const wxPoint& pos, const wxSize& size, long style)
{
    m_parentWindow = parent;
    if (!orvThemes::orvDirCtrl::Create(parent, id, folder, pos, size, style, filter, defaultFilter,
                                       "treeCtrl"))
        return false;
    ApplyTheme();
    m_tree = GetTreeCtrl();
    if (m_tree) {
        // Mouse and key events do not travel up to the parent window, so they are bound on the
        // tree itself. UnbindTree must list the same five.
        m_tree->Bind(wxEVT_RIGHT_DOWN, &zdxDirCtrl::OnRMouseDown, this);
        m_tree->Bind(wxEVT_LEFT_DOWN, &zdxDirCtrl::OnLMouseDown, this);
        m_tree->Bind(wxEVT_KEY_DOWN, &zdxDirCtrl::OnKeyDownTree, this);
        m_tree->Bind(wxEVT_LEFT_DCLICK, &zdxDirCtrl::OnMouseLeftDblClick, this);
        m_tree->Bind(wxEVT_MOUSEWHEEL, &zdxDirCtrl::OnWheel, this);
    }
    // Tree and menu notifications do travel up, so binding them on this control is enough.
    Bind(wxEVT_TREE_SEL_CHANGED, &zdxDirCtrl::OnTreeSelected, this);
    Bind(wxEVT_TREE_ITEM_EXPANDED, &zdxDirCtrl::OnTreeItemExpanded, this);
    Bind(wxEVT_TREE_BEGIN_LABEL_EDIT, &zdxDirCtrl::OnTreeLabelBeginEdit, this);
    Bind(wxEVT_TREE_BEGIN_DRAG, &zdxDirCtrl::OnDragInit, this);
    Bind(wxEVT_MENU, &zdxDirCtrl::OnMenuCommand, this);

    m_filterButton = new orvThemes::orvBitmapButton(
        0, this, wxID_ANY, wxDefaultPosition, zdBmpProvider::GetBmp16(kFilterPicture, kIconNormal));
    m_filterButton->SetToolTip(_("Set Filters..."));
    const bool split = zdConfig::Instance()->m_placesSplit;
    if (split)
        SetWindowStyle(wxBORDER_NONE | kStyleFoldersOnly);
    m_splitButton =
        new orvThemes::orvBitmapButton(0, this, wxID_ANY, wxDefaultPosition, SplitPicture(split));
    m_splitButton->SetToolTip(_("Split Window"));
    m_filterButton->Bind(wxEVT_BUTTON, &zdxDirCtrl::OnBrowseBtnClick, this);
    m_splitButton->Bind(wxEVT_BUTTON, &zdxDirCtrl::OnButtonClicked, this);
    RemoveSelection();
    // Comes last because the layout depends on which buttons exist.
    DoResize();
    return true;
}

// Mirrors the tree bindings of Create. Clearing m_tree makes a second call do nothing.
void zdxDirCtrl::UnbindTree()
{
    if (!m_tree)
        return;
    m_tree->Unbind(wxEVT_RIGHT_DOWN, &zdxDirCtrl::OnRMouseDown, this);
    m_tree->Unbind(wxEVT_LEFT_DOWN, &zdxDirCtrl::OnLMouseDown, this);
    m_tree->Unbind(wxEVT_KEY_DOWN, &zdxDirCtrl::OnKeyDownTree, this);
    m_tree->Unbind(wxEVT_LEFT_DCLICK, &zdxDirCtrl::OnMouseLeftDblClick, this);
    m_tree->Unbind(wxEVT_MOUSEWHEEL, &zdxDirCtrl::OnWheel, this);
    m_tree = nullptr;
}

// Null for a missing tree, an invalid item, or an item whose data is absent or of another type.
// Callers have to test the result, except for items in m_selected, which are put there only with a
// record.
wxDirItemData* zdxDirCtrl::RecordOf(const wxTreeItemId& item) const
{
    if (!m_tree || !item.IsOk())
        return nullptr;
    return dynamic_cast<wxDirItemData*>(m_tree->GetItemData(item));
}

// Follows the tree's selection, not the item last clicked with the right button; empty when
// nothing with a record is selected.
wxString zdxDirCtrl::GetPath() const
{
    const wxDirItemData* record = m_tree ? RecordOf(m_tree->GetSelection()) : nullptr;
    return record ? record->m_path : wxString();
}

// Empty for a selected folder as well as for no selection.
wxString zdxDirCtrl::GetFilePath() const
{
    const wxDirItemData* record = m_tree ? RecordOf(m_tree->GetSelection()) : nullptr;
    return record && !record->m_isDir ? record->m_path : wxString();
}

// Leaves expanded untouched when nothing is selected, so the caller must give it a value first.
wxString zdxDirCtrl::GetPathExpand(bool& expanded) const
{
    const wxDirItemData* record = m_tree ? RecordOf(m_tree->GetSelection()) : nullptr;
    if (!record)
        return wxString();
    expanded = record->m_isExpanded;
    return record->m_path;
}

void zdxDirCtrl::SetPath(const wxString& path)
{
    orvThemes::orvDirCtrl::SetPath(path);
}

// These are plain flags, not counters: a nested call that ends with false also lifts the block of
// the outer one.
void zdxDirCtrl::SetBlocks(bool blocked)
{
    m_expandBlocked = blocked;
    m_selectBlocked = blocked;
}

// Expands the parent first so that the item for path exists by the time it is selected. The blocks
// cover the whole sequence, because the tree reports each expansion and selection while the call
// is still running.
void zdxDirCtrl::SelectItem(wxString& path)
{
    if (!m_tree)
        return;
    if (path.length() == 1 && path[0] == '/') {
        RemoveSelection();
        path = "/";
        SetBlocks(true);
        orvThemes::orvDirCtrl::SetPath(path);
        SetBlocks(false);
        return;
    }
    SetBlocks(true);
    // For "/srv/data/a.txt" the last slash is at 9, so "/srv/data" is expanded. A path without a
    // slash is expanded as it stands.
    const int last = path.Find('/', true);
    ExpandPath(last == wxNOT_FOUND ? path : path.Left(last));
    // Expanding can itself select an item, so the selection is cleared again before the wanted one
    // is made.
    RemoveSelection();
    SelectPath(path, true);
    SetBlocks(false);
}

void zdxDirCtrl::RefreshDir(const wxString& path)
{
    if (!m_tree)
        return;
    SetBlocks(true);
    // Collapsing makes the base control drop the folder's children; the expansion below then reads
    // them anew.
    CollapsePath(path);
    RemoveSelection();
    ExpandPath(path);
    SetBlocks(false);
}

void zdxDirCtrl::GetFilters(wxString& out) const
{
    if (wxDirFilterListCtrl* list = GetFilterListCtrl())
        out = FilterPatternOf(list->GetStringSelection());
}

// Rebuilds m_selected from the tree's current selection, so it holds one item or none. An item
// without a record is left out, which lets the loops over m_selected use RecordOf without a null
// test.
void zdxDirCtrl::AddSelections()
{
    if (!m_tree || m_tree->GetId() != kExplorerId)
        return;
    m_selected.clear();
    const wxTreeItemId item = m_tree->GetSelection();
    if (RecordOf(item))
        m_selected.push_back(item);
}

void zdxDirCtrl::RemoveSelection()
{
    if (m_tree)
        m_tree->UnselectAll();
}

void zdxDirCtrl::DoResize()
{
    wxDirFilterListCtrl* list = GetFilterListCtrl();
    if (!m_tree || !list)
        return;
    const wxSize client = GetClientSize();
    // The filter box is as tall as its text needs in the toolkit's theme.
    constexpr int kMargin = 4, kButtonWidth = 26, kLeastBoxHeight = 22;
    // A best height of 18 gives 22, while one of 34 is used unchanged.
    const int boxHeight = std::max(kLeastBoxHeight, list->GetBestSize().GetHeight());
    const ExplorerLayout layout =
        LayoutExplorer(client.x, client.y, m_splitButton != nullptr, m_filterButton != nullptr,
                       kMargin, kButtonWidth, boxHeight);
    if (m_splitButton)
        m_splitButton->SetSize(layout.splitButton);
    if (m_filterButton)
        m_filterButton->SetSize(layout.filterButton);
    list->SetSize(layout.filterList);
    m_tree->SetSize(layout.tree);
}

// Without a host the mode is 0. DoubleClick relies on this: any other mode proves that m_host is
// set.
int zdxDirCtrl::ActiveMode() const
{
    return m_host ? m_host->ActiveCompareMode() : 0;
}

void zdxDirCtrl::ListInPlaces(const wxString& folder, bool refreshExplorer)
{
    // GetFilters leaves the pattern empty when there is no filter list.
    if (m_placesList)
        m_placesList->ListingDirectory(
            folder,
            [this] {
                wxString pattern;
                GetFilters(pattern);
                return pattern;
            }(),
            refreshExplorer);
}

void zdxDirCtrl::OnTreeItemExpanded(wxTreeEvent& event)
{
    // Skipped first so that other handlers see the event on every path out of here.
    event.Skip();
    const wxDirItemData* record = RecordOf(event.GetItem());
    if (!record || m_expandBlocked || !record->m_isDir)
        return;
    // Noted even when the view is not split, so that OnButtonClicked has a folder to fall back on
    // when split view is switched on.
    m_lastFolder = record->m_path;
    if (zdConfig::Instance()->m_placesSplit)
        ListInPlaces(m_lastFolder, true);
}

// Lists a newly selected folder in split view. A record whose path is no longer an existing folder
// changes neither the list nor m_lastFolder.
void zdxDirCtrl::OnTreeSelected(wxTreeEvent& event)
{
    event.Skip();
    if (!zdConfig::Instance()->m_placesSplit || m_selectBlocked || !event.GetItem().IsOk())
        return;
    const wxDirItemData* record = RecordOf(event.GetItem());
    if (!record)
        return;
    // The normalised path is used for the test and the listing, while m_lastFolder keeps the path
    // as the tree records it.
    const wxString path = Normalised(record->m_path);
    if (!IsExistingFolder(path))
        return;
    m_lastFolder = record->m_path;
    ListInPlaces(path, record->m_isExpanded);
}

// Makes an open branch build its children again under the current window style. A collapsed branch
// is left alone, since it has no shown children to renew.
void zdxDirCtrl::Reexpand(const wxTreeItemId& item)
{
    if (!m_tree || !item.IsOk() || !m_tree->IsExpanded(item))
        return;
    m_tree->Collapse(item);
    m_tree->Expand(item);
}

void zdxDirCtrl::OnButtonClicked(wxCommandEvent& event)
{
    zdConfig* settings = zdConfig::Instance();
    // Flipped before anything else, so the host and the tree handlers triggered below already see
    // the new setting.
    settings->m_placesSplit = !settings->m_placesSplit;
    if (m_host)
        m_host->PlacesSplitChanged();
    // Path, expansion state and item are taken before the tree work below can change them. With no
    // selection, path stays empty and expanded stays false.
    bool expanded = false;
    const wxString path = Normalised(GetPathExpand(expanded));
    const wxTreeItemId selected = m_tree ? m_tree->GetSelection() : wxTreeItemId();
    m_splitButton->SetBitmap(SplitPicture(settings->m_placesSplit));
    m_splitButton->SetBitmapPosition(wxLEFT);
    if (settings->m_placesSplit) {
        SetWindowStyle(wxBORDER_NONE | kStyleFoldersOnly);
        SetBlocks(false);
        if (!path.empty() && IsExistingFolder(path)) {
            if (m_placesList)
                m_placesList->ListingDirectory(path, wxString(), false);
            // The blocks are off here, so the expansion reaches OnTreeItemExpanded, which lists
            // the folder once more, now with the chosen filter pattern.
            if (expanded)
                Reexpand(selected);
        } else if (m_placesList) {
            // With no usable folder selected, the list shows the folder last expanded or selected.
            m_placesList->ListingDirectory(m_lastFolder, wxString(), false);
        }
    } else {
        SetWindowStyle(wxBORDER_NONE | kStyleWithFiles);
        // The view is no longer split, so nothing would be listed anyway; the block keeps this
        // expansion from overwriting m_lastFolder.
        SetBlocks(true);
        Reexpand(selected);
        SetBlocks(false);
    }
    Refresh();
    event.Skip();
}

// Ignores its event, which lets RunCommand call it with a blank one. Cancelling the dialog leaves
// the setting, the filter list and the tree as they were.
void zdxDirCtrl::OnBrowseBtnClick(wxCommandEvent&)
{
    zdConfig* settings = zdConfig::Instance();
    dlgSetFilters dialog(m_host ? m_host->DialogParent() : nullptr, settings->m_explorerFilter,
                         10597, _("Set Filters"), wxDefaultPosition, wxSize(400, 300),
                         wxDEFAULT_DIALOG_STYLE);
    if (dialog.ShowModal() != wxID_OK)
        return;
    settings->m_explorerFilter = dialog.m_filters;
    wxDirFilterListCtrl* list = GetFilterListCtrl();
    // Read before the list is refilled, so that the same position can be chosen again afterwards;
    // no choice becomes position 0.
    const int selection = list ? list->GetSelection() : 0;
    wxGenericDirCtrl::SetFilter(dialog.m_filters);
    if (list) {
        list->FillFilterList(dialog.m_filters, selection == wxNOT_FOUND ? 0 : selection);
        // The items already in the tree were read under the old filter, so the tree is built
        // again.
        ReCreateTree();
    }
}

// Selects on the press, because DoubleClick and MayDragSelection later take their path from the
// selection, not from the pointer. The hit test counts only an item's icon or label, so a press on
// the expander goes to the tree without a selection here.
void zdxDirCtrl::OnLMouseDown(wxMouseEvent& event)
{
    int flags = 0;
    const wxTreeItemId hit = m_tree->HitTest(event.GetPosition(), flags);
    if (hit.IsOk() && (flags & wxTREE_HITTEST_ONITEM)) {
        RemoveSelection();
        m_tree->SelectItem(hit);
    }
    event.Skip();
}

void zdxDirCtrl::OnKeyDownTree(wxKeyEvent& event)
{
    // The tree moves its own selection for arrow and page keys; handing them on
    // again would move it twice.
    if (event.GetKeyCode() == WXK_RETURN) {
        // Return is used up here: it renews m_selected and is not handed to the tree.
        AddSelections();
        return;
    }
    event.Skip();
}

// Leaves vertical turns to the tree and scrolls horizontal ones itself. A tree that is not built
// on wxScrollHelper ignores horizontal turns.
void zdxDirCtrl::OnWheel(wxMouseEvent& event)
{
    if (event.GetWheelAxis() == wxMOUSE_WHEEL_VERTICAL) {
        event.Skip();
        return;
    }
    auto* scrolled = dynamic_cast<wxScrollHelper*>(m_tree);
    if (!scrolled)
        return;
    const int rotation = event.GetWheelRotation();
    const int position = m_tree->GetScrollPos(wxHORIZONTAL);
    const int range = m_tree->GetScrollRange(wxHORIZONTAL);
    // Moves only while there is room on the side the turn leads to. Position 40 with rotation -30
    // asks for 70; the -1 keeps the vertical position.
    if ((rotation < 0 && position < range) || (rotation >= 0 && position > 0))
        scrolled->Scroll(position - rotation, -1);
}

void zdxDirCtrl::OnTreeLabelBeginEdit(wxTreeEvent& event)
{
    // The window style includes label editing, so each attempt has to be refused here.
    event.Veto();
}

PlacesMenu zdxDirCtrl::MenuFor(const wxTreeItemId& item)
{
    // Kept for OnMenuCommand, whose event carries only a command id. It is set even when no menu
    // results.
    m_hitItem = item;
    if (!m_tree || m_tree->GetId() != kExplorerId)
        return {};
    AddSelections();
    ExplorerMenuState state;
    // Adds each selected item to one of two counters: a single selected file gives folders 0 and
    // files 1.
    for (const wxTreeItemId& selected : m_selected)
        ++(RecordOf(selected)->m_isDir ? state.folders : state.files);
    state.hitItem = item.IsOk();
    if (!state.hitItem)
        return {};
    const wxDirItemData* record = RecordOf(item);
    state.hasRecord = record != nullptr;
    state.hitIsFolder = record && record->m_isDir;
    state.rootMode = m_rootMode;
    state.compareMode = ActiveMode();
    return ExplorerMenu(state);
}

// Does not skip the event, so the tree's own right-button handling does not run.
void zdxDirCtrl::OnRMouseDown(wxMouseEvent& event)
{
    int flags = 0;
    wxTreeItemId hit = m_tree->HitTest(event.GetPosition(), flags);
    // A click beside the icon and label counts as empty space, for which MenuFor returns an empty
    // menu.
    if (!(flags & wxTREE_HITTEST_ONITEM))
        hit = wxTreeItemId();
    // Has to precede MenuFor, which reads the selection. In split view this also lists the folder,
    // as any selection does.
    if (hit.IsOk())
        m_tree->SelectItem(hit);
    const PlacesMenu menu = MenuFor(hit);
    if (!menu.empty())
        m_showMenu(*this, menu);
}

void zdxDirCtrl::OnMenuCommand(wxCommandEvent& event)
{
    RunCommand(event.GetId(), m_hitItem);
}

void zdxDirCtrl::Toggle(const wxTreeItemId& item)
{
    if (m_tree->IsExpanded(item))
        m_tree->Collapse(item);
    else
        m_tree->Expand(item);
}

// Renews m_selected before acting, so a command works on the selection of this moment and not on
// the one the menu was built from.
void zdxDirCtrl::RunCommand(int id, const wxTreeItemId& hit)
{
    using namespace ExplorerCommand;
    m_hitItem = hit;
    AddSelections();
    const wxDirItemData* record = RecordOf(hit);
    // Comes from the selection, while record belongs to the hit item; after a right click on an
    // item both mean the same one.
    const wxString path = GetPath();
    switch (id) {
    case kSetFilters: {
        wxCommandEvent click;
        OnBrowseBtnClick(click);
        break;
    }
    case kRefresh:
        if (hit.IsOk()) {
            // Remembered before the collapse, so a closed branch stays closed and only an open one
            // is read again.
            const bool expanded = m_tree->IsExpanded(hit);
            m_tree->Collapse(hit);
            if (expanded)
                m_tree->Expand(hit);
        }
        break;
    case kSetRoot:
        AddItemsAtRoot(path);
        // MenuFor passes this mode to ExplorerMenu; kRestoreRoot sets it back to 0.
        m_rootMode = 1;
        break;
    case kRestoreRoot:
        ReCreateTree();
        m_rootMode = 0;
        break;
    case kLoadFirst:
    case kLoadSecond:
    case kLoadThird:
        // The pane number is counted from kLoadFirst, which gives 1, so the three command ids must
        // be consecutive for the others to give 2 and 3.
        if (m_host)
            m_host->LoadFileToFrame(id - kLoadFirst + 1, path, wxString(), -1);
        break;
    case kNewSession:
    case kNew3WaySession:
        // The host needs to know whether path is a folder, so nothing happens without a record.
        if (m_host && record) {
            if (id == kNewSession)
                m_host->LoadFileToNewSession(path, record->m_isDir, wxString());
            else
                m_host->LoadFileToNew3WaySession(path, record->m_isDir, wxString());
        }
        break;
    case kOpenFiles: {
        std::vector<wxString> files;
        // Selected folders are passed over; only files are handed to their applications.
        for (const wxTreeItemId& item : m_selected)
            if (!RecordOf(item)->m_isDir)
                files.push_back(RecordOf(item)->m_path);
        OpenInDefaultApplication(files, m_start);
        m_selected.clear();
        break;
    }
    case kTerminal: {
        wxString message;
        // The terminal is started inside the condition, and only for a folder; the message box
        // appears only when that start fails.
        if (record && record->m_isDir && !OpenTerminalHere(record->m_path, m_start, message))
            ZDxMessageBox(message.wc_str(), zdxBoxStyle::kOkError);
        break;
    }
    case kDelete:
        DeleteSelected();
        break;
    case kHome:
        SetPath(wxStandardPaths::Get().GetDocumentsDir());
        break;
    default:
        break;
    }
}

// Works on m_selected, which RunCommand has just renewed. The first item supplies the name and
// kind for the question, and No is the default answer.
void zdxDirCtrl::DeleteSelected()
{
    if (m_selected.empty())
        return;
    const wxDirItemData* single = RecordOf(m_selected[0]);
    const DeleteQuestion question =
        DeleteQuestionFor(static_cast<int>(m_selected.size()), single->m_isDir, single->m_name);
    if (ZDxMessageBox(question.text.wc_str(), zdxBoxStyle::kYesNo | zdxBoxStyle::kIconQuestion |
                                                  zdxBoxStyle::kNoDefault | wxCENTRE) != wxYES) {
        m_selected.clear();
        return;
    }
    // Tree items are deleted only after this loop, because their records supply the paths while it
    // runs.
    std::vector<wxTreeItemId> removed;
    for (const wxTreeItemId& item : m_selected) {
        // Deleting one entry per call gives each failure its own message; an entry that fails
        // keeps its tree item.
        const DeletionResult result = DeleteEntries({RecordOf(item)->m_path}).front();
        if (result.removed)
            removed.push_back(item);
        else
            ErrorMsg(result.message);
    }
    // An item below another removed one goes with it.
    std::set<void*> queued;
    for (const wxTreeItemId& item : removed)
        queued.insert(item.GetID());
    for (const wxTreeItemId& item : removed) {
        bool underQueued = false;
        for (wxTreeItemId up = m_tree->GetItemParent(item); up.IsOk() && !underQueued;
             up = m_tree->GetItemParent(up))
            underQueued = queued.count(up.GetID()) != 0;
        if (!underQueued)
            m_tree->Delete(item);
    }
    // The ids of removed items no longer refer to anything in the tree, so none may stay in the
    // selection.
    m_selected.clear();
}

// Path must not refer to a string inside one of the tree's records, because DeleteChildren frees
// those before path is used. RunCommand passes its own copy.
void zdxDirCtrl::AddItemsAtRoot(const wxString& path)
{
    if (!m_tree)
        return;
    const wxTreeItemId root = GetRootId();
    m_tree->DeleteChildren(root);
    const wxTreeItemId item = m_tree->AppendItem(root, path, kFolderImage, -1);
    // The tree takes ownership of the record. For "/srv/data" the name is "data".
    auto* record = new wxDirItemData(path, path.AfterLast('/'), true);
    m_tree->SetItemData(item, record);
    // The earlier ids belonged to the items just deleted.
    m_selected.clear();
    m_selected.push_back(item);
    // Shows the expander although no child has been read yet.
    m_tree->SetItemHasChildren(item);
    m_tree->Refresh();
}

// The event is not skipped, so the tree does not add its own toggle to the one made by
// DoubleClick.
void zdxDirCtrl::OnMouseLeftDblClick(wxMouseEvent& event)
{
    int flags = 0;
    const wxTreeItemId hit = m_tree->HitTest(event.GetPosition(), flags);
    if (hit.IsOk() && (flags & wxTREE_HITTEST_ONITEM))
        DoubleClick(hit);
}

void zdxDirCtrl::DoubleClick(const wxTreeItemId& item)
{
    m_hitItem = item;
    if (!item.IsOk())
        return;
    const int mode = ActiveMode();
    // Without a compare mode there are no panes to load, so even a file item is merely toggled.
    if (mode == 0) {
        Toggle(item);
        return;
    }
    const wxString path = GetPath();
    // Pane numbers start at 1 and the array at 0: with only the first pane filled it holds false,
    // true, true.
    std::array<bool, 3> empty{};
    for (int pane = 1; pane <= 3; ++pane)
        empty[pane - 1] = m_host->ActivePanePath(pane).empty();
    switch (ExplorerDoubleClick(mode, IsExistingFolder(path), IsExistingFile(path), empty)) {
    case ExplorerClick::kToggle:
        Toggle(item);
        break;
    case ExplorerClick::kLoadPane1:
        LoadIntoFirstFrame(*m_host, path);
        break;
    case ExplorerClick::kLoadPane2:
        LoadIntoSecondFrame(*m_host, path);
        break;
    case ExplorerClick::kLoadPane3:
        LoadIntoThirdFrame(*m_host, path);
        break;
    case ExplorerClick::kNothing:
        break;
    }
}

// Sets path to the selected path even when the answer is false.
bool zdxDirCtrl::MayDragSelection(wxString& path) const
{
    path = GetPath();
    return ExplorerMayDrag(ActiveMode(), m_host && m_host->IsFindDuplicateShown(),
                           IsExistingFolder(path), IsExistingFile(path), path);
}

// Does not allow the tree's own drag; the wxDropSource below runs one that carries a file path.
void zdxDirCtrl::OnDragInit(wxTreeEvent&)
{
    wxString path;
    if (!MayDragSelection(path) || path.empty())
        return;
    wxFileDataObject data;
    data.AddFile(path);
    // Set before DoDragDrop, which returns only when the drag has ended, so a drop target can
    // already read it. The 0 passed there permits copying only.
    bTreeDragDrop = true;
    wxDropSource source(data, m_tree);
    source.DoDragDrop(0);
}
