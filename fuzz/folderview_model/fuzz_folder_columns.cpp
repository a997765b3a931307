// A folder view's header state string and its saved column string come from session
// strings. Input: a side digit, a mode digit, then the text. Whatever it holds, the
// list read from it has a column to show, every on column has a distinct position,
// the list's saved string applied to a fresh list of the same shape gives it back,
// and a layout never hands out a negative width.
#include "driver/FuzzInput.h"
#include "folderview/model/FolderColumnLayout.h"
#include "folderview/model/FolderColumnList.h"

#include <set>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const int side = 1 + data[0] % 3;
    const int modes[] = {1, 2, 7};
    const int mode = modes[data[1] % 3];
    const wxString text = TextOf(std::string(reinterpret_cast<const char*>(data + 2), size - 2));
    FolderColumnList list(side, mode);
    list.SetHeaderData(text);
    FUZZ_CHECK(list.ShownCount(false) > 0);
    std::set<int> positions;
    for (const stDirTreeColumnData& column : list.Columns()) {
        if (column.position >= 0)
            FUZZ_CHECK(positions.insert(column.position).second);
    }
    FolderColumnList applied(side, mode);
    applied.ReadColumnsData(text);
    FolderColumnList again(side, mode);
    again.ReadColumnsData(applied.SaveColumnsData());
    FUZZ_CHECK(again.SaveColumnsData() == applied.SaveColumnsData());
    FolderLayoutInput input;
    input.available = 50 + static_cast<int>(size * 7 % 2000);
    input.sizeProbe = 70;
    input.dateProbe = 120;
    input.actionProbe = 50;
    input.crcProbe = 80;
    input.autoResize = (data[0] & 4) == 0;
    input.storedWidths = (data[0] & 8) != 0;
    for (const FolderLayoutWidth& width : LayOutFolderColumns(applied, input))
        FUZZ_CHECK(width.width >= 0);
    return 0;
}
