/*
 * Turns the editing actions on a text pane into range replacements on the current line store.
 * Entry points such as Enter, Backspace and Delete work out a range and a replacement text, and
 * Apply hands both to CTextRangeEdit. Each change runs under one group number from the shared undo
 * list, which is how Undo takes a whole action back at once. The row maps are rebuilt after a
 * successful change, so display rows worked out before an edit must not be used after it.
 */
#include "textcompare/CPaneEditor.h"

#include "textaccess/CMainTextWrapper.h"
#include "textcompare/CEditUndoList.h"
#include "textcompare/LargeEditLines.h"
#include "textcompare/MemoryEditLines.h"
#include "textmodel/LineTableItem.h"

#include <algorithm>

CPaneEditor::CPaneEditor(CMainTextWrapper& wrapper, CEditUndoList& undo)
    : m_wrapper(wrapper), m_undo(undo)
{
}

// Builds a new adapter on each call and keeps none, so a switch between the memory and the large
// store takes effect at the next edit. Callers must test for null.
std::unique_ptr<zdxEditLines> CPaneEditor::EditLines() const
{
    if (CText3ModeResultWrapper* memory = m_wrapper.GetMemoryStore())
        return std::make_unique<MemoryEditLines>(*memory);
    if (CTextResultWrapperNew* large = m_wrapper.GetLargeStore())
        return std::make_unique<LargeEditLines>(*large);
    return nullptr;
}

bool CPaneEditor::Apply(const stEditRange& range, const std::string& text, stEditCaret& caret,
                        bool split)
{
    const std::unique_ptr<zdxEditLines> lines = EditLines();
    if (!lines || !m_wrapper.GetInited())
        return false;
    CTextRangeEdit edit(*lines, m_undo);
    // The number is fetched once and passed to the edit, so everything the edit records belongs to
    // one undo step.
    const unsigned group = m_undo.GetUndoNextBlockID();
    if (!(split ? edit.Split(range, text, group, caret) : edit.Replace(range, text, group, caret)))
        return false;
    m_wrapper.UpdateMaps(0);
    return true;
}

bool CPaneEditor::Type(const stEditRange& range, const std::string& text, stEditCaret& caret)
{
    // Empty text is refused here, so typing nothing over a selection does not delete it; Remove is
    // the way to do that.
    return !text.empty() && Apply(range, text, caret);
}

std::string CPaneEditor::LineEndAt(zdxEditLines& lines, unsigned char slot, int line)
{
    // The line's own line end, else that of the nearest line above, else the default of
    // the pane's encoding.
    const std::string own = CTextRangeEdit(lines, m_undo).LineText(slot, line);
    // The two-character ending is tested first, because a line ending in "\r\n" also ends in '\n'
    // and would otherwise count as kLF.
    unsigned char bits = 0;
    if (own.size() >= 2 && own.compare(own.size() - 2, 2, "\r\n") == 0)
        bits = zdxLineFlags::kCRLF;
    else if (!own.empty() && own.back() == '\n')
        bits = zdxLineFlags::kLF;
    else if (!own.empty() && own.back() == '\r')
        bits = zdxLineFlags::kCR;
    else
        bits = m_wrapper.GetLatestLEType(slot, line > 1 ? line - 1 : 1);
    switch (bits & zdxLineFlags::kLineEnd) {
    case zdxLineFlags::kCRLF:
        return "\r\n";
    case zdxLineFlags::kCR:
        return "\r";
    default:
        return "\n";
    }
}

bool CPaneEditor::Enter(unsigned char slot, int line, int col, stEditCaret& caret)
{
    // An empty range at the caret starts and ends on the same line, so the overload below takes
    // its split path.
    return Enter({slot, line, col, line, col}, caret);
}

// Within one line Enter splits it; over lines it replaces them as typing does.
bool CPaneEditor::Enter(const stEditRange& range, stEditCaret& caret)
{
    const std::unique_ptr<zdxEditLines> lines = EditLines();
    return lines && Apply(range, LineEndAt(*lines, range.slot, range.startLine), caret,
                          range.startLine == range.endLine);
}

