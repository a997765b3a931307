#include "textview/model/BookmarkRows.h"

#include "textaccess/CMainTextWrapper.h"
#include "textcompare/CTextModes.h"
#include "textcompare/zdxTextModesHost.h"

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

int RowOfBookmark(CTextModes& modes, int slot, std::int64_t line)
{
    CMainTextWrapper* access = modes.m_pTextWrapper.get();
    if (!access || line < 1)
        return -1;
    const auto s = static_cast<unsigned char>(slot);
    const int row = access->GetVirtualLineNum(s, static_cast<int>(line));
    if (row < 1)
        return -1;
    int shown = row;
    switch (modes.GetTextModesHost()->GetShowMode()) {
    case 0:
        break;
    case 1:
        shown = access->GetDiffAndFakeNumByVirtLineNum(s, row);
        break;
    case 2:
        shown = access->GetMatchNumByVirtLineNum(s, row);
        break;
    default:
        return -1;
    }
    return shown >= 1 ? shown - 1 : -1;
}

} // namespace textview
