#include "Net/protocols/ListedNames.h"

#include "Net/NetPathForms.h"
#include "Net/protocols/Utf8Text.h"

namespace orv {
namespace {

wxString WithoutTrailingSlash(const wxString& path)
{
    wxString bare = path;
    while (bare.length() > 1 && bare.EndsWith("/"))
        bare.RemoveLast();
    return bare;
}

} // namespace

void ListedNames::Note(const wxString& path, RemoteNameEncoding encoding)
{
    if (encoding != RemoteNameEncoding::Utf8)
        m_encodings[WithoutTrailingSlash(path)] = encoding;
}

std::string ListedNames::NameBytes(const wxString& path, wxString& name) const
{
    const auto at = m_encodings.find(WithoutTrailingSlash(path));
    if (at == m_encodings.end())
        return std::string();
    name = at->first.AfterLast('/');
    return EncodeRemoteName(name, at->second);
}

std::string ListedNames::Bytes(const wxString& path) const
{
    wxString name;
    const std::string bytes = NameBytes(path, name);
    if (bytes.empty())
        return Utf8Bytes(path);
    const wxString bare = WithoutTrailingSlash(path);
    return Utf8Bytes(bare.Left(bare.length() - name.length())) + bytes +
           Utf8Bytes(path.Mid(bare.length()));
}

wxString ListedNames::Url(const wxString& url, const wxString& path) const
{
    wxString name;
    const std::string bytes = NameBytes(path, name);
    if (bytes.empty())
        return url;
    const wxString bare = WithoutTrailingSlash(url);
    const wxString escaped = EscapePathBytes(Utf8Bytes(name), false);
    if (!bare.EndsWith(escaped))
        return url;
    return bare.Left(bare.length() - escaped.length()) + EscapePathBytes(bytes, false) +
           url.Mid(bare.length());
}

} // namespace orv
