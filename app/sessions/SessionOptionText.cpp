#include "sessions/SessionOptionText.h"

#include "services/PromptService.h"

#include <wx/intl.h>
#include <wx/tokenzr.h>

#include <algorithm>
#include <climits>

#include <cwchar>

namespace {

int Bit(bool set, int value)
{
    return set ? value : 0;
}

wxString OptionDecimal(int value)
{
    return wxString::Format("%d", value);
}

} // namespace

wxString GetTextCompareOptionValue(const stSessionSettings& session)
{
    return OptionDecimal(Bit(session.relationalLines == 1, 1) | Bit(session.wordWrap == 1, 2) |
                         Bit(session.lineModeMerge == 1, 4) | Bit(session.charToCharLines == 1, 8));
}

wxString GetIgnoreOptionValue(const stSessionSettings& session)
{
    const stTMSIgnoreOptions& ignore = session.ignore;
    return OptionDecimal(Bit(ignore.m_ignoreBlankLines != 0, 1) |
                         Bit(ignore.m_ignoreWhiteSpace != 0, 2) | Bit(ignore.m_ignoreCase != 0, 4) |
                         Bit(ignore.m_ignoreLineTerminators != 0, 8));
}

wxString GetMiscellaneousValue(const stSessionSettings& session)
{
    return OptionDecimal(Bit(session.markEmptyLines == 1, 1) | Bit(session.showScaledMap == 1, 2) |
                         Bit(session.showTabsAndSpaces == 1, 4) |
                         Bit(session.disableCharHighlighting == 1, 8) |
                         Bit(session.showLineTerminators == 1, 16));
}

wxString GetCompareIgnoreString(const stSessionSettings& session, int which)
{
    const stColumnRange* ranges = which != 0 ? session.compareRanges : session.ignoreRanges;
    wxString text;
    for (int i = 0; i < kColumnRanges; ++i) {
        if (ranges[i].from == 0 || ranges[i].to == 0)
            text += "#-#:";
        else
            text += wxString::Format("%d-%d:", ranges[i].from, ranges[i].to);
    }
    return text;
}

void SetTextCompareOptionValue(stSessionSettings& session, long bits)
{
    session.relationalLines = (bits & 1) ? 1 : 0;
    session.wordWrap = (bits & 2) ? 1 : 0;
    session.lineModeMerge = (bits & 4) ? 1 : 0;
    session.charToCharLines = (bits & 8) ? 1 : 0;
}

void SetIgnoreOptionValue(stSessionSettings& session, long bits)
{
    stTMSIgnoreOptions& ignore = session.ignore;
    ignore.m_ignoreBlankLines = (bits & 1) ? 1 : 0;
    ignore.m_ignoreWhiteSpace = (bits & 2) ? 1 : 0;
    ignore.m_ignoreTabs = ignore.m_ignoreWhiteSpace;
    ignore.m_ignoreCase = (bits & 4) ? 1 : 0;
    ignore.m_ignoreLineTerminators = (bits & 8) ? 1 : 0;
}

void SetMiscellaneousValue(stSessionSettings& session, long bits)
{
    session.markEmptyLines = (bits & 1) ? 1 : 0;
    session.showScaledMap = (bits & 2) ? 1 : 0;
    session.showTabsAndSpaces = (bits & 4) ? 1 : 0;
    session.disableCharHighlighting = (bits & 8) ? 1 : 0;
    session.showLineTerminators = (bits & 16) ? 1 : 0;
}

namespace {

// Digits and the first three ":" stay; everything else is a blank.
wxString RangeDigits(const wxString& text)
{
    wxString copy;
    int colons = 0;
    for (wxChar c : text) {
        if (c >= '0' && c <= '9')
            copy += c;
        else if (c == ':' && colons < 3) {
            copy += c;
            ++colons;
        } else
            copy += ' ';
    }
    return copy;
}

void TellOption(const wxString& text)
{
    ZDxMessageBox(text.wc_str(), zdxBoxStyle::kOkCentre, wxGetTranslation("ZandolinX"));
}

} // namespace

int SetStructurDataFromTextCompIgnor(const wxString& text, stColumnRange (&ranges)[kColumnRanges],
                                     int apply)
{
    if (!apply)
        return text.empty() ? 1 : 0;
    for (stColumnRange& range : ranges)
        range = stColumnRange();
    if (text.empty())
        return 1;
    wxStringTokenizer pieces(RangeDigits(text), ":", wxTOKEN_RET_EMPTY_ALL);
    long numbers[kColumnRanges][2] = {};
    for (int i = 0; i < kColumnRanges && pieces.HasMoreTokens(); ++i) {
        wxStringTokenizer values(pieces.GetNextToken(), " ", wxTOKEN_STRTOK);
        for (int end = 0; end < 2 && values.HasMoreTokens(); ++end)
            if (!values.GetNextToken().ToLong(&numbers[i][end]) || numbers[i][end] > INT_MAX) {
                TellOption(_("You have entered an incorrect value"));
                return 0;
            }
        if (numbers[i][1] == 0)
            numbers[i][1] = numbers[i][0];
    }
    for (const auto& pair : numbers)
        if ((pair[0] == 0) != (pair[1] == 0)) {
            TellOption(_("0 - inadmissible value. Please enter a different value for the range"));
            return 0;
        }
    for (int i = 0; i < kColumnRanges; ++i)
        if (numbers[i][0] != 0)
            ranges[i] = {static_cast<int>(std::min(numbers[i][0], numbers[i][1])),
                         static_cast<int>(std::max(numbers[i][0], numbers[i][1]))};
    return 1;
}

long ReadDecimal(const wxString& text)
{
    const std::wstring wide = text.ToStdWstring();
    return std::wcstol(wide.c_str(), nullptr, 10);
}
