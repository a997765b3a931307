// The line editor's keys, mouse and context menu.
#include "textview/CZDXEditCtrlEx.h"

#include "menus/wx/CommandImages.h"
#include "textview/detail/LineEditStrings.h"
#include "textview/model/LineEditMenu.h"

#include <wx/clipbrd.h>
#include <wx/menu.h>
#include <wx/translation.h>

// Tries the key in order: HandleOwnKey first, then TakeKey, then AfterKey for what TakeKey
// consumed. Without a session, and for Shift alone, the event is passed on untouched.
void CZDXEditCtrlEx::OnKeyDown(wxKeyEvent& event)
{
    if (!m_session || event.GetKeyCode() == WXK_SHIFT) {
        event.Skip();
        return;
    }
    if (HandleOwnKey(event))
        return;
    // A key ends the mouse press, so moving on with the button still held no longer extends the
    // selection; OnMouseMove and OnLeftUp both test this flag.
    m_mouseDown = false;
    if (!TakeKey(event)) {
        event.Skip(); // a key that types: its character event follows
        return;
    }
    AfterKey();
}

void CZDXEditCtrlEx::AfterKey()
{
    m_caretOn = true;
    Refresh();
    SetFocus();
}

void CZDXEditCtrlEx::StepCaret(int delta, bool extend)
{
    const int target = m_edit.Selection().caret + delta;
    if (extend)
        m_edit.ExtendTo(target);
    else
        m_edit.MoveTo(target);
    CheckScroll();
}

// Does nothing while no anchor is set (below 0), though TakeKey still counts the key as consumed.
void CZDXEditCtrlEx::CaretToEnd(bool atEnd, bool extend)
{
    if (m_edit.Selection().anchor < 0)
        return;
    // The view first goes back to the start, then scrolls to the caret.
    m_firstVisible = 0;
    m_scrollOffset = 0;
    const int target = atEnd ? m_edit.Length() : 0;
    if (extend)
        m_edit.ExtendTo(target);
    else
        m_edit.MoveTo(target);
    CheckScroll();
    Refresh();
}

// True means the key is used up and no character event follows; it is also returned when the key
// changed nothing, such as Backspace with nothing to remove. Editing and arrow keys are matched
// before Ctrl is looked at, so Ctrl+Backspace acts as plain Backspace.
bool CZDXEditCtrlEx::TakeKey(const wxKeyEvent& event)
{
    const bool command = event.ControlDown();
    const bool shift = event.ShiftDown();
    switch (event.GetKeyCode()) {
    case WXK_BACK:
        if (m_edit.RemoveBackward())
            Changed();
        return true;
    case WXK_DELETE:
    case WXK_NUMPAD_DELETE:
        if (m_edit.RemoveForward())
            Changed();
        return true;
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
        // Enter acts for kind 2 alone, but the other kinds swallow it too.
        if (m_kind == 2)
            EnterPressedTest();
        return true;
    case WXK_END:
    case WXK_HOME:
        // Ctrl+Home and Ctrl+End are consumed without moving the caret.
        if (!command)
            CaretToEnd(event.GetKeyCode() == WXK_END, shift);
        return true;
    case WXK_LEFT:
    case WXK_RIGHT: {
        const bool right = event.GetKeyCode() == WXK_RIGHT;
        // Ctrl+Left and Ctrl+Right go to the start and end of the text, not by words.
        if (command)
            CaretToEnd(right, shift);
        else
            StepCaret(right ? 1 : -1, shift);
        return true;
    }
    case WXK_ALT:
        return true;
    default:
        break;
    }
    // False makes OnKeyDown skip the event, and that skip is what lets OnChar receive the
    // character.
    if (!command)
        return false;
    switch (event.GetKeyCode()) {
    case 'A':
        SetSel(0, -1);
        break;
    case 'C':
        Copy();
        break;
    case 'V':
        Paste();
        break;
    case 'X':
        Cut();
        break;
    case 'Z':
        UndoFunc();
        break;
    default:
        break; // every other key with Ctrl does nothing
    }
    return true;
}

// Receives the keys that OnKeyDown skipped. Tab (9) passes the filter below, while Enter (13) and
// Delete (127) do not.
void CZDXEditCtrlEx::OnChar(wxKeyEvent& event)
{
    if (!m_session) {
        event.Skip();
        return;
    }
    const wxChar ch = event.GetUnicodeKey();
    // Keys without a character, and control characters other than Tab, type nothing.
    if (ch == WXK_NONE || (ch < 32 && ch != '\t') || ch == 127)
        return;
    // A refused character raises no change, but the caret is still shown again by AfterKey.
    if (m_edit.InsertChar(static_cast<char32_t>(ch)))
        Changed();
    AfterKey();
}

