// In-place edits of a pane's lines in either line store (through zdxEditLines): a
// character range of one slot, from (startLine, startCol) to (endLine, endCol),
// replaced by UTF-8 text or removed. Lines are real lines from 1; columns count characters (a tab
// is one). Typing, Enter, Backspace, Delete, cut, paste and a selection delete are all such a range
// edit; every changed, deleted and inserted line leaves an edit-undo record of one group. Only the
// tables change: the files change when the panes are saved. User-interface thread only.
#pragma once

#include <functional>
#include <string>

class CEditUndoList;
class zdxEditLines;

struct stEditRange
{
    unsigned char slot = 0;
    int startLine = 1;
    int startCol = 0;
    int endLine = 1;
    int endCol = 0;
};

// Where the caret stands after an edit.
struct stEditCaret
{
    int line = 0;
    int col = 0;
};

class CTextRangeEdit
{
public:
    CTextRangeEdit(zdxEditLines& lines, CEditUndoList& undo);

    // Replaces the range by text (empty text removes it); the undo records take the
    // group id. False when the range does not name lines of the slot; nothing changes
    // then. A range that ends at the start of a line, replaced by text that ends with a
    // line end, leaves that line as it is: whole lines pasted at a line's start go in
    // before it as new lines.
    bool Replace(const stEditRange& range, const std::string& text, unsigned group,
                 stEditCaret& caret);
    // Enter over a range of one line: the line keeps what stands before the range with
    // the line end, and a new line after it takes the rest, even at the line's start.
    bool Split(const stEditRange& range, const std::string& lineEnd, unsigned group,
               stEditCaret& caret);
    // The bytes of the range, line ends included, in file order; a line shown refuses
    // (one the pane's show mode hides) is passed over, and the next line is taken whole.
    std::string Collect(const stEditRange& range,
                        const std::function<bool(int line)>& shown = {}) const;
    // The line's current text (its edit when it has one), as the file has it.
    std::string LineText(unsigned char slot, int line) const;
    // The line's length in characters, its line end left out.
    int LineChars(unsigned char slot, int line) const;
    int LineCount(unsigned char slot) const;

private:
    // Text as the table holds it: in the Mac line-end family with an LF after every CR.
    std::string ToStored(unsigned char slot, const std::string& text) const;
    bool Valid(const stEditRange& range) const;
    bool Edit(const stEditRange& asked, const std::string& text, bool keepsWholeLines,
              unsigned group, stEditCaret& caret);
    stEditRange Clamped(const stEditRange& asked) const;
    void SetText(unsigned char slot, int line, const std::string& text, unsigned group);
    void DeleteAfter(unsigned char slot, int line, unsigned group);
    void InsertAfter(unsigned char slot, int line, const std::string& text, unsigned group);
    zdxEditLines& m_lines;
    CEditUndoList& m_undo;
};
