/*
 * Prepares what a web view is given for a file and decides where that view may go. The steps fit
 * together by their text types: bytes are decoded, the text is escaped into a preformatted block
 * unless the file's name marks it as a web page, and the content policy goes in front.
 */
#include "comparewindow/model/SafeWebPage.h"

#include <wx/strconv.h>

#include <string>

const char* const kSafePageBase = "about:blank";

namespace {

const char* const kPolicy =
    "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; "
    "script-src 'none'; object-src 'none'; frame-src 'none'; child-src 'none'; "
    "form-action 'none'; base-uri 'none'; img-src http: https: data:; "
    "style-src 'unsafe-inline' http: https:; font-src http: https:\">\n";

} // namespace

wxString SafePageText(const wxString& page)
{
    // The policy has to come first, because a policy in a meta element does not govern content
    // that precedes it.
    return wxString::FromUTF8(kPolicy) + page;
}

bool MayNavigate(const wxString& url)
{
    return url == kSafePageBase;
}

wxString PageTextOfBytes(const std::string& bytes)
{
    const wxString text = wxString::FromUTF8(bytes.data(), bytes.size());
    // FromUTF8 answers invalid UTF-8 with an empty string, so empty text from a non-empty file
    // leads to the Windows-1252 reading.
    if (!text.empty() || bytes.empty())
        return text;
    return wxString(bytes.data(), wxCSConv("windows-1252"), bytes.size());
}

namespace {

bool IsWebPageName(const wxString& path)
{
    // AfterLast gives the whole string when the character is missing, so a file named just "html"
    // yields "html" here; the test for a dot below rules it out.
    const wxString ending = path.AfterLast('/').AfterLast('.').Lower();
    return path.AfterLast('/').Contains(".") &&
           (ending == "html" || ending == "htm" || ending == "xhtml" || ending == "xht" ||
            ending == "shtml");
}

} // namespace

wxString PageOfFile(const wxString& path, const wxString& text)
{
    if (IsWebPageName(path))
        return text;
    wxString escaped;
    escaped.reserve(text.length() + text.length() / 8);
    for (const wxUniChar c : text) {
        // One pass over the source keeps the ampersands of inserted entities from being escaped
        // again.
        if (c == '&')
            escaped += "&amp;";
        else if (c == '<')
            escaped += "&lt;";
        else if (c == '>')
            escaped += "&gt;";
        else
            escaped += c;
    }
    return "<pre style=\"white-space: pre-wrap; word-wrap: break-word\">" + escaped + "</pre>";
}