// A press has three outcomes: with Shift it extends the selection, on selected text it starts a
// drag, and elsewhere it starts a new selection at the pointer. OnMouseMove and OnLeftUp then
// follow m_dragging to tell the last two apart.
void CZDXEditCtrlEx::OnLeftDown(wxMouseEvent& event)
{
    if (!m_session) {
        event.Skip();
        return;
    }
    SetFocus();
    m_edit.SetActive(true);
    const int index = IndexAt(event.GetX());
    if (event.ShiftDown()) {
        m_edit.ExtendTo(index);
        CheckScroll();
    } else if (IsOnSelectedPressed(event.GetX())) {
        m_dragging = true;
        m_edit.PlaceCaret(index);
    } else {
        m_edit.StartAt(index);
        m_caretOn = true;
        RestartCaret();
    }
    m_mouseDown = true;
    // With the mouse captured, moves and the release still arrive when the pointer leaves the
    // control. The test avoids capturing twice, which the toolkit does not allow for one window.
    if (!HasCapture())
        CaptureMouse();
    Refresh();
}

void CZDXEditCtrlEx::OnMouseMove(wxMouseEvent& event)
{
    event.Skip();
    if (!m_session)
        return;
    if (m_mouseDown && event.LeftIsDown()) {
        const int index = IndexAt(event.GetX());
        if (m_dragging) {
            // The blinking caret is off during a drag; PaintTo draws the drag caret on m_dragging
            // alone.
            m_caretOn = false;
            m_edit.PlaceCaret(index);
            CheckScroll();
        } else {
            const int caret = m_edit.Selection().caret;
            m_edit.ExtendTo(index);
            // Left of the text the index can stay the same while there is still text to scroll in,
            // so the scroll check runs there even when the caret did not move.
            if (m_edit.Selection().caret != caret || event.GetX() < TextLeft())
                CheckScroll();
        }
    }
    // Catches a button that was let go without OnLeftUp clearing the press.
    if (!event.LeftIsDown())
        m_mouseDown = false;
    Refresh();
}

void CZDXEditCtrlEx::OnLeftUp(wxMouseEvent& event)
{
    event.Skip();
    // Released before the early return below, so the capture does not outlast a press that a key
    // or a double click has already ended.
    if (HasCapture())
        ReleaseMouse();
    if (!m_session || !m_mouseDown)
        return;
    const int index = IndexAt(event.GetX());
    if (m_dragging) {
        // The drop moves no text: the drag ends and the caret stays where it was let go.
        m_dragging = false;
        m_edit.StartAt(index);
        m_caretOn = true;
        RestartCaret();
    } else {
        m_edit.ExtendTo(index);
    }
    m_mouseDown = false;
    Refresh();
}

// The toolkit has already taken the capture away here, so it must not be released again. A window
// that captures the mouse has to handle this event.
void CZDXEditCtrlEx::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    m_mouseDown = false;
    m_dragging = false;
}

void CZDXEditCtrlEx::OnLeftDClick(wxMouseEvent& event)
{
    if (!m_session) {
        event.Skip();
        return;
    }
    SetFocus();
    m_edit.SetActive(true);
    // With the press forgotten, the button release that ends the double click does not extend the
    // selection.
    m_mouseDown = false;
}

void CZDXEditCtrlEx::OnRightDown(wxMouseEvent& event)
{
    if (!m_session) {
        event.Skip();
        return;
    }
    SetFocus();
    // Both states are read before StartAt below replaces the selection they describe.
    const bool wasActive = m_edit.Selection().active;
    const bool inside = IsOnSelectedPressed(event.GetX());
    // A right click inside an active selection keeps it for the menu.
    if (!inside || !wasActive) {
        m_edit.StartAt(IndexAt(event.GetX()));
        m_caretOn = true;
        RestartCaret();
        if (!inside)
            m_edit.SetActive(false);
    }
    m_mouseDown = false;
    Refresh();
    ShowContextMenu(event.GetPosition());
}

void CZDXEditCtrlEx::ShowContextMenu(const wxPoint& at)
{
    // Stays false when the clipboard cannot be opened, so the menu is then built as for a
    // clipboard without text.
    bool clipboardHasText = false;
    if (wxTheClipboard->Open()) {
        wxTextDataObject data;
        clipboardHasText = wxTheClipboard->IsSupported(wxDF_UNICODETEXT) &&
                           wxTheClipboard->GetData(data) && !data.GetText().empty();
        wxTheClipboard->Close();
    }
    wxMenu menu;
    for (const textview::LineEditMenuItem& item :
         textview::LineEditMenuItems(CanUndo(), m_edit.HasSelection(), clipboardHasText)) {
        // An id of 0 marks a separator.
        if (item.id == 0) {
            menu.AppendSeparator();
            continue;
        }
        auto* entry = new wxMenuItem(&menu, item.id, wxGetTranslation(item.label));
        entry->SetBitmap(zdBmpProvider::GetBmp16(item.imageId, kIconNormal));
        // From here on the menu owns the entry and deletes it with itself.
        menu.Append(entry);
        entry->Enable(item.enabled);
    }
    // PopupMenu returns once the menu is closed, so the flag is set for just the time the menu is
    // up.
    m_menuOpen = true;
    PopupMenu(&menu, at);
    m_menuOpen = false;
}
