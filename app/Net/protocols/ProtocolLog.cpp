#include "Net/protocols/ProtocolLog.h"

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

// A listing's block of thousands of lines is copied only where a line is masked.
wxString MaskedLogText(const wxString& text)
{
    if (text.Contains("PASS"))
        return kPasswordMask + LineEnd(text);
    wxString masked;
    size_t copied = 0;
    for (size_t start = 0; start < text.length();) {
        size_t end = text.find('\n', start);
        end = end == wxString::npos ? text.length() : end + 1;
        // Every secret word begins with A or P.
        const wxUniChar first = text[start];
        if (first == 'a' || first == 'A' || first == 'p' || first == 'P') {
            const wxString line = text.Mid(start, end - start);
            const wxString hidden = MaskedLine(line);
            if (hidden != line) {
                masked += text.Mid(copied, start - copied) + hidden;
                copied = end;
            }
        }
        start = end;
    }
    return copied == 0 ? text : masked + text.Mid(copied);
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
