#include "textview/model/InPlaceEditRules.h"

#include <wx/string.h>

namespace textview {

EditCommit DecideCommit(const std::wstring& opening, const std::wstring& now,
                        const std::wstring& lineEnd)
{
    EditCommit commit;
    if (now == opening)
        return commit;
    commit.write = true;
    commit.utf8 = wxString(now + lineEnd).utf8_string();
    return commit;
}

std::wstring EditableText(const std::wstring& line)
{
    const size_t end = line.find_first_of(L"\r\n");
    return end == std::wstring::npos ? line : line.substr(0, end);
}

std::wstring LineEndOf(const std::wstring& line)
{
    const size_t end = line.find_first_of(L"\r\n");
    return end == std::wstring::npos ? std::wstring() : line.substr(end);
}

} // namespace textview
