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

void* FirstPluginEntry(const wxString& fileName, const wxString& builtPath,
                       const std::function<void*(const wxString& place)>& symbolAt)
{
    for (const wxString& place : PluginPlaces(fileName, builtPath)) {
        if (!wxFileName::FileExists(place))
            continue;
        if (void* entry = symbolAt(place))
            return entry;
    }
    return nullptr;
}
