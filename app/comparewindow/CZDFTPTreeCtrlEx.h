// The check-box tree of one server side in the upload dialog: shows an
// UploadCandidateTree and toggles an item on a click on the check-box half of its
// picture. The rules live in the model.
#pragma once

#include "FolderSynchronization/UploadCandidateTree.h"

// The generic tree's header needs the tree types declared first.
#include <wx/treectrl.h>

#include <wx/generic/treectlg.h>

#include <vector>

class CZDFTPTreeCtrlEx : public wxGenericTreeCtrl
{
public:
    CZDFTPTreeCtrlEx(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                     const wxString& name);

    UploadCandidateTree& Model() { return m_model; }
    // Shows the model again: after a load, or after the model changed.
    void Fill(const wxString& rootLabel);
    void Refresh();

private:
    void Add(size_t node, const wxTreeItemId& parent);
    void OnLeftDown(wxMouseEvent& event);

    UploadCandidateTree m_model;
    std::vector<wxTreeItemId> m_items; // per model node
};
