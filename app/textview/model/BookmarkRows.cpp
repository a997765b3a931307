#include "textview/model/BookmarkRows.h"

#include "textaccess/CMainTextWrapper.h"
#include "textcompare/CTextModes.h"
#include "textcompare/zdxTextLayoutView.h"
#include "textcompare/zdxTextModesHost.h"

#include <algorithm>

namespace textview {

std::vector<CBookmarkList::list_item> ListedBookmarks(const CBookmarkList& bookmarks,
                                                      const wxString paths[3])
{
    std::vector<CBookmarkList::list_item> rows;
    for (const CBookmarkList::list_item& item : bookmarks.items()) {
        const bool shown =
            item.line != -1 && !item.file.empty() &&
            (item.file == paths[0] || item.file == paths[1] || item.file == paths[2]);
        if (shown)
            rows.insert(rows.begin(), item);
    }
    return rows;
}

wxString BookmarkLineText(const char* text, int length)
{
    constexpr int kKeptBytes = 51;
    if (!text || length <= 0)
        return wxString();
    int kept = std::min(length, kKeptBytes);
    if (kept < length) {
        // Back to the first byte of the character the cut falls in, unless it ends there.
        int start = kept;
        while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80)
            --start;
        kept = start;
    }
    return wxString::FromUTF8(text, static_cast<size_t>(kept));
}

BookmarkTarget TargetOf(const CBookmarkList::list_item& bookmark, const wxString paths[3],
                        bool threeWay)
{
    BookmarkTarget target;
    if (bookmark.file == paths[0] && bookmark.pane == 1) {
        target = {1, 1, 0};
    } else if (bookmark.file == paths[1] && bookmark.pane == 2) {
        if (bookmark.viewMode == 1)
            target = {2, 1, 1};
        else if (threeWay)
            target = {2, 2, 2};
        else
            target = {2, 1, 0};
    } else if (threeWay && bookmark.file == paths[2] && bookmark.pane == 3) {
        target = {3, 2, 3};
    }
    return target;
}

} // namespace textview

namespace textview {

namespace {

// The list row (from 0) of line-table row `row` (from 1) among the wrapped rows of the
// show mode; -1 when the mode hides it. The wrapped lists number line-table rows from 0.
int WrappedRowOf(CTextModes& modes, int slot, int row, int mode)
{
    zdxTextModesHost& host = *modes.GetTextModesHost();
    const int pane = slot == 0 ? 1 : slot == 3 ? 3 : 2;
    if (mode == 0) {
        zdxTextLayoutView* view = host.GetLayoutView();
        return view ? view->GetWrappedItemByLine(row - 1, pane) : row - 1;
    }
    const bool matching =
        modes.m_pTextWrapper->GetDiff(static_cast<unsigned char>(slot), row, 0) == 0;
    if (matching != (mode == 2))
        return -1;
    const auto list = static_cast<unsigned char>(pane);
    const int number = mode == 1 ? host.GetWrappedDiffAndFakeNumByVirtLineNum(list, row - 1)
                                 : host.GetWrappedMatchNumByVirtLineNum(list, row - 1);
    return number >= 1 ? number - 1 : -1;
}

} // namespace

int RowOfBookmark(CTextModes& modes, int slot, std::int64_t line)
{
    CMainTextWrapper* access = modes.m_pTextWrapper.get();
    if (!access || line < 1)
        return -1;
    const auto s = static_cast<unsigned char>(slot);
    const int row = access->GetVirtualLineNum(s, static_cast<int>(line));
    if (row < 1)
        return -1;
    const int mode = modes.GetTextModesHost()->GetShowMode();
    if (mode < 0 || mode > 2)
        return -1;
    // Wrapped panes list a line from the first row of its pieces.
    if (modes.HasSession() && modes.GetTextModesHost()->Session().wrapLongLines)
        return WrappedRowOf(modes, slot, row, mode);
    if (mode == 0)
        return row - 1;
    // The maps number the rows of a show mode from 2, and answer 0 for a row it hides.
    const int shown = mode == 1 ? access->GetDiffAndFakeNumByVirtLineNum(s, row)
                                : access->GetMatchNumByVirtLineNum(s, row);
    return shown >= 2 ? shown - 2 : -1;
}

} // namespace textview
