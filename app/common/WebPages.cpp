#include "common/WebPages.h"

#include "platform/ExecutablePath.h"
#include "platform/PluginModule.h"

#include <wx/filename.h>

namespace {

// Where the plugin is looked for: beside the executable (the build tree), where the
// installation puts it, then where the build put it.
std::vector<wxString> PluginPlaces()
{
    std::vector<wxString> places;
    const std::string exe = zdPlatform::ExecutablePath();
    if (!exe.empty()) {
        const wxString folder = wxFileName(wxString::FromUTF8(exe)).GetPathWithSep();
        places.push_back(folder + ZD_WEBPAGE_PLUGIN_NAME);
        places.push_back(folder + "../lib/zandolin/" + ZD_WEBPAGE_PLUGIN_NAME);
    }
#ifdef ZD_WEBPAGE_PLUGIN_PATH
    places.push_back(wxString::FromUTF8(ZD_WEBPAGE_PLUGIN_PATH));
#endif
    return places;
}

WebPageEngine* LoadEngine()
{
    // A missing plugin means no web views, not a message box.
    for (const wxString& place : PluginPlaces()) {
        if (!wxFileName::FileExists(place))
            continue;
        void* module = zdPlatform::LoadPluginModule(place.utf8_string());
        auto entry = reinterpret_cast<WebPageEngine* (*)()>(
            zdPlatform::PluginSymbol(module, "zd_web_page_engine"));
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
