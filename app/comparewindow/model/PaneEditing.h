// In-place editing of the text panes as the compare window's keys and clipboard
// commands reach it: a caret and selection placed by clicks, typing, Enter,
// Backspace, Delete, cut, copy and paste at them, and pasting into an empty pane as
// a new snippet file that is then compared. Each action is one group of the
// session's edit-undo list. Editing is allowed in the text modes, with all lines
// shown and a finished comparison, in memory and in large mode alike. Display-free;
// user-interface thread only.
#pragma once

#include "textcompare/CTextRangeEdit.h"

#include <string>

class CPaneEditor;
class CTextModes;
class TextSessionHost;
class zdxClipboard;

class PaneEditing
{
public:
    PaneEditing(TextSessionHost& host, zdxClipboard& clipboard);

    // A click on a real line (from 1) and character column of pane 1-3 showing the
    // line-table slot; with extend the selection runs from the earlier anchor to it.
    void PlaceCaret(int pane, unsigned char slot, int line, int col, bool extend);
    void ResetCaret() { m_pane = 0; }
    int CaretPane() const { return m_pane; }
    int CaretLine() const { return m_line; }
    int CaretColumn() const { return m_col; }
    // The selection in file order (empty: the caret alone).
    stEditRange Selection() const;

    // Each answers whether the pane's lines changed.
    bool TypeText(const std::string& utf8);
    bool Enter();
    bool Backspace();
    bool Delete();
    bool Cut();
    bool Paste();
    // Whether (line, col) of pane lies inside the selection, ends excluded.
    bool InSelection(int pane, int line, int col) const;
    // Moves the selected text to (line, col) of the same pane, one undo group.
    bool MoveSelection(int line, int col);
    // Puts the selection on the clipboard; true when it did.
    bool Copy();
    // Puts every line the active pane shows now on the clipboard, each once, with its
    // own line end; true when it did.
    bool CopyFrameToClipBoard();
    // Clipboard text into the empty active pane: written to a snippet file, loaded
    // and compared. False when the pane holds a file or nothing could be written.
    bool PasteIntoFile();

private:
    // The controller when the caret's pane may be edited now.
    CTextModes* EditableController();
    bool Finish(bool changed, const stEditCaret& caret);
    // Removes the selection, or without one does what atCaret does at the caret.
    bool RemoveSelectionOr(bool (CPaneEditor::*atCaret)(unsigned char, int, int, stEditCaret&));

    TextSessionHost& m_host;
    zdxClipboard& m_clipboard;
    int m_pane = 0;
    unsigned char m_slot = 0;
    int m_line = 0;
    int m_col = 0;
    int m_anchorLine = 0;
    int m_anchorCol = 0;
};
