#include "textview/model/InPlaceEditRules.h"

#include "textview/model/LineLayout.h"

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
    return line.substr(0, LineEndStart(line));
}

std::wstring LineEndOf(const std::wstring& line)
{
    return line.substr(LineEndStart(line));
}

} // namespace textview
