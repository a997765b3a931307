#include "sessions/SessionOptionText.h"

#include <wx/tokenzr.h>

#include <cwchar>

namespace {

int Bit(bool set, int value)
{
    return set ? value : 0;
}

wxString Decimal(int value)
{
    return wxString::Format("%d", value);
}

} // namespace

wxString GetTextCompareOptionValue(const stSessionSettings& session)
{
    return Decimal(Bit(session.relationalLines == 1, 1) | Bit(session.wordWrap == 1, 2) |
                   Bit(session.lineModeMerge == 1, 4) | Bit(session.charToCharLines == 1, 8));
}

wxString GetIgnoreOptionValue(const stSessionSettings& session)
{
    const stTMSIgnoreOptions& ignore = session.ignore;
    return Decimal(Bit(ignore.m_ignoreBlankLines != 0, 1) | Bit(ignore.m_ignoreWhiteSpace != 0, 2) |
                   Bit(ignore.m_ignoreCase != 0, 4) | Bit(ignore.m_ignoreLineTerminators != 0, 8));
}

wxString GetMiscellaneousValue(const stSessionSettings& session)
{
    return Decimal(Bit(session.markEmptyLines == 1, 1) | Bit(session.showScaledMap == 1, 2) |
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

void SetColumnRangesFromText(const wxString& text, stColumnRange (&ranges)[kColumnRanges])
{
    wxStringTokenizer entries(text, ":", wxTOKEN_RET_EMPTY);
    for (int i = 0; i < kColumnRanges; ++i) {
        ranges[i] = stColumnRange();
        if (!entries.HasMoreTokens())
            continue;
        const wxString entry = entries.GetNextToken();
        long from = 0;
        long to = 0;
        if (entry.BeforeFirst('-').ToLong(&from) && entry.AfterFirst('-').ToLong(&to)) {
            ranges[i].from = static_cast<int>(from);
            ranges[i].to = static_cast<int>(to);
        }
    }
}

long ReadDecimal(const wxString& text)
{
    const std::wstring wide = text.ToStdWstring();
    return std::wcstol(wide.c_str(), nullptr, 10);
}
