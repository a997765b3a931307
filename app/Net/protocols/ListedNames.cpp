/*
 * Remembers which remote paths were listed in an encoding other than UTF-8 and uses that to
 * rebuild their original bytes. Note fills the map; Bytes walks a path and asks NameBytes for each
 * name; Url swaps the result into a finished URL. Names must be noted before commands or URLs are
 * built from them, or they go out as UTF-8.
 */
#include "Net/protocols/ListedNames.h"

#include "Net/accounts/NetPathForms.h"
#include "Net/forms/RemotePathEnds.h"
#include "Net/protocols/Utf8Text.h"

namespace orv {
namespace {

std::string StripSlashes(const std::string& bytes)
{
    const size_t first = bytes.find_first_not_of('/');
    if (first == std::string::npos)
        return std::string();
    return bytes.substr(first, bytes.find_last_not_of('/') + 1 - first);
}

} // namespace

void ListedNames::Note(const wxString& path, RemoteNameEncoding encoding)
{
    // Keys carry no trailing slash, so a folder is found whether or not the caller's path ends in
    // one.
    if (encoding != RemoteNameEncoding::Utf8)
        m_encodings[WithoutTrailingSlash(path)] = encoding;
}

std::string ListedNames::NameBytes(const wxString& path, const wxString& name) const
{
    const auto at = name.empty() ? m_encodings.end() : m_encodings.find(WithoutTrailingSlash(path));
    // The name must really be the last one of the noted path. If encoding it yields nothing, UTF-8
    // is the fallback.
    if (at != m_encodings.end() && at->first.AfterLast('/') == name) {
        const std::string bytes = EncodeRemoteName(name, at->second);
        if (!bytes.empty())
            return bytes;
    }
    return Utf8Bytes(name);
}

std::string ListedNames::Bytes(const wxString& path) const
{
    // A listed name never holds "/", so each piece between slashes is one name whose
    // path is all that comes before its end.
    std::string bytes;
    size_t start = 0;
    for (;;) {
        // For "/a/b" the lookups are "" (an empty name), "/a" and "/a/b", so each parent folder
        // can have its own encoding.
        const size_t slash = path.find('/', start);
        const size_t end = slash == wxString::npos ? path.length() : slash;
        bytes += NameBytes(path.Left(end), path.Mid(start, end - start));
        if (slash == wxString::npos)
            return bytes;
        bytes += '/';
        start = slash + 1;
    }
}

wxString ListedNames::Url(const wxString& url, const wxString& path) const
{
    if (m_encodings.empty())
        return url;
    // Outer slashes are dropped from both forms, so only the names are compared and the URL keeps
    // its own slashes.
    const std::string listed = StripSlashes(Bytes(path));
    const std::string utf8 = StripSlashes(Utf8Bytes(path));
    if (listed == utf8)
        return url;
    const wxString bare = WithoutTrailingSlash(url);
    const wxString escaped = EscapePathBytes(utf8, true);
    // The tail is replaced only where the URL ends in exactly the escaped UTF-8 path; any other
    // URL is returned unchanged.
    if (!bare.EndsWith(escaped))
        return url;
    return bare.Left(bare.length() - escaped.length()) + EscapePathBytes(listed, true) +
           url.Mid(bare.length());
}

} // namespace orv
