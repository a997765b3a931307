/*
 * Turns mouse and key events of the directory tree into a folder path for the surrounding dialog.
 * The handlers set or clear m_clicked, SelectFileFolder falls back to the tree's selection when it
 * is clear, and GetPath reads the path from that item's data.
 */
#include "dialogs/zdxBrowseFolderCtrl.h"

#include "dialogs/BrowseFolder.h"

#include <wx/treectrl.h>

namespace {

constexpr int kTreeTop = 3;

} // namespace

zdxBrowseFolderCtrl::zdxBrowseFolderCtrl(wxWindow* owner, int id, const wxString& folder,
                                         const wxString& filter, int defaultFilter,
                                         const wxPoint& pos, const wxSize& size, long style,
                                         const wxString& name)
    : wxGenericDirCtrl(owner, id, folder, pos, size, style, filter, defaultFilter, name),
      m_owner(owner)
{
    m_tree = GetTreeCtrl();
    if (m_tree) {
        m_tree->Bind(wxEVT_LEFT_DOWN, &zdxBrowseFolderCtrl::OnLMouseDown, this);
        m_tree->Bind(wxEVT_RIGHT_DOWN, &zdxBrowseFolderCtrl::OnRMouseDown, this);
        m_tree->Bind(wxEVT_KEY_UP, &zdxBrowseFolderCtrl::OnKeyUpTree, this);
        if (!folder.empty() && m_tree->GetSelection().IsOk())
            m_tree->Collapse(m_tree->GetSelection());
    }
    // The base constructor cannot reach this class's DoResize override, so the layout is applied
    // here, once m_tree is set.
    DoResize();
}

zdxBrowseFolderCtrl::~zdxBrowseFolderCtrl()
{
    if (!m_tree)
        return;
    // The tree is a child window and outlives this body; unbinding stops its events from reaching
    // a partly destroyed object.
    m_tree->Unbind(wxEVT_LEFT_DOWN, &zdxBrowseFolderCtrl::OnLMouseDown, this);
    m_tree->Unbind(wxEVT_RIGHT_DOWN, &zdxBrowseFolderCtrl::OnRMouseDown, this);
    m_tree->Unbind(wxEVT_KEY_UP, &zdxBrowseFolderCtrl::OnKeyUpTree, this);
}

void zdxBrowseFolderCtrl::TakeItemAt(const wxPoint& position)
{
    int flags = 0;
    m_clicked = m_tree->HitTest(position, flags);
    // HitTest can name an item for a point beside its icon and label; such a hit is dropped.
    if (!(flags & wxTREE_HITTEST_ONITEM))
        m_clicked = wxTreeItemId();
}

void zdxBrowseFolderCtrl::OnLMouseDown(wxMouseEvent& event)
{
    TakeItemAt(event.GetPosition());
    SelectFileFolder();
    event.Skip();
}

void zdxBrowseFolderCtrl::OnRMouseDown(wxMouseEvent& event)
{
    TakeItemAt(event.GetPosition());
    if (m_clicked.IsOk())
        m_tree->SelectItem(m_clicked);
    SelectFileFolder();
    event.Skip();
}

void zdxBrowseFolderCtrl::OnKeyUpTree(wxKeyEvent& event)
{
    // Forgets the last clicked item; otherwise SelectFileFolder would keep using it instead of the
    // selection the key may have moved.
    m_clicked = wxTreeItemId();
    SelectFileFolder();
    event.Skip();
}

void zdxBrowseFolderCtrl::SelectFileFolder()
{
    if (!m_clicked.IsOk() && m_tree)
        m_clicked = m_tree->GetSelection();
    if (auto* dialog = dynamic_cast<BrowseFolder*>(m_owner ? m_owner->GetParent() : nullptr))
        dialog->PickPath(GetPath());
}

wxString zdxBrowseFolderCtrl::GetPath() const
{
    if (!m_tree || !m_clicked.IsOk())
        return wxString();
    const auto* record = dynamic_cast<wxDirItemData*>(m_tree->GetItemData(m_clicked));
    return record ? record->m_path : wxString();
}

void zdxBrowseFolderCtrl::DoResize()
{
    if (!m_tree)
        return;
    const wxSize client = GetClientSize();
    // A client area of 200 by 100 gives a tree 200 wide and 97 high, starting at y = 3.
    m_tree->SetSize(0, kTreeTop, client.x, client.y - kTreeTop);
}
