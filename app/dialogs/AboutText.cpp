/*
 * Holds the about box's links in one table and its libraries in a second one that refers to the
 * first by id, with FindAboutLink() joining the two. It also fills the version and build lines.
 */
#include "dialogs/AboutText.h"

namespace {

// The project's own pages are not published yet: the addresses are stand-ins under
// the reserved ".example" name until the owner settles them.
const char kProductPage[] = "https://zandolin.example/";
const char kContactPage[] = "https://zandolin.example/contact";

} // namespace

const std::vector<AboutLink>& AboutLinks()
{
    // Built on the first call and kept until the program ends, so pointers from FindAboutLink()
    // stay valid.
    static const std::vector<AboutLink> links = {
        {12150, "zandolin.example", kProductPage},
        {12148, nullptr, kContactPage}, // "Contact Us", translated
        {12152, nullptr, "https://www.wxwidgets.org/"},
        {12153, "License", "https://www.wxwidgets.org/about/licence/"},
        {12154, nullptr, "https://curl.se/"},
        {12155, "License", "https://curl.se/docs/copyright.html"},
        {12156, nullptr, "https://libssh2.org/"},
        {12157, "License", "https://libssh2.org/license.html"},
        {12158, nullptr, "https://www.openssl.org/"},
        {12159, "License", "https://www.openssl.org/source/license.html"},
    };
    return links;
}

const std::vector<AboutLibrary>& AboutLibraries()
{
    // Both ids of an entry must also stand in AboutLinks(), as 12156 and 12157 do for libssh2;
    // otherwise the lookup gives null.
    static const std::vector<AboutLibrary> libraries = {
        {"wxWidgets", 12152, 12153},
        {"cURL", 12154, 12155},
        {"libssh2", 12156, 12157},
        {"OpenSSL", 12158, 12159},
    };
    return libraries;
}

const AboutLink* FindAboutLink(int id)
{
    for (const AboutLink& link : AboutLinks()) {
        if (link.id == id)
            return &link;
    }
    return nullptr;
}

wxString FillPlaceholder(const wxString& translated, const wxString& value)
{
    wxString text = translated;
    // A "%s" inside value is not expanded again, and a "%d" in the translation stays as written.
    text.Replace("%s", value);
    return text;
}

wxString GetBuildTime()
{
    // These are fixed when this source file is compiled, so a build that does not recompile it
    // keeps the earlier time.
    return wxString::FromUTF8(__DATE__ ", " __TIME__);
}
