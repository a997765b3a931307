// The in-place line editor: the self-drawn line editor over a row of a file pane.
// Enter or leaving the editor writes a changed line into the comparison through the
// text controller's typed-text merge (so undo gives the old line back and the next
// comparison sees the new one); Escape puts the opening text back and writes nothing.
// The pane opens it for a double click on an active-line pane and owns it until it
// closes.
// User-interface thread only.
#pragma once

#include "textview/CZDXEditCtrlEx.h"
#include "textview/zdxLineEditorSession.h"

#include <functional>
#include <string>

class CTextModes;

class CInPlaceEdit : public CZDXEditCtrlEx, private zdxLineEditorSession
{
public:
    // Window id of the editor.
    static constexpr int kId = 1281;

    // An editor for list row item of pane (showing line-table slot) over rect, with
    // the caret at the end. line: the line's text with its line end, which the new
    // text keeps. showMarks: the pane draws blanks as marks.
    CInPlaceEdit(wxWindow* pane, CTextModes& modes, int paneNumber, int slot, int item,
                 const wxRect& rect, const std::wstring& line, bool showMarks);

    // Writes the line when it changed and closes; nothing after the first call. Then
    // committed hears of a written line with the caret's character column.
    void Commit();
    void SetCommitted(std::function<void(int column)> committed)
    {
        m_committed = std::move(committed);
    }
    // Restores the opening text and closes without writing.
    void Cancel();
    // The window that takes the focus back when the editor closes (its parent unless
    // set): the pane whose line it edits, when it opened in another window.
    void SetReturnFocus(wxWindow* window) { m_returnFocus = window; }
    bool IsClosed() const { return m_closed; }
    // The list row it edits.
    int Item() const { return m_item; }
    // The text as it stands now.
    wxString GetValue() const;

private:
    bool ShowsWhitespaceMarks() const override { return m_showMarks; }
    double AverageCharWidth() const override { return m_averageWidth; }
    bool HandleOwnKey(wxKeyEvent& event) override;
    void Close();
    void OnKillFocus(wxFocusEvent& event);

    CTextModes& m_modes;
    int m_pane;
    int m_slot;
    int m_item;
    wxString m_opening;
    std::wstring m_lineEnd;
    bool m_showMarks;
    double m_averageWidth = 0;
    bool m_closed = false;
    wxWindow* m_returnFocus = nullptr;
    std::function<void(int column)> m_committed;
};
