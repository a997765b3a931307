#include "textcompare/LineColText.h"

#include <climits>

namespace {

bool IsDigit(wxUniChar c)
{
    return c >= '0' && c <= '9';
}

// The number of the run of digits from at on (at moves past it); -1 when it does not
// fit an int.
int ReadNumber(const wxString& text, wxString::const_iterator& at)
{
    long long value = 0;
    bool fits = true;
    for (; at != text.end() && IsDigit(*at); ++at) {
        value = value * 10 + (static_cast<int>((*at).GetValue()) - '0');
        if (value > INT_MAX) {
            fits = false;
            value = 0;
        }
    }
    return fits ? static_cast<int>(value) : -1;
}

} // namespace

stLineCol ParseLineCol(const wxString& text)
{
    stLineCol result;
    int* fields[] = {&result.line, &result.column};
    int taken = 0;
    for (auto at = text.begin(); at != text.end() && taken < 2;) {
        if (!IsDigit(*at)) {
            ++at;
            continue;
        }
        *fields[taken++] = ReadNumber(text, at);
    }
    return result;
}
