// The about box's texts and links: one table of the addresses it shows, the version
// and build lines filled without using a translated text as a format.
#pragma once

#include <wx/string.h>

#include <vector>

struct AboutLink
{
    int id;
    const char* label; // shown as written; null: the address is the label
    const char* address;
};

// The product's own link and "Contact Us" first, then each library's home page and
// licence page, in the order wxWidgets, cURL, libssh2, OpenSSL.
const std::vector<AboutLink>& AboutLinks();
struct AboutLibrary
{
    const char* name;
    int homeId;
    int licenceId;
};
const std::vector<AboutLibrary>& AboutLibraries();
const AboutLink* FindAboutLink(int id);

// Every "%s" of translated becomes value; nothing else of it is read as a directive.
wxString FillPlaceholder(const wxString& translated, const wxString& value);
// The build's date and time as the compiler gives them: "Mmm dd yyyy, hh:mm:ss".
wxString GetBuildTime();
