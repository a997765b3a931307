/*
 * Builds the page with the explorer and the Places list, keeps its state in the settings, and
 * turns requests from both controls into loads or new sessions. CreatePage makes the windows; the
 * methods that use the explorer or splitter return early while these are null. The active session
 * page is asked of the frame on each call and not kept, as it can change between calls. Loads into
 * it end in LoadIntoPage, which picks the route by compare mode, while OpenNewSession first
 * chooses a mode and then fills pane 1.
 */
#include "mainframe/FramePlaces.h"

#include "Config/zdConfig.h"
#include "ORVThemes/wx/orvSplitterWindow.h"
#include "files/FileExtensionTable.h"
#include "files/FileOperations.h"
#include "files/TextFileJudge.h"
#include "folderpane/DirTreeFrame.h"
#include "folderpane/zdxDirAddressBar.h"
#include "mainframe/FrameDuplicates.h"
#include "mainframe/ZandolinXFrame.h"
#include "mainframe/zdxSessionPage.h"
#include "places/model/EntryKinds.h"
#include "places/model/PlacesRules.h"
#include "places/placeListCtrl.h"
#include "places/zdxDirCtrl.h"
#include "services/PromptService.h"

#include <wx/dirctrl.h>
#include <wx/filename.h>
#include <wx/imaglist.h>
#include <wx/treectrl.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

constexpr int kMinimumPane = 200;

} // namespace

FramePlaces::~FramePlaces()
{
    if (m_explorer) {
        m_explorer->SetHost(nullptr);
        m_explorer->SetPlacesList(nullptr);
    }
    if (m_list)
        m_list->SetHost(nullptr);
}

wxWindow* FramePlaces::CreatePage(wxWindow* notebook)
{
    zdConfig* settings = zdConfig::Instance();
    m_splitter = new orvThemes::orvSplitterWindow(0, notebook, wxID_ANY, wxDefaultPosition,
                                                  wxDefaultSize, wxSP_3D | wxSP_LIVE_UPDATE);
    m_splitter->SetMinimumPaneSize(kMinimumPane);
    // The filter actually used is written back, so the settings and the explorer agree even if the
    // stored one was replaced.
    const wxString filter = ExplorerFilterOrDefault(settings->m_explorerFilter);
    settings->m_explorerFilter = filter;
    m_explorer = new zdxDirCtrl;
    // Construction and Create are separate steps, which lets the host be in place before the
    // window itself exists.
    m_explorer->SetHost(this);
    m_explorer->Create(m_splitter, zdxDirCtrl::kExplorerId, wxString(), filter,
                       settings->m_defaultExplorerFilter);
    m_list = new placeListCtrl(m_splitter, wxID_ANY, wxDefaultPosition, wxSize(80, -1),
                               wxLC_REPORT | wxLC_EDIT_LABELS);
    m_list->SetHost(this);
    m_list->SetColumn();
    m_explorer->SetPlacesList(m_list);
    m_splitter->SplitHorizontally(m_explorer, m_list);
    // The split comes first because Unsplit needs a split window. The list is kept when taken out,
    // so OnPlacesSplit can put the same control back.
    if (!settings->m_placesSplit)
        m_splitter->Unsplit(m_list);
    if (!settings->m_explorerPath.empty())
        m_explorer->SetPath(settings->m_explorerPath);
    return m_splitter;
}

// Walks the shown part of the tree with its own stack of items and levels, and measures text,
// indent and picture for each row. The result is 0 while there is no tree or no root.
int FramePlaces::WidestEntry() const
{
    if (!m_explorer || !m_explorer->GetTreeCtrl())
        return 0;
    const wxTreeCtrl& tree = *m_explorer->GetTreeCtrl();
    const int indent = static_cast<int>(tree.GetIndent());
    int picture = 0;
    if (wxImageList* images = tree.GetImageList()) {
        int height = 0;
        images->GetSize(0, picture, height);
    }
    // Past the expander, the picture and a margin, as the tree lays its rows out.
    const int lead = 2 * indent + picture + 16;
    const wxTreeItemId root = tree.GetRootItem();
    if (!root.IsOk())
        return 0;
    int widest = 0;
    std::vector<std::pair<wxTreeItemId, int>> pending;
    // A hidden root gets level -1: it is not measured or asked whether it is expanded, and its
    // children start at level 0.
    const bool hiddenRoot = tree.HasFlag(wxTR_HIDE_ROOT);
    pending.emplace_back(root, hiddenRoot ? -1 : 0);
    while (!pending.empty()) {
        const auto [item, level] = pending.back();
        pending.pop_back();
        // With an indent of 20 and a picture 16 wide, lead is 2 * 20 + 16 + 16 = 72; a text 100
        // wide at level 1 then needs 20 + 72 + 100 = 192.
        if (level >= 0)
            widest = std::max(widest,
                              level * indent + lead + tree.GetTextExtent(tree.GetItemText(item)).x);
        // Entries below a collapsed item take no room on screen, so its children are not pushed.
        if (level >= 0 && !tree.IsExpanded(item))
            continue;
        wxTreeItemIdValue cookie;
        for (wxTreeItemId child = tree.GetFirstChild(item, cookie); child.IsOk();
             child = tree.GetNextChild(item, cookie))
            pending.emplace_back(child, level + 1);
    }
    return widest;
}

void FramePlaces::SaveSettings()
{
    // CreatePage makes the list together with the explorer, so this check covers m_list too.
    if (!m_explorer)
        return;
    zdConfig* settings = zdConfig::Instance();
    m_list->SaveColumnWidth();
    settings->m_explorerFilter = m_explorer->GetFilter();
    settings->m_defaultExplorerFilter = m_explorer->GetFilterIndex();
    settings->m_explorerPath = m_explorer->GetPath();
}

