#include "common/InstalledLocales.h"

#include "common/ProgramLookup.h"

namespace orv {
namespace {

const wxString kListAll = "-a";

wxString FindLocaleProgram()
{
    const wxString candidates[] = {"/bin/locale", "/usr/bin/locale", "/usr/local/bin/locale",
                                   "/opt/bin/locale"};
    const wxString found = FindFileInArray(wxArrayString(WXSIZEOF(candidates), candidates));
    return found.empty() ? Which("locale") : found;
}

} // namespace

void GetInstalledLocales(wxArrayString& locales)
{
    GetInstalledLocales(locales, FindLocaleProgram());
}

void GetInstalledLocales(wxArrayString& locales, const wxString& localeProgram)
{
    locales.Clear();
    if (!localeProgram.empty())
        locales = RunForOutputLines(localeProgram, wxArrayString(1, &kListAll));
    if (locales.empty())
        locales.Add("C");
}

} // namespace orv
