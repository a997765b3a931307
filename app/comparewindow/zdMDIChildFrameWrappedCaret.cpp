// Where the editing caret stands on the rows of a pane: with long lines wrapped each
// row shows a piece of its line, so a row and a column name a character of the line
// only through the piece the row holds.
#include "comparewindow/zdMDIChildFrame.h"
#include "comparewindow/zdxCompareLayoutView.h"
#include "textaccess/CMainTextWrapper.h"
#include "textcompare/CTextModes.h"
#include "textview/CListCtrlText3Ex.h"
#include "textview/CTextPaneGroup.h"
#include "textview/model/RowContent.h"

#include <algorithm>

namespace {

// The characters of a line-table row's UTF-8 text before a byte offset.
int CharactersBefore(CMainTextWrapper& access, unsigned char slot, int virtualRow, int offset)
{
    const char* text = access.GetLine(slot, virtualRow + 1, 0);
    const int length = text ? access.GetLength(slot, virtualRow + 1, 0) : 0;
    return textview::CharactersInUtf8(text, length, offset);
}

} // namespace

bool zdMDIChildFrame::ShownPiece(CListCtrlText3Ex& view, int item, textview::RowContent& row,
                                 stShownPiece& piece)
{
    if (!m_modes || !m_group || !m_layoutView)
        return false;
    const textview::RowOptions& options = m_group->Options();
    const int pane = view.Pane();
    const bool wrapped = Session().wrapLongLines && m_layoutView->Wrapped(pane).HasTable();
    const stWrappedBlock* block = wrapped ? m_layoutView->WrappedRow(pane, item) : nullptr;
    if (wrapped && !block)
        return false;
    row = block ? textview::ReadWrappedRow(*m_modes, nullptr, pane, *block, false, options)
                : textview::ReadFileRow(*m_modes, nullptr, pane, item, false, options);
    if (!row.painted || row.realLine <= 0 || row.line.start.empty())
        return false;
    const int characters = static_cast<int>(row.line.start.size()) - 1;
    piece = stShownPiece{0, characters, view.FirstColumn()};
    if (!block)
        return true;
    CMainTextWrapper& access = *m_modes->m_pTextWrapper;
    const auto slot = static_cast<unsigned char>(row.slot);
    piece.firstChar =
        std::min(CharactersBefore(access, slot, block->virtualRow, block->beginOffset), characters);
    piece.endChar =
        std::min(CharactersBefore(access, slot, block->virtualRow, block->endOffset), characters);
    piece.firstColumn = row.line.start[static_cast<size_t>(piece.firstChar)];
    return true;
}

int zdMDIChildFrame::ListRowOfCharacter(int pane, unsigned char slot, int virtualRow, int col)
{
    const WrappedRowIndex& rows = m_layoutView->Wrapped(pane);
    int at = Session().wrapLongLines ? rows.GetWrappedBlockIndex(virtualRow, true) : -1;
    const int mode = GetShowMode();
    const bool filtered = mode == 1 || mode == 2;
    if (at < 0) {
        if (!filtered)
            return virtualRow;
        // Only the differing (or the matching) rows are listed; the maps number them
        // from 2, and answer 0 for a row the mode leaves out.
        CMainTextWrapper& access = *m_modes->m_pTextWrapper;
        const int shown = mode == 1 ? access.GetDiffAndFakeNumByVirtLineNum(slot, virtualRow + 1)
                                    : access.GetMatchNumByVirtLineNum(slot, virtualRow + 1);
        return shown >= 2 ? shown - 2 : -1;
    }
    // A character at the boundary of two pieces starts the lower one.
    const std::vector<stWrappedBlock>& table = rows.Rows();
    CMainTextWrapper& access = *m_modes->m_pTextWrapper;
    for (; static_cast<size_t>(at) + 1 < table.size(); ++at) {
        const stWrappedBlock& next = table[static_cast<size_t>(at) + 1];
        if (next.virtualRow != virtualRow || next.isPadding ||
            CharactersBefore(access, slot, virtualRow, next.beginOffset) > col)
            break;
    }
    return filtered ? rows.ShownRowOf(at, mode) : at;
}
