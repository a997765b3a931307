#include "dialogs/CutLabelTips.h"

#include <wx/imaglist.h>
#include <wx/listctrl.h>

namespace {

// The room a row's picture and the column's margins take before its name.
int LabelLead(wxListCtrl& list)
{
    int width = 0, height = 0;
    if (wxImageList* images = list.GetImageList(wxIMAGE_LIST_SMALL))
        images->GetSize(0, width, height);
    return width + 12;
}

// The row's name when the first column shows it cut; empty otherwise.
wxString CutLabel(wxListCtrl& list, long row)
{
    if (row < 0)
        return wxString();
    const wxString label = list.GetItemText(row, 0);
    const bool cut = LabelLead(list) + list.GetTextExtent(label).x > list.GetColumnWidth(0);
    return cut ? label : wxString();
}

} // namespace

void ShowCutLabelTips(wxListCtrl& list)
{
    // The rows are drawn by a child of the list, which the pointer moves over.
    for (wxWindow* rows : list.GetChildren())
        rows->Bind(wxEVT_MOTION, [&list, rows](wxMouseEvent& event) {
            event.Skip();
            int flags = 0;
            const wxString tip = CutLabel(list, list.HitTest(event.GetPosition(), flags));
            if (tip.empty())
                rows->UnsetToolTip();
            else if (rows->GetToolTipText() != tip)
                rows->SetToolTip(tip);
        });
}
