#include "common/PluginPlaces.h"

#include "platform/ExecutablePath.h"

#include <wx/filename.h>

std::vector<wxString> PluginPlaces(const wxString& fileName, const wxString& builtPath)
{
    std::vector<wxString> places;
    const std::string exe = zdPlatform::ExecutablePath();
    if (!exe.empty()) {
        const wxString folder = wxFileName(wxString::FromUTF8(exe)).GetPathWithSep();
        places.push_back(folder + fileName);
        places.push_back(folder + "../lib/zandolin/" + fileName);
    }
    if (!builtPath.empty())
        places.push_back(builtPath);
    return places;
}
