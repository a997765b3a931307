/*
 * Answers encoding questions by walking one constant table up to the record numbered 0. Lookups by
 * number, converter or name go through Find, and a miss comes back as a null record, which Text
 * turns into an empty string and the number lookups into 0. Character sizes come from ICU, through
 * a converter opened for that one query.
 */
#include "EncodingCatalogue.h"

#include <unicode/ucnv.h>

namespace {

// The closing record is never passed to match, so a search for number 0 finds nothing. If several
// records match, the earliest in the table wins.
template <class Match> const EncodingRecord* Find(Match match)
{
    for (const EncodingRecord* record = kEncodingCatalogue; record->id != 0; ++record) {
        if (match(*record))
            return record;
    }
    return nullptr;
}

const EncodingRecord* ById(zdFileEncoding id)
{
    return Find([id](const EncodingRecord& record) { return record.id == id; });
}

const EncodingRecord* ByConverter(const wxString& converter)
{
    return Find([&](const EncodingRecord& record) { return converter == record.converter; });
}

const EncodingRecord* ByName(const wxString& name)
{
    return Find([&](const EncodingRecord& record) { return name == record.name; });
}

// The pointer to member picks the column, so one function serves names, converters and
// descriptions.
wxString Text(const EncodingRecord* record, const wchar_t* EncodingRecord::*field)
{
    return record ? wxString(record->*field) : wxString();
}

template <class Names> void AppendNames(Names& names)
{
    for (const EncodingRecord* record = kEncodingCatalogue; record->id != 0; ++record) {
        // Records 2 and 3 stay out of the lists, though the lookups still find them.
        if (record->id < 4)
            continue;
        wxString display = wxString("(") + record->name + ")";
        if (record->description[0] != 0)
            display += wxString(" - ") + record->description;
        names.push_back(display);
    }
}

int CharSize(zdFileEncoding id, bool maximum)
{
    const EncodingRecord* record = ById(id);
    if (!record || record->converter[0] == 0)
        return 1;
    UErrorCode status = U_ZERO_ERROR;
    UConverter* converter = ucnv_open(wxString(record->converter).utf8_str(), &status);
    // U_FAILURE ignores ICU's warnings, so a converter opened with one is still used.
    if (U_FAILURE(status) || !converter)
        return 1;
    // ICU gives the maximum per UTF-16 unit, not per character: UTF-8 yields 3, although one
    // character can take 4 bytes.
    const int size = maximum ? ucnv_getMaxCharSize(converter) : ucnv_getMinCharSize(converter);
    ucnv_close(converter);
    return size;
}

} // namespace

const EncodingRecord* GetEncodingLookupTable()
{
    return kEncodingCatalogue;
}

void GetAvailableEncodingNames(std::vector<wxString>& names)
{
    AppendNames(names);
}

void GetAvailableEncodingNames(wxArrayString& names)
{
    AppendNames(names);
}

wxString GetCommonEncodingName(const wxString& converter)
{
    return Text(ByConverter(converter), &EncodingRecord::name);
}

wxString GetCommonEncodingName(zdFileEncoding id)
{
    return Text(ById(id), &EncodingRecord::name);
}

zdFileEncoding GetEncodingIdFromConverter(const wxString& converter)
{
    const EncodingRecord* record = ByConverter(converter);
    return record ? record->id : 0;
}

zdFileEncoding GetEncodingIdFromCommonName(const wxString& name)
{
    const EncodingRecord* record = ByName(name);
    return record ? record->id : 0;
}

zdFileEncoding GetEncodingIdFromFullName(const wxString& displayName)
{
    // For "(UTF-8) - text" close is 6 and Mid(1, 5) gives "UTF-8". The first character is skipped
    // without being checked, and a name that itself holds ")" would be cut short there.
    const int close = displayName.Find(')');
    if (close == wxNOT_FOUND || close < 1)
        return 0;
    return GetEncodingIdFromCommonName(displayName.Mid(1, close - 1));
}

wxString GetICUConverterName(zdFileEncoding id)
{
    return Text(ById(id), &EncodingRecord::converter);
}

wxString GetICUConverterName(const wxString& name)
{
    return Text(ByName(name), &EncodingRecord::converter);
}

wxString GetEncodingDescription(zdFileEncoding id)
{
    return Text(ById(id), &EncodingRecord::description);
}

void GetEncodings(const wxString& group, std::vector<zdFileEncoding>& ids)
{
    // Matches are appended in table order; what ids already holds stays.
    for (const EncodingRecord* record = kEncodingCatalogue; record->id != 0; ++record) {
        if (group == record->group)
            ids.push_back(record->id);
    }
}

zdFileEncoding GetSystemEncoding()
{
    return GetSystemEncodingFor(ucnv_getDefaultName());
}

zdFileEncoding GetSystemEncodingFor(const char* defaultName)
{
    if (!defaultName || defaultName[0] == 0)
        return 0;
    // An alias or another spelling of a listed converter gives 0, as the comparison is exact.
    return GetEncodingIdFromConverter(wxString(defaultName, wxConvLibc));
}

zdFileEncoding GetSystemUnicodeEncoding()
{
    return 7;
}

int GetMaxCharSize(zdFileEncoding id)
{
    return CharSize(id, true);
}

int GetMinCharSize(zdFileEncoding id)
{
    return CharSize(id, false);
}
