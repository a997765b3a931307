// The compare window's entry points for editing a text pane in place: typed text,
// Enter, Backspace and Delete at the caret, cut, delete, copy, paste and the move by
// dragging of a selection, each one undoable group of the window's edit-undo list; and the undo of
// the newest group. After a change the store lays its rows out again; the window then
// repaints and recounts. Edits run in the store of the session's memory mode, the
// in-memory or the large-mode one, through its own line calls. User-interface thread
// only.
#pragma once

#include "textcompare/CTextRangeEdit.h"

#include <functional>
#include <memory>
#include <string>

class CEditUndoList;
class CMainTextWrapper;
class zdxEditLines;

enum class zdxRemoveKind
{
    kCut,    // removed and collected for the clipboard
    kDelete, // removed
    kCopy,   // collected, nothing changes
};

class CPaneEditor
{
public:
    CPaneEditor(CMainTextWrapper& wrapper, CEditUndoList& undo);

    // Typed (or pasted) UTF-8 text replaces the range.
    bool Type(const stEditRange& range, const std::string& text, stEditCaret& caret);
    // Splits the line at the column with the line end the pane uses there.
    bool Enter(unsigned char slot, int line, int col, stEditCaret& caret);
    // The same over a selection: the range is replaced by that line end.
    bool Enter(const stEditRange& range, stEditCaret& caret);
    // Removes the character before the column, or at column 0 the previous line's end.
    bool Backspace(unsigned char slot, int line, int col, stEditCaret& caret);
    // Removes the character at the column, or at the line end that line end.
    bool Delete(unsigned char slot, int line, int col, stEditCaret& caret);
    // Removes and/or collects the range; collected receives its bytes for cut and copy,
    // without the lines shown refuses (CTextRangeEdit::Collect).
    bool Remove(const stEditRange& range, zdxRemoveKind kind, std::string& collected,
                stEditCaret& caret, const std::function<bool(int line)>& shown = {});
    // Moves the range's text to the drop point (a line and column before the move), one
    // undo group; false for a drop point inside the range.
    bool Move(const stEditRange& range, int dropLine, int dropCol, stEditCaret& caret);
    // Takes back the newest edit group; false when there is none.
    bool Undo();
    // The current store's lines as edits change them; null without a store.
    std::unique_ptr<zdxEditLines> EditLines() const;

private:
    // With split, Enter within one line (CTextRangeEdit::Split).
    bool Apply(const stEditRange& range, const std::string& text, stEditCaret& caret,
               bool split = false);
    std::string LineEndAt(zdxEditLines& lines, unsigned char slot, int line);
    CMainTextWrapper& m_wrapper;
    CEditUndoList& m_undo;
};