bool CPaneEditor::Backspace(unsigned char slot, int line, int col, stEditCaret& caret)
{
    const std::unique_ptr<zdxEditLines> lines = EditLines();
    if (!lines)
        return false;
    // A caret past the line's text stands at its end.
    col = std::min(col, CTextRangeEdit(*lines, m_undo).LineChars(slot, line));
    // With the caret at column 9 of a five-character line, col becomes 5 and the range 4 to 5
    // removes the last character.
    if (col > 0)
        return Apply({slot, line, col - 1, line, col}, std::string(), caret);
    if (line < 2)
        return false;
    const int previous = CTextRangeEdit(*lines, m_undo).LineChars(slot, line - 1);
    return Apply({slot, line - 1, previous, line, 0}, std::string(), caret);
}

bool CPaneEditor::Delete(unsigned char slot, int line, int col, stEditCaret& caret)
{
    const std::unique_ptr<zdxEditLines> lines = EditLines();
    if (!lines)
        return false;
    const CTextRangeEdit edit(*lines, m_undo);
    const std::string text = edit.LineText(slot, line);
    const bool hasEnd = !text.empty() && (text.back() == '\n' || text.back() == '\r');
    col = std::min(col, edit.LineChars(slot, line));
    // A line without a line end has nothing after its text to remove, so Delete there changes
    // nothing and reports false.
    if (col >= edit.LineChars(slot, line) && !hasEnd)
        return false;
    // At the line end the column past it takes the line end in, joining the next line.
    return Apply({slot, line, col, line, col + 1}, std::string(), caret);
}

bool CPaneEditor::Remove(const stEditRange& range, zdxRemoveKind kind, std::string& collected,
                         stEditCaret& caret, const std::function<bool(int line)>& shown)
{
    const std::unique_ptr<zdxEditLines> lines = EditLines();
    if (!lines)
        return false;
    // The text is collected before Apply, since the range no longer holds it afterwards.
    collected = kind == zdxRemoveKind::kDelete
                    ? std::string()
                    : CTextRangeEdit(*lines, m_undo).Collect(range, shown);
    if (kind == zdxRemoveKind::kCopy)
        return true;
    return Apply(range, std::string(), caret);
}

bool CPaneEditor::Move(const stEditRange& range, int dropLine, int dropCol, stEditCaret& caret)
{
    const std::unique_ptr<zdxEditLines> lines = EditLines();
    if (!lines || !m_wrapper.GetInited())
        return false;
    // A drop point inside the moved text has nowhere to go.
    const auto before = [](int line1, int col1, int line2, int col2) {
        // Both comparisons are strict, so a drop exactly on the start or the end of the range is
        // accepted.
        return line1 < line2 || (line1 == line2 && col1 < col2);
    };
    if (before(range.startLine, range.startCol, dropLine, dropCol) &&
        before(dropLine, dropCol, range.endLine, range.endCol))
        return false;
    CTextRangeEdit edit(*lines, m_undo);
    const std::string moved = edit.Collect(range);
    // The removal and the insertion share this group, so one Undo takes back the whole move.
    const unsigned group = m_undo.GetUndoNextBlockID();
    if (moved.empty() || !edit.Replace(range, std::string(), group, caret))
        return false;
    // The drop point after the range moves up and left by what went.
    stEditRange drop{range.slot, dropLine, dropCol, dropLine, dropCol};
    // For a range from 3:2 to 5:4, a drop at 5:10 becomes 3:8 (10 - 4 + 2), and a drop at 9:1
    // becomes 7:1, because two lines went. A drop before the range keeps its position.
    if (dropLine == range.endLine && dropCol >= range.endCol) {
        drop.startCol = drop.endCol = dropCol - range.endCol + range.startCol;
        drop.startLine = drop.endLine = range.startLine;
    } else if (dropLine > range.endLine) {
        drop.startLine = drop.endLine = dropLine - (range.endLine - range.startLine);
    }
    edit.Replace(drop, moved, group, caret);
    m_wrapper.UpdateMaps(0);
    return true;
}

bool CPaneEditor::Undo()
{
    const std::unique_ptr<zdxEditLines> lines = EditLines();
    if (!lines || !m_undo.UndoItemFromList(*lines))
        return false;
    m_wrapper.UpdateMaps(0);
    return true;
}
