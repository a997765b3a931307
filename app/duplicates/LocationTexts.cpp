/*
 * Formats sizes for the locations list and orders its rows by a chosen column.
 * SortDuplicateLocations gets a three-way result from CompareBy and turns it into the yes or no a
 * sort asks for.
 */
#include "duplicates/LocationTexts.h"

#include <wx/tokenzr.h>

namespace {

// Hundredths of value / unit, cut.
wxString CutTwoDecimals(std::uint64_t bytes, std::uint64_t unit, const char* name)
{
    // Whole-number division cuts instead of rounding: 2047 bytes give 199 hundredths, shown as
    // "1.99 KB".
    const std::uint64_t hundredths = bytes * 100 / unit;
    return wxString::Format("%llu.%02llu %s", static_cast<unsigned long long>(hundredths / 100),
                            static_cast<unsigned long long>(hundredths % 100), name);
}

// -1, 0 or 1 as version a is before, equal to or after b.
int CompareVersions(const wxString& a, const wxString& b)
{
    // Parts compare as numbers, so "1.10" comes after "1.9".
    wxStringTokenizer left(a, "."), right(b, ".");
    while (left.HasMoreTokens() && right.HasMoreTokens()) {
        unsigned long x = 0, y = 0;
        left.GetNextToken().ToULong(&x);
        right.GetNextToken().ToULong(&y);
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

template <typename T> int Compare(const T& a, const T& b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

int CompareTimes(const wxDateTime& a, const wxDateTime& b)
{
    // An unset time sorts before any set one, and two unset ones are equal.
    if (!a.IsValid() || !b.IsValid())
        return Compare(a.IsValid(), b.IsValid());
    return a.IsEarlierThan(b) ? -1 : (b.IsEarlierThan(a) ? 1 : 0);
}

int CompareBy(const stDupFileData& a, const stDupFileData& b, int column)
{
    switch (column) {
    case kFDPath:
        return a.m_path.CmpNoCase(b.m_path);
    case kFDSize:
        return Compare(a.m_size, b.m_size);
    case kFDCreated:
        return CompareTimes(a.m_created, b.m_created);
    case kFDModified:
        return CompareTimes(a.m_modified, b.m_modified);
    case kFDAttributes:
        return Compare(a.m_mode, b.m_mode);
    case kFDVersion:
        return CompareVersions(a.m_version, b.m_version);
    default:
        return 0;
    }
}

} // namespace

wxString LocationSizeText(std::uint64_t bytes)
{
    // Ten bytes would be cut to "0.00 KB"; 11 is the first count to reach "0.01 KB".
    if (bytes <= 10)
        return wxString::Format("%llu bytes", static_cast<unsigned long long>(bytes));
    if (bytes <= 1024ull * 1024)
        return CutTwoDecimals(bytes, 1024, "KB");
    return CutTwoDecimals(bytes, 1024ull * 1024, "MB");
}

bool SortDuplicateLocations(const stDupFileData& a, const stDupFileData& b, int column,
                            bool ascending)
{
    const int order = CompareBy(a, b, column);
    // Equal rows answer false in both directions, as a sort's strict ordering requires; negating
    // the ascending answer would break that.
    return ascending ? order < 0 : order > 0;
}
