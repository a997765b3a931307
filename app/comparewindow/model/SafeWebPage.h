// How a pane's file is shown as a web page without letting the page act: the page
// text is handed to the web view directly (never as a file: address, so it cannot
// reach other local files), with a content policy in front that forbids scripts,
// plug-ins, frames, forms and every source but the web's own images and styles; and
// the view stays on that page: every navigation away (a link, a redirect, another
// scheme) is refused, since a page loaded from elsewhere would not carry the policy.
#pragma once

#include <wx/string.h>

// The address the shown page is given as its base.
extern const char* const kSafePageBase;

// The page's text with the content policy in front of it.
wxString SafePageText(const wxString& page);
// Whether the web view may go to url (only the page it was given).
bool MayNavigate(const wxString& url);
// A file's bytes as page text: UTF-8 when they are, else Windows-1252.
wxString PageTextOfBytes(const std::string& bytes);
// The page a file is shown as, as a browser shows it from disk: a web page (by its
// name's ending) as the page its text is, any other file as its text, line by line.
wxString PageOfFile(const wxString& path, const wxString& text);
