#include "common/UrlPasswords.h"

#include <utility>

namespace {

template <typename Text> bool AllDigits(const Text& text)
{
    if (text.empty())
        return false;
    for (size_t i = 0; i < text.length(); ++i)
        if (text[i] < '0' || text[i] > '9')
            return false;
    return true;
}

template <typename Text> bool HostAndPort(const Text& host)
{
    size_t portColon = Text::npos;
    if (!host.empty() && host[0] == '[') {
        const size_t close = host.find(']');
        if (close == Text::npos)
            return false;
        if (close + 1 < host.length()) {
            if (host[close + 1] != ':')
                return false;
            portColon = close + 1;
        }
    } else {
        portColon = host.find(':');
    }
    return portColon == Text::npos || AllDigits(host.substr(portColon + 1));
}

template <typename Char> bool EndsAddress(Char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '"' || c == '\'' || c == '<' ||
           c == '>';
}

// Where the address whose authority starts at start ends: the first blank or quote.
template <typename Text> size_t AddressEnd(const Text& text, size_t start)
{
    size_t end = start;
    while (end < text.length() && !EndsAddress(text[end]))
        ++end;
    return end;
}

// The span [colon, at) of a password after the "//" whose authority starts at start, or
// an empty span.
template <typename Text> std::pair<size_t, size_t> PasswordSpan(const Text& text, size_t start)
{
    const size_t end = AddressEnd(text, start);
    size_t hostEnd = text.find('/', start);
    if (hostEnd == Text::npos || hostEnd > end)
        hostEnd = end;
    size_t at = hostEnd > start ? text.rfind('@', hostEnd - 1) : Text::npos;
    if (at == Text::npos || at < start) {
        // No "@" before the first "/": a password holding a "/" leaves what is no host.
        if (end <= hostEnd || HostAndPort(text.substr(start, hostEnd - start)))
            return {0, 0};
        at = text.rfind('@', end - 1);
        if (at == Text::npos || at < hostEnd)
            return {0, 0};
    }
    const size_t colon = text.find(':', start);
    if (colon == Text::npos || colon >= at)
        return {0, 0};
    return {colon, at};
}

template <typename Text> Text WithoutPasswords(const Text& text)
{
    Text out;
    size_t copied = 0;
    for (size_t slashes = text.find("//"); slashes != Text::npos;) {
        const size_t start = slashes + 2;
        // A local path's "//" (the text or a blank before it, or a scheme's ":") is none.
        const bool authority =
            slashes == 0 || text[slashes - 1] == ':' || EndsAddress(text[slashes - 1]);
        const auto [colon, at] =
            authority ? PasswordSpan(text, start) : std::pair<size_t, size_t>(0, 0);
        if (at > colon) {
            out += text.substr(copied, colon - copied);
            copied = at;
            slashes = text.find("//", at);
        } else {
            slashes = text.find("//", start);
        }
    }
    return out + text.substr(copied);
}

} // namespace

bool IsHostAndPort(const wxString& host)
{
    return HostAndPort(host);
}

wxString TextWithoutPasswords(const wxString& text)
{
    return WithoutPasswords(text);
}

std::string TextWithoutPasswords(const std::string& bytes)
{
    return WithoutPasswords(bytes);
}
