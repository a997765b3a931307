#include "Net/protocols/ProtocolLog.h"

#include <wx/tokenzr.h>

namespace orv {
namespace {

const char* const kPasswordMask = "PASS XXXXXXXX";

// The words after which the rest of a line is a secret, upper case.
const char* const kSecretWords[] = {"ACCT ", "AUTHORIZATION:", "PROXY-AUTHORIZATION:"};

wxString LineEnd(const wxString& text)
{
    const size_t last = text.find_last_not_of("\r\n");
    return last == wxString::npos ? text : text.Mid(last + 1);
}

wxString MaskedLine(const wxString& line)
{
    const wxString upper = line.Upper();
    for (const char* word : kSecretWords) {
        if (upper.StartsWith(word))
            return line.Left(wxStrlen(word)) + "XXXXXXXX" + LineEnd(line);
    }
    return line;
}

} // namespace

wxString DecodeServerText(const char* data, std::size_t length)
{
    wxString text = wxString::FromUTF8(data, length);
    if (text.empty() && length > 0)
        text = wxString(data, wxConvISO8859_1, length);
    return text;
}

wxString MaskedLogText(const wxString& text)
{
    if (text.Contains("PASS"))
        return kPasswordMask + LineEnd(text);
    wxString masked;
    wxStringTokenizer lines(text, "\n", wxTOKEN_RET_DELIMS);
    while (lines.HasMoreTokens())
        masked += MaskedLine(lines.GetNextToken());
    return masked;
}

wxString TakeCompleteLines(const wxString& text, wxString& carry)
{
    const wxString all = carry + text;
    const size_t last = all.rfind('\n');
    if (last == wxString::npos || last + 1 == all.length()) {
        carry.clear();
        return all;
    }
    carry = all.Mid(last + 1);
    return all.Left(last + 1);
}

} // namespace orv
