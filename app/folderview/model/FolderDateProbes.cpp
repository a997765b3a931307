#include "folderview/model/FolderDateProbes.h"

std::vector<wxDateTime> FolderDateProbes(int year)
{
    std::vector<wxDateTime> probes;
    for (int month = 0; month < 12; ++month) {
        // Days 22 to 28 fall on each weekday once a week of months.
        const wxDateTime::wxDateTime_t day = static_cast<wxDateTime::wxDateTime_t>(22 + month % 7);
        for (const wxDateTime::wxDateTime_t hour : {10, 22})
            probes.emplace_back(day, static_cast<wxDateTime::Month>(month), year, hour, 58, 58);
    }
    return probes;
}
