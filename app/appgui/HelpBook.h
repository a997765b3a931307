// The program's own help book and its web pages. The book is shown in the toolkit's
// HTML help window, which comes from the HTML plugin; the web pages open in the
// desktop's browser. User-interface thread only.
#pragma once

#include <wx/string.h>

class wxWindow;

namespace HelpBook {

// The book's first page; every window's page links back to it.
constexpr const char* kIndexPage = "UsingZandolin.html";

// The book's project file: under the share folder of an installation, else in the
// source tree this build came from; empty when neither holds it.
wxString ProjectFile();

// Shows page of the book in a help window over parent, modal so that it also works
// from modal dialogs; returns when it is closed. Says so when the book or the HTML
// library cannot be found, and answers false.
bool Show(wxWindow* parent, const wxString& page);

// Opens address in the desktop's browser through its opener, which answers later: when
// it cannot be started or ends saying that nothing took the address, says so, and with
// bookPage given offers that page of the book over parent instead. False when the
// opener could not be started (said at once).
bool OpenWebPage(const wxString& address, wxWindow* parent = nullptr,
                 const wxString& bookPage = wxString());

} // namespace HelpBook
