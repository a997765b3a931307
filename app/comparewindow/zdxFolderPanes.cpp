#include "comparewindow/zdxFolderPanes.h"

#include "Config/zdConfig.h"
#include "appgui/EntryDropTarget.h"
#include "comparewindow/model/PaneHistory.h"
#include "comparewindow/zdMDIChildFrame.h"
#include "comparewindow/zdxComboBox.h"
#include "comparewindow/zdxDropTarget.h"
#include "comparewindow/zdxFolderCompareWindow.h"
#include "folderpane/DirTreeFrame.h"
#include "folderpane/zdxDirAddressBar.h"

#include <wx/sizer.h>

void zdxFolderPanes::MakeSide(int side, wxWindow* barParent, wxWindow* paneParent)
{
    if (side < 1 || side > 3)
        return;
    m_bars[side - 1] = new zdxDirAddressBar(*this, barParent, side);
    m_panes[side - 1] =
        new DirTreeFrame(*this, m_frame.GetCompareMode(), m_bars[side - 1], paneParent, side);
    paneParent->GetSizer()->Add(m_panes[side - 1], 1, wxEXPAND);
}

zdxDirAddressBar* zdxFolderPanes::Bar(int side) const
{
    return side >= 1 && side <= 3 ? m_bars[side - 1] : nullptr;
}

zdxComboBox* zdxFolderPanes::Box(int side) const
{
    return side >= 1 && side <= 3 ? m_boxes[side - 1] : nullptr;
}

bool zdxFolderPanes::HasFolderSession() const
{
    return IsFolderMode(m_frame.GetCompareMode()) && m_frame.FolderSession();
}

bool zdxFolderPanes::LoadFolderSide(int side, const wxString& path)
{
    // The path goes on whole: a cut one could name another folder.
    return HasFolderSession() && m_frame.LoadUserPath(side, path);
}

bool zdxFolderPanes::OfferFileComparison(int side, const wxString& path)
{
    return HasFolderSession() && m_frame.LoadFileFromDMW(path, side);
}

void zdxFolderPanes::CloseFolderSide(int side)
{
    if (side < 1 || side > 3 || !HasFolderSession())
        return;
    stSessionPane& pane = m_frame.Settings().panes[side - 1];
    pane.path.clear();
    pane.hasObject = false;
    m_frame.FolderSession()->SetSidePath(side, wxString());
    m_frame.EnableGoButton(m_frame.EnableGoState());
    m_frame.UpdateTabCaption(false);
}

orvThemes::orvComboBox* zdxFolderPanes::CreateFolderBox(wxWindow* parent, int id, int side,
                                                        PathHandler onPath, PathHandler onEnter,
                                                        PathHandler onDrop)
{
    auto* box = new zdxComboBox(parent, id, TARGET_FOLDER_COMBO, side, std::move(onPath));
    box->SetOnEnter(std::move(onEnter));
    box->SetCompletesFileNames(false);
    // Typing a path is enough for Go, which takes the typed paths first.
    box->Bind(wxEVT_TEXT, [this, box](wxCommandEvent& event) {
        if (box->HoldsTypedPath())
            m_frame.EnableGoButton(m_frame.EnableGoState());
        event.Skip();
    });
    SetEntryDropTarget(*box, NewFolderDropTarget(side, TARGET_FOLDER_COMBO, std::move(onDrop)));
    m_frame.ClearsStoredHistory(*box, side, 1);
    m_boxes[side - 1] = box;
    return box;
}

void zdxFolderPanes::CompareFolderSides()
{
    if (HasFolderSession())
        m_frame.OnGo();
}

wxDropTarget* zdxFolderPanes::NewFolderDropTarget(int side, int kind, PathHandler onDrop)
{
    return new zdxDropTarget(side, static_cast<TARGET_TYPE>(kind),
                             [onDrop](int, TARGET_TYPE, const wxString& path) { onDrop(path); });
}

wxString zdxFolderPanes::LastUsedPath(int side)
{
    wxString paths[3];
    if (zdConfig* settings = zdConfig::Instance())
        GetLastUsedPaths(*settings, m_frame.GetCompareMode(), paths);
    return side >= 1 && side <= 3 ? paths[side - 1] : wxString();
}

DirTreeFrame* zdxFolderPanes::GetDirFrm(int side)
{
    const int mode = m_frame.GetCompareMode();
    if (!IsFolderMode(mode) || side < 1 || side > (mode == 2 ? 3 : 2))
        return nullptr;
    return m_panes[side - 1];
}
