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
    return SftpQuotedBytes(Utf8Bytes(path));
}

std::string SftpQuotedBytes(const std::string& bytes)
{
    std::string quoted = "\"";
    for (const char c : bytes) {
        if (c == '\\' || c == '"')
            quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

} // namespace orv
