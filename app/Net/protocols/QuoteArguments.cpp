#include "Net/protocols/QuoteArguments.h"

#include "Net/protocols/Utf8Text.h"

namespace orv {

bool FitsOneCommand(const wxString& text)
{
    for (const wxUniChar c : text) {
        if (c == '\r' || c == '\n' || c == 0)
            return false;
    }
    return true;
}

std::string SftpQuoted(const wxString& path)
{
    std::string quoted = "\"";
    for (const char c : Utf8Bytes(path)) {
        if (c == '\\' || c == '"')
            quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

} // namespace orv
