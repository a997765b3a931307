// The rows window's mouse, keys, focus, scrolling and idle pass. The control's
// handler sees mouse and scroll events first and keys after the rows window.
#include "treelist/orvTreeListMainWindow.h"

#include "treelist/orvTreeListCtrl.h"
#include "treelist/orvTreeListHeaderWindow.h"
#include "treelist/orvTreeListRenameTimer.h"

#include <chrono>

namespace {

// Wheel, enter and leave events match none of the tests and come out as Other. The two auxiliary
// buttons share OtherButton, whether pressed, released or double-clicked.
TreeListMouse::Kind KindOf(const wxMouseEvent& event)
{
    using K = TreeListMouse;
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_LEFT_DOWN)
        return K::LeftDown;
    if (type == wxEVT_LEFT_UP)
        return K::LeftUp;
    if (type == wxEVT_LEFT_DCLICK)
        return K::LeftDClick;
    if (type == wxEVT_MIDDLE_DOWN)
        return K::MiddleDown;
    if (type == wxEVT_MIDDLE_UP)
        return K::MiddleUp;
    if (type == wxEVT_MIDDLE_DCLICK)
        return K::MiddleDClick;
    if (type == wxEVT_RIGHT_DOWN)
        return K::RightDown;
    if (type == wxEVT_RIGHT_UP)
        return K::RightUp;
    if (type == wxEVT_RIGHT_DCLICK)
        return K::RightDClick;
    if (type == wxEVT_MOTION)
        return K::Motion;
    if (event.Button(wxMOUSE_BTN_AUX1) || event.Button(wxMOUSE_BTN_AUX2))
        return K::OtherButton;
    return K::Other;
}

// Counted from an arbitrary start, so only the difference of two values means anything; a change
// of the system time does not disturb it.
long long NowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

bool IsNavigationKey(int code)
{
    switch (code) {
    case WXK_END:
    case WXK_HOME:
    case WXK_LEFT:
    case WXK_UP:
    case WXK_RIGHT:
    case WXK_DOWN:
    case WXK_PAGEUP:
    case WXK_PAGEDOWN:
        return true;
    default:
        return false;
    }
}

} // namespace

void orvTreeListMainWindow::OnMouse(wxMouseEvent& event)
{
    // An event the control's handler processes ends here: the model never sees it and a press does
    // not move the focus.
    if (owner_->GetEventHandler()->ProcessEvent(event))
        return;
    if (!rows_.GetRootItem())
        return;
    if (event.LeftDown() || event.MiddleDown() || event.RightDown())
        SetFocus();
    TreeListMouse mouse;
    mouse.kind = KindOf(event);
    mouse.buttonHeld = event.LeftIsDown() || event.MiddleIsDown() || event.RightIsDown();
    mouse.leftHeld = event.LeftIsDown();
    mouse.shift = event.ShiftDown();
    mouse.control = event.ControlDown();
    mouse.point = event.GetPosition();
    // The model gets both positions: with the view scrolled 300 pixels down, a click at client y
    // 20 has logical y 320.
    mouse.logical = CalcUnscrolledPosition(event.GetPosition());
    const TreeListMouseOutcome out = rows_.OnMouse(mouse);
    // Capturing twice is an error in the toolkit, hence the HasCapture test.
    if (out.capture && !HasCapture())
        CaptureMouse();
    if (out.startRenameTimer)
        renameTimer_->StartOnce(250);
    // Tested after the start, so an outcome that asks for both leaves the timer stopped.
    if (out.stopRenameTimer)
        renameTimer_->Stop();
    event.Skip(out.skip);
}

void orvTreeListMainWindow::OnKeyDown(wxKeyEvent& event)
{
    // Skipped first, so that other keys go on to become character events, which OnChar then
    // receives.
    event.Skip();
    if (!IsNavigationKey(event.GetKeyCode()))
        return;
    OnChar(event);
    // Overrides whatever OnChar left in the event; otherwise a navigation key could come back as a
    // character event and move twice.
    event.Skip(false);
}

void orvTreeListMainWindow::OnChar(wxKeyEvent& event)
{
    // Alt with a letter opens a menu of the window: the list leaves it to the toolkit.
    if (event.AltDown() && !event.ControlDown() && !IsNavigationKey(event.GetKeyCode())) {
        event.Skip();
        return;
    }
    TreeListKey key;
    key.code = event.GetKeyCode();
    const wxChar character = event.GetUnicodeKey();
    key.character = character == WXK_NONE ? 0 : static_cast<int>(character);
    key.shift = event.ShiftDown();
    key.control = event.ControlDown();
    key.nowMs = NowMs();
    // Valid only during the model's call, for the tree events sent from inside it; the key event
    // belongs to the caller, so the pointer is cleared straight after.
    currentKey_ = &event;
    const TreeListKeyOutcome outcome = rows_.OnChar(key);
    currentKey_ = nullptr;
    event.Skip(outcome.skip);
    if (outcome.finished)
        return;
    // A key the control does not process stops here too; it is not passed on to the toolkit.
    if (!owner_->GetEventHandler()->ProcessEvent(event))
        event.Skip(false);
}

void orvTreeListMainWindow::OnSetFocus(wxFocusEvent& event)
{
    // The flag changes before the refreshes because painting picks the selection brush and the
    // current row's outline by it.
    rows_.SetFocusFlag(true);
    rows_.RefreshSelected();
    rows_.RefreshLine(rows_.GetCurrentItem());
    event.Skip();
}

void orvTreeListMainWindow::OnKillFocus(wxFocusEvent& event)
{
    rows_.SetFocusFlag(false);
    rows_.RefreshSelected();
    rows_.RefreshLine(rows_.GetCurrentItem());
    event.Skip();
}

void orvTreeListMainWindow::OnIdle(wxIdleEvent& event)
{
    event.Skip();
    if (!rows_.IsDirty())
        return;
    // Cleared before the work, so a change marked while the bars are adjusted is kept for the next
    // idle pass.
    rows_.ClearDirty();
    Refresh();
    AdjustMyScrollbars();
}

void orvTreeListMainWindow::OnScroll(wxScrollWinEvent& event)
{
    // Handled here rather than skipped, so the scroll helper does not scroll again.
    HandleOnScroll(event);
    // The next layout pass keeps the rows where the bar or the wheel took them.
    int x = 0, y = 0;
    // These are scroll units, not pixels.
    GetViewStart(&x, &y);
    rows_.SetLastHScroll(x);
    rows_.SetLastVScroll(y);
    if (!owner_->GetEventHandler()->ProcessEvent(event) && owner_->m_headerWin) {
        owner_->m_headerWin->Refresh();
        // Paints the titles at once, so they do not lag behind the rows during a scroll.
        owner_->m_headerWin->Update();
    }
    event.Skip(false);
}
