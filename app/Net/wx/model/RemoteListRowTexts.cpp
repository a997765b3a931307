/*
 * Makes the size and date cells of a row and shares out the client width among the columns,
 * holding no state.
 */
#include "Net/wx/model/RemoteListRowTexts.h"

#include "Net/wx/model/ListingRowTexts.h"

#include <algorithm>

#include <wx/filename.h>
#include <wx/intl.h>

namespace orv {

wxString RemoteSizeText(const FileItem& item)
{
    // A listing without a size column gives -1: no size is known.
    if (item.type == FileItemTypeDirectory || item.size < 0)
        return wxString();
    // 1536 becomes 1.5 KB; negative sizes have returned above, so the unsigned conversion keeps
    // the value.
    if (item.size > 1023)
        return wxFileName::GetHumanReadableSize(wxULongLong(item.size), _("Not available"), 1,
                                                wxSIZE_CONV_TRADITIONAL);
    return wxString::Format(_("%lld bytes"), static_cast<long long>(item.size));
}

wxString RemoteDateText(const FileItem& item)
{
    return RowDateTimeText(item.date, item.dateGrain);
}

std::array<int, 4> RemoteColumnWidths(int clientWidth, const std::array<int, 4>& least)
{
    const int name = clientWidth / 3;
    // Both divisions round down: a width of 100 gives 33 and a ninth of 7, so 33, 14, 28 and 21,
    // with 4 left over.
    const int ninth = (clientWidth - name) / 9;
    std::array<int, 4> widths = {name, 2 * ninth, 4 * ninth, 3 * ninth};
    for (size_t column = 0; column < widths.size(); ++column)
        widths[column] = std::max(widths[column], least[column]);
    return widths;
}

} // namespace orv
