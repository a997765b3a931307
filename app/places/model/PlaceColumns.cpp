/*
 * Computes default column widths and converts widths to and from their settings text.
 */
#include "places/model/PlaceColumns.h"

#include <wx/tokenzr.h>

namespace {

// Leading decimal digits; 0 when there are none.
int LeadingNumber(const wxString& token)
{
    long value = 0;
    for (wxUniChar c : token) {
        // Stopping above 1000000 keeps the value within int: "12345678" gives 1234567, and "-5"
        // gives 0.
        if (c < '0' || c > '9' || value > 1000000)
            break;
        value = value * 10 + (c - '0');
    }
    return static_cast<int>(value);
}

} // namespace

PlaceColumnWidths InitialPlaceColumnWidths(int w)
{
    // Half is rounded up: w = 101 gives half 51 and the widths 202, 102, 51, 51, 0.
    const int half = w - w / 2;
    return {2 * w, 2 * half, half, half, 0};
}

std::optional<std::array<int, 4>> SavedPlaceColumnWidths(const wxString& setting)
{
    if (setting.empty())
        return std::nullopt;
    const wxArrayString tokens = wxStringTokenize(setting, "|");
    if (tokens.empty())
        return std::nullopt;
    std::array<int, 4> widths{};
    for (size_t i = 0; i < widths.size() && i < tokens.size(); ++i)
        widths[i] = LeadingNumber(tokens[i]);
    return widths;
}

wxString PlaceColumnWidthsText(const PlaceColumnWidths& widths)
{
    wxString text;
    for (size_t i = 0; i < widths.size(); ++i)
        text << (i ? "|" : "") << widths[i];
    return text;
}
