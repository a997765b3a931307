// The folder layout's sides as the compare window holds them: for each side its
// address bar (in the row above the columns) and its pane (inside the side's column),
// and what they need of the window: loading and closing a side through the folder
// session, the side's path box, drop targets and the window's settings.
#pragma once

#include "folderpane/zdxFolderPaneHost.h"

class DirTreeFrame;
class zdMDIChildFrame;
class zdxComboBox;
class zdxDirAddressBar;

class zdxFolderPanes : public zdxFolderPaneHost
{
public:
    explicit zdxFolderPanes(zdMDIChildFrame& frame) : m_frame(frame) {}

    // Side 1-3's bar in barParent and its pane in paneParent.
    void MakeSide(int side, wxWindow* barParent, wxWindow* paneParent);
    zdxDirAddressBar* Bar(int side) const;
    zdxComboBox* Box(int side) const;

    // zdxFolderPaneHost.
    bool HasFolderSession() const override;
    bool LoadFolderSide(int side, const wxString& path) override;
    bool OfferFileComparison(int side, const wxString& path) override;
    void CloseFolderSide(int side) override;
    orvThemes::orvComboBox* CreateFolderBox(wxWindow* parent, int id, int side, PathHandler onPath,
                                            PathHandler onEnter, PathHandler onDrop) override;
    void CompareFolderSides() override;
    wxDropTarget* NewFolderDropTarget(int side, int kind, PathHandler onDrop) override;
    wxString LastUsedPath(int side) override;
    DirTreeFrame* GetDirFrm(int side) override;

private:
    zdMDIChildFrame& m_frame;
    zdxDirAddressBar* m_bars[3] = {};
    DirTreeFrame* m_panes[3] = {};
    zdxComboBox* m_boxes[3] = {};
};
