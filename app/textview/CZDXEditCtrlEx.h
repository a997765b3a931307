// A one-line text editor that draws itself instead of using the platform's text
// field: its own text, caret, selection, horizontal scroll, blinking caret, undo
// steps and context menu. It serves one compare session (SetParentSession), whose
// whitespace-marks setting decides how blanks are drawn; without one it draws
// nothing and passes its events on. Kind 1 is the in-place line editor; kind 2 a
// field whose Return and text changes reach the hooks below.
//
// On this toolkit typed characters arrive as character events, so keys that type are
// handled there and every other key on key-down.
// User-interface thread only.
#pragma once

#include "textview/model/LineEditText.h"

#include <wx/control.h>
#include <wx/timer.h>

class zdxLineEditorSession;
class wxDC;

class CZDXEditCtrlEx : public wxControl
{
public:
    static constexpr int kCaretTimerId = 3333;
    static constexpr int kCaretBlinkMs = 500;

    CZDXEditCtrlEx();
    ~CZDXEditCtrlEx() override;

    // rect has inclusive corners; the window is 5 pixels taller than it.
    bool CreateEdit(long style, const wxRect& rect, wxWindow* parent, int id, int kind, int pane);
    void SetParentSession(const zdxLineEditorSession* session) { m_session = session; }

    // Both negative: no caret. Otherwise the caret at start and the selection to end
    // (negative or past the text: its end). The view returns to the text's start.
    void SetSel(int start, int end);
    // The selection while it is active; arguments untouched otherwise.
    void GetSel(int& start, int& end) const;

    // The text without an undo step; caret and selection stay.
    void SetWindowText(const wxString& text);
    void GetWindowText(wxString& text) const;
    int GetEditWindowTextLength() const { return m_edit.Length(); }

    void Copy();
    void Paste();
    void Cut();
    // Deletes the selection.
    void Clear();
    void UndoFunc();
    bool CanUndo() const { return m_edit.CanUndo(); }

    const textview::LineEditSelection& Selection() const { return m_edit.Selection(); }
    int FirstVisibleChar() const { return m_firstVisible; }
    bool IsCaretOn() const { return m_caretOn; }
    bool IsDraggingSelection() const { return m_dragging; }
    // Paints the editor as OnPaint does (tests read the pixels).
    void PaintTo(wxDC& dc);
    // Runs a context-menu command as the menu does.
    void RunMenuCommand(int id);

protected:
    virtual void EnterPressedTest() {}
    virtual void EditChange() {}
    // While the context menu is open the editor may lose the focus to it.
    bool IsContextMenuOpen() const { return m_menuOpen; }
    // A key the subclass handles before the editor does; true when it took it.
    virtual bool HandleOwnKey(wxKeyEvent& event) { return false; }

private:
    double AverageWidth();
    int CharWidth(char32_t ch);
    int TextWidth(const std::u32string& text);
    int TextLeft() const;
    // The character under a window pixel, from the first visible one.
    int IndexAt(int x);
    bool IsOnSelectedPressed(int x);
    void CheckScroll();
    void RestartCaret();
    // After a change of the text: scroll to the caret, caret on, the hook, repaint.
    void Changed();
    void AfterKey();
    bool TakeKey(const wxKeyEvent& event);
    void StepCaret(int delta, bool extend);
    void CaretToEnd(bool atEnd, bool extend);
    void CopyFunc();
    void PasteFunc();
    void ShowContextMenu(const wxPoint& at);

    void OnPaint(wxPaintEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnLeftDClick(wxMouseEvent& event);
    void OnRightDown(wxMouseEvent& event);
    void OnMouseMove(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnSetFocus(wxFocusEvent& event);
    void OnKillFocus(wxFocusEvent& event);
    void OnMenuCommand(wxCommandEvent& event);
    void OnCaretTimer(wxTimerEvent& event);

    textview::LineEditText m_edit;
    int m_pane = 0;
    int m_kind = 0;
    wxTimer m_caretTimer;
    bool m_focused = false;
    bool m_mouseDown = false;
    bool m_dragging = false; // a press inside the selection drags it
    bool m_caretOn = false;
    bool m_menuOpen = false;
    const zdxLineEditorSession* m_session = nullptr; // not owned
    wxColour m_backColour;
    wxColour m_textColour;
    int m_firstVisible = 0;
    int m_scrollOffset = 0; // pixel width of the characters before m_firstVisible
    double m_averageWidth = 0;
};
