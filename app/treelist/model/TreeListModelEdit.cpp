// Starting an in-place edit (where the editor goes) and taking its result.
#include "treelist/model/TreeListModel.h"

// Asks the listener whether a cell may be edited, works out where its editor goes, and later takes
// the editor's result. editItem_ and editColumn_ carry the cell from BeginEdit to OnRenameAccept.
std::optional<TreeListArithmetic::EditorPlace> TreeListModel::BeginEdit(orvTreeListItem* row,
                                                                        int column)
{
    if (column < 0 || !row || column >= columns_.GetCount())
        return std::nullopt;
    editItem_ = row;
    TreeListEvent event{TreeListEventType::BeginLabelEdit};
    event.item = row;
    event.integer = column;
    // A veto counts only when the event was also reported as handled.
    if (SendEvent(event) && !event.allowed)
        return std::nullopt;
    int x = columns_.StartOf(column);
    int width = columns_.Get(column).GetWidth();
    // In the main column the editor covers the label, not the whole cell with its indent and
    // image.
    if (column == mainColumn_) {
        x = TextX(row) - 2;
        width = RowWidth(row);
    }
    const TreeListViewport view = listener_.GetViewport();
    editColumn_ = column;
    return TreeListArithmetic::EditorPlacement(x, RowY(row), width, row->GetHeight(),
                                               columns_.Get(column).GetAlignment(), view.viewX,
                                               view.viewY);
}

void TreeListModel::OnRenameAccept(const wxString& result, bool unchanged)
{
    TreeListEvent event{TreeListEventType::EndLabelEdit};
    event.item = editItem_;
    event.label = result;
    event.editCancelled = unchanged;
    event.integer = editColumn_;
    SendEvent(event);
    // Column and label are read back from the event, so a handler can replace either.
    if (!unchanged && event.allowed)
        SetItemText(editItem_, event.integer, event.label);
}
