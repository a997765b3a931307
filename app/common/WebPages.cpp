#include "common/WebPages.h"

#include "common/PluginPlaces.h"
#include "platform/PluginModule.h"

#include <wx/filename.h>

namespace {

#ifndef ZD_WEBPAGE_PLUGIN_PATH
#define ZD_WEBPAGE_PLUGIN_PATH ""
#endif

WebPageEngine* LoadEngine()
{
    // A missing plugin means no web views, not a message box.
    for (const wxString& place :
         PluginPlaces(ZD_WEBPAGE_PLUGIN_NAME, wxString::FromUTF8(ZD_WEBPAGE_PLUGIN_PATH))) {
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