void FramePlaces::OnPlacesSplit()
{
    if (!m_splitter)
        return;
    if (zdConfig::Instance()->m_placesSplit) {
        if (!m_splitter->IsSplit())
            m_splitter->SplitHorizontally(m_explorer, m_list);
        // The returning list takes height from the explorer, which could leave the selected entry
        // out of view.
        wxTreeCtrl* tree = m_explorer->GetTreeCtrl();
        if (tree && tree->GetSelection().IsOk())
            tree->EnsureVisible(tree->GetSelection());
    } else if (m_splitter->IsSplit()) {
        m_splitter->Unsplit(m_list);
    }
}

int FramePlaces::ActiveCompareMode() const
{
    // 0 stands for no active session, as the compare modes start at 1.
    const zdxSessionPage* page = m_frame.ActiveSessionPage();
    return page ? page->GetCompareMode() : 0;
}

bool FramePlaces::HasActiveSession() const
{
    return m_frame.ActiveSessionPage() != nullptr;
}

wxString FramePlaces::ActivePanePath(int pane) const
{
    const zdxSessionPage* page = m_frame.ActiveSessionPage();
    return page ? page->ShownPanePath(pane) : wxString();
}

namespace {

// A folder side loads through its pane, as a folder dropped there does; other panes
// take the path as typed.
bool LoadIntoPage(zdxSessionPage& page, int pane, const wxString& path)
{
    // Stays null outside the folder modes; those panes, and a folder pane without an address bar,
    // go through LoadUserPath.
    DirTreeFrame* folderPane = IsFolderMode(page.GetCompareMode()) ? page.GetDirFrm(pane) : nullptr;
    if (!folderPane || !folderPane->GetAddressBar())
        return page.LoadUserPath(pane, path);
    folderPane->SetFolderName(path, false);
    folderPane->LoadDroppedFolder(path);
    // The outcome is read from the address bar: its close command being enabled after the load
    // counts as success.
    return folderPane->GetAddressBar()->IsCloseEnabled();
}

} // namespace

bool FramePlaces::LoadIntoActivePane(int pane, const wxString& path)
{
    zdxSessionPage* page = m_frame.ActiveSessionPage();
    return page && LoadIntoPage(*page, pane, path);
}

void FramePlaces::LoadFileToFrame(int pane, const wxString& path, const wxString&, int kind)
{
    zdxSessionPage* page = m_frame.ActiveSessionPage();
    if (!page || path.empty())
        return;
    // Kind 1 counts as a folder and -1 leaves the decision to IsFileExistW; other values count as
    // a file.
    const bool folderLike = kind == -1 ? IsFileExistW(path.wc_str(), 0) : kind == 1;
    const bool folderMode = IsFolderMode(page->GetCompareMode());
    // This test looks at the path itself and not at kind, so an existing folder passed with kind 0
    // is still refused by a text session.
    if (IsExistingFolder(path) && !folderMode) {
        ZDxMessageBox(_("Warning: You are trying to load folder into non Folder mode session.\n"
                        "Please change session's mode first.")
                          .wc_str(),
                      zdxBoxStyle::kOk | zdxBoxStyle::kIconWarning);
        return;
    }
    if (!folderLike && folderMode) {
        ZDxMessageBox(_("Warning: You are trying to load file into Folder mode session.\n"
                        "Please change session's mode first.")
                          .wc_str(),
                      zdxBoxStyle::kOk | zdxBoxStyle::kIconWarning);
        return;
    }
    // The path goes on whole: a cut one could name another folder.
    LoadIntoPage(*page, pane, path);
}

void FramePlaces::OpenNewSession(const wxString& path, bool isFolder, bool threeWay)
{
    // Folders give mode 1 or 2, files 3 or 4, the higher one being three-way. A two-way file that
    // JudgeTextFile does not take for text gets 5; a three-way file is not judged and stays at 4.
    int mode = threeWay ? 4 : 3;
    if (isFolder) {
        mode = threeWay ? 2 : 1;
    } else if (!threeWay) {
        FileExtensionTable extensions(FileExtensionTable::DefaultFilePath());
        if (!JudgeTextFile(extensions, path,
                           zdConfig::Instance()->m_rememberCompareModeForFileExtensions))
            mode = 5;
    }
    // If no session could be made, the path is dropped without a message from here.
    if (zdxSessionPage* page = m_frame.NewSession(mode))
        page->LoadUserPath(1, path);
}

void FramePlaces::LoadFileToNewSession(const wxString& path, bool isFolder, const wxString&)
{
    OpenNewSession(path, isFolder, false);
}

void FramePlaces::LoadFileToNew3WaySession(const wxString& path, bool isFolder, const wxString&)
{
    OpenNewSession(path, isFolder, true);
}

void FramePlaces::SelectDirCtrlCmd(int kind, const wxString& path)
{
    if (!m_explorer)
        return;
    // Kind 1 selects the path and kind 2 refreshes it in the explorer; other kinds do nothing.
    if (kind == 1) {
        wxString selected = path;
        m_explorer->SelectItem(selected);
    } else if (kind == 2) {
        m_explorer->RefreshDir(path);
    }
}

bool FramePlaces::IsFindDuplicateShown() const
{
    // Duplicates() may be null, which counts as not shown.
    return m_frame.Duplicates() && m_frame.Duplicates()->IsShown();
}

wxWindow* FramePlaces::DialogParent()
{
    return &m_frame;
}
