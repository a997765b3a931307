/*
 * Converts an entry's date fields into a date and its text, reusing the previous result while
 * successive entries carry the same fields.
 */
#include "Net/protocols/ListingDates.h"

#include "Net/parse/EntryTime.h"

namespace orv {

void ListingDates::Fill(const FTPDirEntry& entry, wxDateTime& date, wxString& text)
{
    const std::array<int, 7> moment = {entry.year,   entry.month,  entry.day,        entry.hour,
                                       entry.minute, entry.second, entry.utc ? 1 : 0};
    // An entry with all fields zero equals the initial moment_, so known_ is what forces the first
    // conversion.
    if (!known_ || moment != moment_) {
        moment_ = moment;
        known_ = true;
        date_ = EntryDateTime(entry);
        text_ = date_.IsValid() ? date_.FormatDate() : wxString();
    }
    date = date_;
    text = text_;
}

} // namespace orv
