/*
 * Mirrors a check-box model in a generic tree control. Fill creates one tree item per reached
 * model node and records it in a vector indexed by node number, which the repaint and the click
 * handler both rely on. A click on a box is mapped back to its node, toggled in the model, and the
 * pictures are then read from the model again.
 */
#include "comparewindow/CZDFTPTreeCtrlEx.h"

#include <wx/imaglist.h>

namespace {

// A picture twice as wide as high is a check box and a symbol, the box its left half;
// a square one is the box alone. The tree puts 4 pixels between a picture and its label.
constexpr int kImageToLabel = 4;

} // namespace

CZDFTPTreeCtrlEx::CZDFTPTreeCtrlEx(wxWindow* parent, wxWindowID id, const wxPoint& position,
                                   const wxSize& size, const wxString& name)
    : wxGenericTreeCtrl(parent, id, position, size,
                        wxTR_HAS_BUTTONS | wxTR_NO_LINES | wxTR_LINES_AT_ROOT |
                            wxTR_FULL_ROW_HIGHLIGHT | wxBORDER_SUNKEN,
                        wxDefaultValidator, name)
{
    Bind(wxEVT_LEFT_DOWN, &CZDFTPTreeCtrlEx::OnLeftDown, this);
}

void CZDFTPTreeCtrlEx::Fill(const wxString& rootLabel)
{
    DeleteAllItems();
    // Sized for the whole model first, because Add writes by node number. A node not reached from
    // the root keeps an invalid id, which Refresh skips.
    m_items.assign(m_model.Count(), wxTreeItemId());
    m_items[UploadCandidateTree::kRoot] =
        AddRoot(rootLabel, m_model.ImageIndex(UploadCandidateTree::kRoot));
    for (const size_t child : m_model.At(UploadCandidateTree::kRoot).children)
        Add(child, m_items[UploadCandidateTree::kRoot]);
    Expand(m_items[UploadCandidateTree::kRoot]);
}

void CZDFTPTreeCtrlEx::Add(size_t node, const wxTreeItemId& parent)
{
    const int image = m_model.ImageIndex(node);
    m_items[node] = AppendItem(parent, m_model.At(node).name, image, image);
    for (const size_t child : m_model.At(node).children)
        Add(child, m_items[node]);
}

void CZDFTPTreeCtrlEx::Refresh()
{
    // One toggle may change the pictures of other nodes, so the whole map is walked. The selected
    // picture is set too, or a selected row could show an old state.
    for (size_t node = 0; node < m_items.size(); ++node)
        if (m_items[node].IsOk()) {
            SetItemImage(m_items[node], m_model.ImageIndex(node), wxTreeItemIcon_Normal);
            SetItemImage(m_items[node], m_model.ImageIndex(node), wxTreeItemIcon_Selected);
        }
}

void CZDFTPTreeCtrlEx::OnLeftDown(wxMouseEvent& event)
{
    int flags = 0;
    const wxTreeItemId hit = HitTest(event.GetPosition(), flags);
    wxRect image;
    if (!hit.IsOk() || !(flags & wxTREE_HITTEST_ONITEMICON) || !GetBoundingRect(hit, image, true)) {
        event.Skip();
        return;
    }
    int width = 0, height = 0;
    if (GetImageList())
        GetImageList()->GetSize(0, width, height);
    // The rectangle covers the label only, so the picture's left edge is worked out backwards from
    // it. With a 32 by 16 picture and a label at 60, left is 24 and the box 16 wide: x from 24 to
    // 40 toggles, 41 goes on to the tree's own handling.
    const int left = image.GetLeft() - kImageToLabel - width;
    const int box = width >= 2 * height ? width / 2 : width;
    if (event.GetX() < left || event.GetX() > left + box) {
        event.Skip();
        return;
    }
    for (size_t node = 0; node < m_items.size(); ++node)
        if (m_items[node] == hit) {
            m_model.Toggle(node);
            Refresh();
            return;
        }
    event.Skip();
}
