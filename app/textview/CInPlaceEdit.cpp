/*
 * Edits the line's text without its line end and hands a changed text to the comparison at most
 * once. Enter and a loss of focus lead to Commit, Escape to Cancel, and both finish in Close,
 * after which Commit does nothing.
 */
#include "textview/CInPlaceEdit.h"

#include "textcompare/CTextModes.h"
#include "textview/model/InPlaceEditRules.h"

CInPlaceEdit::CInPlaceEdit(wxWindow* pane, CTextModes& modes, int paneNumber, int slot, int item,
                           const wxRect& rect, const std::wstring& line, bool showMarks)
    : m_modes(modes), m_pane(paneNumber), m_slot(slot), m_item(item),
      m_opening(textview::EditableText(line)), m_lineEnd(textview::LineEndOf(line)),
      m_showMarks(showMarks)
{
    CreateEdit(wxBORDER_NONE, rect, pane, kId, 1, 0);
    SetFont(pane->GetFont());
    // Measured after SetFont, since the width depends on the pane's font.
    m_averageWidth = GetTextExtent("x").x;
    SetParentSession(this);
    Bind(wxEVT_KILL_FOCUS, &CInPlaceEdit::OnKillFocus, this);
    SetWindowText(m_opening);
    SetSel(GetEditWindowTextLength(), GetEditWindowTextLength());
    SetFocus();
}

wxString CInPlaceEdit::GetValue() const
{
    wxString text;
    GetWindowText(text);
    return text;
}

void CInPlaceEdit::Commit()
{
    if (m_closed)
        return;
    const textview::EditCommit commit =
        textview::DecideCommit(m_opening.ToStdWstring(), GetValue().ToStdWstring(), m_lineEnd);
    int start = 0;
    int column = 0;
    // The caret is read while the editor is still open, for the callback at the end.
    GetSel(start, column);
    Close();
    if (!commit.write)
        return;
    // The typed-text merge writes the active line of the active pair into the pane.
    m_modes.m_nActivePair = m_slot >= 2 ? 2 : 1;
    m_modes.m_nActivePane = m_pane;
    m_modes.SetActiveLine(m_item, 0, 1);
    if (textview::WritesLeftToRight(m_slot))
        m_modes.MergeLeftToRight(0, 1, commit.utf8, 0, 0, 0);
    else
        m_modes.MergeRightToLeft(0, 1, commit.utf8, 0, 0, 0);
    if (m_committed)
        m_committed(column);
}

void CInPlaceEdit::Cancel()
{
    SetWindowText(m_opening);
    Close();
}

void CInPlaceEdit::Close()
{
    // Set before the focus moves: hiding and SetFocus can raise the kill-focus event, whose Commit
    // must then return at once. Otherwise Escape would write the line.
    m_closed = true;
    Hide();
    (m_returnFocus ? m_returnFocus : GetParent())->SetFocus();
}

bool CInPlaceEdit::HandleOwnKey(wxKeyEvent& event)
{
    switch (event.GetKeyCode()) {
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
        Commit();
        return true;
    case WXK_ESCAPE:
        Cancel();
        return true;
    default:
        return false;
    }
}

void CInPlaceEdit::OnKillFocus(wxFocusEvent& event)
{
    // The editor's own context menu takes the focus for a moment: not a leave.
    if (!IsContextMenuOpen())
        Commit();
    event.Skip();
}
