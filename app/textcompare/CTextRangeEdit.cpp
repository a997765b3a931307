#include "textcompare/CTextRangeEdit.h"

#include "textcompare/CEditUndoList.h"
#include "textcompare/zdxEditLines.h"
#include "textmodel/LineTableItem.h"

#include <algorithm>
#include <vector>

namespace {

bool IsLead(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

// The byte offset of a character column, at most the text's end.
std::size_t ByteOfColumn(const std::string& text, int col)
{
    std::size_t at = 0;
    for (int n = 0; n < col && at < text.size(); ++n) {
        ++at;
        while (at < text.size() && !IsLead(text[at]))
            ++at;
    }
    return at;
}

std::size_t LineEndLength(const std::string& text)
{
    if (text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0)
        return 2;
    return !text.empty() && (text.back() == '\n' || text.back() == '\r') ? 1 : 0;
}

unsigned char LineEndFlags(const std::string& text)
{
    switch (LineEndLength(text)) {
    case 2:
        return zdxLineFlags::kCRLF;
    case 1:
        return text.back() == '\n' ? zdxLineFlags::kLF : zdxLineFlags::kCR;
    default:
        return 0;
    }
}

// Cut after every line end as the file's reader cuts: LF and CR LF, and a lone CR
// only in the Mac line-end family (elsewhere it is a character of its line).
std::vector<std::string> SplitLines(const std::string& text, bool loneCrEnds)
{
    std::vector<std::string> lines(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        lines.back() += text[i];
        const bool crlf = text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n';
        if (text[i] == '\n' || (loneCrEnds && text[i] == '\r' && !crlf))
            lines.emplace_back();
    }
    return lines;
}

int Characters(const std::string& text)
{
    return static_cast<int>(std::count_if(text.begin(), text.end(), IsLead));
}

// The byte offset of a column; a column past the text's characters takes the line
// end in too.
std::size_t ByteOfLineColumn(const std::string& text, int col)
{
    const std::size_t body = text.size() - LineEndLength(text);
    return col > Characters(text.substr(0, body)) ? text.size() : ByteOfColumn(text, col);
}

// Text decoded in the Mac line-end family holds an LF after every CR that the file
// lacks; edits see the line's own bytes and the table keeps its own form.
std::string WithoutHeldLFs(const std::string& stored)
{
    std::string own;
    own.reserve(stored.size());
    for (std::size_t i = 0; i < stored.size(); ++i)
        if (!(stored[i] == '\n' && i > 0 && stored[i - 1] == '\r'))
            own += stored[i];
    return own;
}

std::string WithHeldLFs(const std::string& own)
{
    std::string stored;
    stored.reserve(own.size() + 2);
    for (const char byte : own) {
        stored += byte;
        if (byte == '\r')
            stored += '\n';
    }
    return stored;
}

} // namespace

CTextRangeEdit::CTextRangeEdit(zdxEditLines& lines, CEditUndoList& undo)
    : m_lines(lines), m_undo(undo)
{
}

std::string CTextRangeEdit::LineText(unsigned char slot, int line) const
{
    const std::string stored = m_lines.StoredText(slot, line);
    return m_lines.HoldsLFsAfterCRs(slot) ? WithoutHeldLFs(stored) : stored;
}

std::string CTextRangeEdit::ToStored(unsigned char slot, const std::string& text) const
{
    return m_lines.HoldsLFsAfterCRs(slot) ? WithHeldLFs(text) : text;
}

int CTextRangeEdit::LineChars(unsigned char slot, int line) const
{
    const std::string text = LineText(slot, line);
    return Characters(text.substr(0, text.size() - LineEndLength(text)));
}

int CTextRangeEdit::LineCount(unsigned char slot) const
{
    return m_lines.LineCount(slot);
}

bool CTextRangeEdit::Valid(const stEditRange& range) const
{
    const int count = LineCount(range.slot);
    return range.startLine >= 1 && range.startLine <= range.endLine && range.endLine <= count &&
           range.startCol >= 0 && range.endCol >= 0 &&
           (range.startLine < range.endLine || range.startCol <= range.endCol);
}

stEditRange CTextRangeEdit::Clamped(const stEditRange& asked) const
{
    // A column past the text stands on the line end; past the line end of a line
    // that is not the last, at the start of the next line. A caret alone (an empty
    // range) stays empty there: what is typed goes before the line end.
    stEditRange range = asked;
    range.startCol = std::min(range.startCol, LineChars(range.slot, range.startLine));
    if (asked.startLine == asked.endLine && asked.startCol == asked.endCol) {
        range.endCol = range.startCol;
        return range;
    }
    const int endChars = LineChars(range.slot, range.endLine);
    if (range.endCol > endChars && range.endLine < LineCount(range.slot)) {
        ++range.endLine;
        range.endCol = 0;
    } else {
        range.endCol = std::min(range.endCol, endChars + 1);
    }
    if (range.startLine == range.endLine)
        range.endCol = std::max(range.endCol, range.startCol);
    return range;
}

std::string CTextRangeEdit::Collect(const stEditRange& asked,
                                    const std::function<bool(int line)>& shown) const
{
    m_lines.Settle(asked.slot);
    if (!Valid(asked))
        return std::string();
    const stEditRange range = Clamped(asked);
    std::string out;
    for (int line = range.startLine; line <= range.endLine; ++line) {
        if (shown && !shown(line))
            continue;
        const std::string text = LineText(range.slot, line);
        const std::size_t from =
            line == range.startLine ? ByteOfLineColumn(text, range.startCol) : 0;
        const std::size_t to =
            line == range.endLine ? ByteOfLineColumn(text, range.endCol) : text.size();
        out += text.substr(from, to > from ? to - from : 0);
    }
    return out;
}

bool CTextRangeEdit::Replace(const stEditRange& range, const std::string& text, unsigned group,
                             stEditCaret& caret)
{
    return Edit(range, text, true, group, caret);
}

bool CTextRangeEdit::Split(const stEditRange& range, const std::string& lineEnd, unsigned group,
                           stEditCaret& caret)
{
    return range.startLine == range.endLine && Edit(range, lineEnd, false, group, caret);
}

bool CTextRangeEdit::Edit(const stEditRange& asked, const std::string& text, bool keepsWholeLines,
                          unsigned group, stEditCaret& caret)
{
    m_lines.Settle(asked.slot);
    if (!Valid(asked))
        return false;
    const stEditRange range = Clamped(asked);
    const unsigned char slot = range.slot;
    const std::string first = LineText(slot, range.startLine);
    const std::string last = LineText(slot, range.endLine);
    const std::string head = first.substr(0, ByteOfLineColumn(first, range.startCol));
    const bool loneCrEnds = m_lines.HoldsLFsAfterCRs(slot);
    const std::vector<std::string> caretLines = SplitLines(head + text, loneCrEnds);
    caret.line = range.startLine + static_cast<int>(caretLines.size()) - 1;
    caret.col = Characters(caretLines.back());
    // The end line, from its start on, follows the text's own last line end untouched.
    const bool keepEnd =
        keepsWholeLines && range.endCol == 0 && caretLines.size() > 1 && caretLines.back().empty();
    const std::string tail =
        keepEnd ? std::string() : last.substr(ByteOfLineColumn(last, range.endCol));
    std::vector<std::string> lines = SplitLines(head + text + tail, loneCrEnds);
    // Only the table's last line stands after a final line end (empty then): before
    // any other line the split leaves an empty remainder that is no line.
    if ((keepEnd || range.endLine < LineCount(slot)) && lines.size() > 1 && lines.back().empty())
        lines.pop_back();

    if (keepEnd && range.startLine == range.endLine) {
        // Nothing of the line is replaced: the lines go in before it.
        int after = range.startLine - 1;
        for (const std::string& line : lines)
            InsertAfter(slot, after++, line, group);
    } else {
        SetText(slot, range.startLine, lines.front(), group);
        for (int n = range.startLine; n < range.endLine - (keepEnd ? 1 : 0); ++n)
            DeleteAfter(slot, range.startLine, group);
        for (std::size_t i = 1; i < lines.size(); ++i)
            InsertAfter(slot, range.startLine + static_cast<int>(i) - 1, lines[i], group);
    }
    m_lines.Settle(slot);
    return true;
}

void CTextRangeEdit::SetText(unsigned char slot, int line, const std::string& text, unsigned group)
{
    stEditUndoItem undo;
    undo.line = static_cast<unsigned>(line);
    undo.slot = slot;
    undo.action = zdxEditUndoAction::kReplaced;
    undo.savedText = m_lines.StoredText(slot, line);
    undo.savedFlags = m_lines.Flags(slot, line);
    undo.wasEdited = m_lines.IsEdited(slot, line);
    undo.groupId = group;
    const unsigned char flags = static_cast<unsigned char>(
        (undo.savedFlags & ~zdxLineFlags::kLineEnd) | zdxLineFlags::kEdited | LineEndFlags(text));
    if (m_lines.SetLine(slot, line, ToStored(slot, text), true, flags))
        m_undo.Add(std::move(undo));
}

void CTextRangeEdit::DeleteAfter(unsigned char slot, int line, unsigned group)
{
    stEditUndoItem undo;
    undo.line = static_cast<unsigned>(line);
    undo.slot = slot;
    undo.action = zdxEditUndoAction::kDeleted;
    undo.savedText = m_lines.StoredText(slot, line + 1);
    undo.savedFlags = m_lines.Flags(slot, line + 1);
    undo.groupId = group;
    if (m_lines.DeleteAfter(slot, line))
        m_undo.Add(std::move(undo));
}

void CTextRangeEdit::InsertAfter(unsigned char slot, int line, const std::string& text,
                                 unsigned group)
{
    if (!m_lines.InsertAfter(
            slot, line, ToStored(slot, text),
            static_cast<unsigned char>(zdxLineFlags::kInserted | LineEndFlags(text))))
        return;
    stEditUndoItem undo;
    undo.line = static_cast<unsigned>(line + 1);
    undo.slot = slot;
    undo.action = zdxEditUndoAction::kInserted;
    undo.groupId = group;
    m_undo.Add(std::move(undo));
}
