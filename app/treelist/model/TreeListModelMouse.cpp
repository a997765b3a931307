// The mouse: expander clicks, selection on press or release, click and menu events,
// the second click that renames, double clicks, and dragging.
#include "treelist/model/TreeListModel.h"

#include <cstdlib>

namespace {

bool IsPress(TreeListMouse::Kind kind)
{
    return kind == TreeListMouse::LeftDown || kind == TreeListMouse::MiddleDown ||
           kind == TreeListMouse::RightDown;
}

bool IsDragMotion(const TreeListMouse& mouse)
{
    return mouse.kind == TreeListMouse::Motion && mouse.buttonHeld;
}

} // namespace

void TreeListModel::SetDragItem(orvTreeListItem* row)
{
    orvTreeListItem* previous = dragItem_;
    dragItem_ = row;
    RefreshLine(previous);
    RefreshLine(row);
}

// Step 9 of the mouse: true when the event is the drag's and goes no further.
bool TreeListModel::DragStep(const TreeListMouse& mouse, orvTreeListItem* row,
                             TreeListMouseOutcome& out)
{
    if (dragging_) {
        if (IsDragMotion(mouse))
            return false;
        const bool abort = IsPress(mouse.kind);
        dragStarted_ = dragging_ = false;
        listener_.ReleaseMouseCapture();
        RefreshSelected();
        if (!abort) {
            TreeListEvent event{TreeListEventType::EndDrag};
            event.item = row;
            event.point = mouse.point;
            event.integer = currentColumn_;
            SendEvent(event);
        }
        return true;
    }
    if (!IsDragMotion(mouse)) {
        // A press and release that moved too little for a drag start none later.
        dragStarted_ = false;
        return false;
    }
    if (!dragStarted_) {
        dragStart_ = mouse.point;
        dragColumn_ = currentColumn_;
        dragItem_ = row;
        dragStarted_ = true;
    } else if (std::abs(mouse.point.x - dragStart_.x) > 3 ||
               std::abs(mouse.point.y - dragStart_.y) >= 4) {
        dragging_ = true;
        RefreshSelected();
        out.capture = true;
        TreeListEvent event{mouse.leftHeld ? TreeListEventType::BeginDrag
                                           : TreeListEventType::BeginRDrag};
        event.item = dragItem_;
        event.point = mouse.point;
        event.integer = dragColumn_;
        // Refused unless a handler allows it.
        event.allowed = false;
        SendEvent(event);
    }
    return true;
}

TreeListMouseOutcome TreeListModel::OnMouse(const TreeListMouse& mouse)
{
    TreeListMouseOutcome out;
    if (!root_)
        return out;
    using K = TreeListMouse;
    const K::Kind kind = mouse.kind;
    int flags = 0;
    orvTreeListItem* row = HitTestRows(mouse.logical, flags, currentColumn_);
    const bool crosshair = row && row->IsExpandable() && (flags & treelist::kHitOnButton);
    if (IsDragMotion(mouse)) {
        out.skip = !DragStep(mouse, row, out);
        return out;
    }
    const bool maySelect = !dragging_ && !(crosshair && kind == K::LeftDown);
    const bool mayDoubleClick = !dragging_ && !crosshair;
    bool handled = false;

    if (kind == K::LeftDown && crosshair) {
        Toggle(row);
        handled = true;
    }
    const bool press = kind == K::LeftDown || kind == K::RightDown;
    const bool release = kind == K::LeftUp || kind == K::RightUp;
    const bool selectionStep =
        maySelect && ((press && (!row || !row->IsSelected())) ||
                      (release && row && row->IsSelected() && row != current_));
    if (selectionStep) {
        const bool multiple = HasFlag(treelist::kMultiple);
        if (kind == K::LeftDown && mouse.shift && multiple) {
            if (!anchor_)
                anchor_ = current_;
        } else {
            anchor_ = nullptr;
        }
        const bool keepOthers = multiple && (mouse.shift || mouse.control);
        if (row && SelectItem(row, anchor_, !keepOthers)) {
            EnsureVisible(row);
            current_ = row;
        }
        handled = true;
    } else if (kind == K::LeftDown) {
        lastClickOnSameRow_ = row && row == current_;
    }

    if (kind == K::MiddleDown || kind == K::RightDown) {
        SendEvent(kind == K::MiddleDown ? TreeListEventType::ItemMiddleClick
                                        : TreeListEventType::ItemRightClick,
                  row);
        handled = true;
    } else if (kind == K::RightUp) {
        TreeListEvent event{TreeListEventType::ItemMenu};
        event.item = row;
        event.point = mouse.point;
        event.integer = currentColumn_;
        SendEvent(event);
    }

    if (lastClickOnSameRow_ && kind == K::LeftUp) {
        if (row && row == current_ && columns_.IsValid(currentColumn_) &&
            columns_.Get(currentColumn_).IsEditable() &&
            (flags & (treelist::kHitOnLabel | treelist::kHitOnColumn))) {
            out.startRenameTimer = true;
            handled = true;
        }
        lastClickOnSameRow_ = false;
    } else if (kind == K::LeftDClick && mayDoubleClick) {
        out.stopRenameTimer = true;
        lastClickOnSameRow_ = false;
        if (SelectItem(row, nullptr, true) && !SendEvent(TreeListEventType::ItemActivated, row) &&
            row && row->IsExpandable())
            Toggle(row);
        handled = true;
    }

    const bool taken = DragStep(mouse, row, out);
    out.skip = !handled && !taken;
    return out;
}
