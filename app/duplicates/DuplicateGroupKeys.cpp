/*
 * Builds the row texts of the groups list and sorts them, reading each size back out of the text
 * because a row carries nothing else.
 */
#include "duplicates/DuplicateGroupKeys.h"

#include <wx/intl.h>

#include <algorithm>

wxString GroupRowText(const wxString& label, size_t count)
{
    return label.BeforeFirst('/') + wxString::Format(" (%zu)", count);
}

std::uint64_t ConvertFromKeyToSize(const wxString& key)
{
    const wxString inner = key.AfterFirst('<').BeforeFirst('>');
    const wxString number = inner.BeforeFirst(' ');
    const wxString unit = inner.AfterFirst(' ');
    unsigned long long whole = 0, fraction = 0;
    number.BeforeFirst('.').ToULongLong(&whole);
    number.AfterFirst('.').ToULongLong(&fraction);
    const std::uint64_t factor = unit == _("KB") ? 1024 : 1048576;
    // The fraction counts hundredths, so the label needs two decimals. Multiplying before dividing
    // limits the loss: 0.97 KB gives 97 * 1024 / 100 = 993.
    return whole * factor + fraction * factor / 100;
}

void SortGroupRows(std::vector<wxString>& rows)
{
    if (rows.empty() || rows.front().empty() || rows.front().Contains("<Content>"))
        return;
    if (rows.front().Contains("Size<")) {
        // Stable, so rows showing the same size keep the order they came in.
        std::stable_sort(rows.begin(), rows.end(), [](const wxString& a, const wxString& b) {
            return ConvertFromKeyToSize(a) < ConvertFromKeyToSize(b);
        });
        return;
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const wxString& a, const wxString& b) { return a.CmpNoCase(b) < 0; });
}
