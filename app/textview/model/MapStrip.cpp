/*
 * Reads the rows of a pane pair's map strip and works out how far the strip is scrolled.
 * ReadMapStripRow and MapStripRowCount both call PairSlots first, because it makes the checks on
 * session and text wrapper that their later dereferences depend on.
 */
#include "textview/model/MapStrip.h"

#include "textaccess/CMainTextWrapper.h"
#include "textcompare/CTextModes.h"
#include "textcompare/zdxTextModesHost.h"

#include <algorithm>

namespace textview {

namespace {

bool PairSlots(CTextModes& modes, int pair, unsigned char& left, unsigned char& right)
{
    CMainTextWrapper* access = modes.m_pTextWrapper.get();
    if (!modes.HasSession() || !access || !access->GetInited())
        return false;
    const bool files = pair == 1 ? modes.m_bHasFile1 && modes.m_bHasFile2
                                 : modes.m_b3Way && modes.m_bHasFile2 && modes.m_bHasFile3;
    // The slots are filled in even when files is false but left alone by the early return, so
    // callers must go by the result.
    left = pair == 1 ? 0 : 2;
    right = pair == 1 ? 1 : 3;
    return files;
}

} // namespace

MapStripRow ReadMapStripRow(CTextModes& modes, int pair, int row, const RowOptions& options)
{
    MapStripRow out;
    unsigned char left = 0, right = 0;
    if (!PairSlots(modes, pair, left, right) || modes.GetTextModesHost()->GetShowMode() != 0 ||
        row < 0 || row >= MapStripRowCount(modes, pair))
        return out;
    CMainTextWrapper& access = *modes.m_pTextWrapper;
    out.pastEndA = row >= access.GetAllCount(left);
    out.pastEndB = row >= access.GetAllCount(right);
    // The outer pane's row carries the pair's colours; its text is not needed.
    RowOptions styleOnly = options;
    styleOnly.columns = 0;
    const RowContent content =
        ReadDisplayRow(modes, nullptr, pair == 1 ? 1 : 3, out.pastEndA ? 0 : row, false, styleOnly);
    out.painted = content.painted;
    out.style = content.style;
    return out;
}

int MapStripRowCount(CTextModes& modes, int pair)
{
    unsigned char left = 0, right = 0;
    if (!PairSlots(modes, pair, left, right))
        return 0;
    return std::max(modes.m_pTextWrapper->GetAllCount(left),
                    modes.m_pTextWrapper->GetAllCount(right));
}

int MapStripTop(int top, int stripRows, int pageTop, int pageRows, int rowCount)
{
    const int highest = std::max(0, rowCount - stripRows);
    // A page of 20 rows at row 300, outside a strip of 100, moves top to 300 - 40 = 260. A page
    // taller than the strip never fits and is centred on each call. The clamp afterwards takes
    // precedence over centring near both ends.
    if (pageTop < top || pageTop + pageRows > top + stripRows)
        top = pageTop - (stripRows - pageRows) / 2;
    return std::clamp(top, 0, highest);
}

} // namespace textview
