#include "common/WebPages.h"

#include "platform/ExecutablePath.h"

#include <wx/dynload.h>
#include <wx/filename.h>
#include <wx/log.h>

namespace {

// Where the plugin is looked for: beside the executable, then where the build put it.
std::vector<wxString> PluginPlaces()
{
    std::vector<wxString> places;
    const std::string exe = zdPlatform::ExecutablePath();
    if (!exe.empty())
        places.push_back(wxFileName(wxString::FromUTF8(exe)).GetPathWithSep() +
                         ZD_WEBPAGE_PLUGIN_NAME);
#ifdef ZD_WEBPAGE_PLUGIN_PATH
    places.push_back(wxString::FromUTF8(ZD_WEBPAGE_PLUGIN_PATH));
#endif
    return places;
}

WebPageEngine* LoadEngine()
{
    // A missing plugin means no web views, not a message box.
    wxLogNull quiet;
    for (const wxString& place : PluginPlaces()) {
        if (!wxFileName::FileExists(place))
            continue;
        // Kept loaded: the views it makes live as long as their windows.
        wxPluginLibrary* library = wxPluginManager::LoadLibrary(place, wxDL_NOW | wxDL_VERBATIM);
        if (!library)
            continue;
        auto entry =
            reinterpret_cast<WebPageEngine* (*)()>(library->GetSymbol("zd_web_page_engine"));
        if (entry)
            return entry();
    }
    return nullptr;
}

} // namespace

namespace WebPages {

WebPageEngine* Engine()
{
    static WebPageEngine* const engine = LoadEngine();
    return engine;
}

bool Available()
{
    WebPageEngine* engine = Engine();
    return engine && engine->Available();
}

} // namespace WebPages
