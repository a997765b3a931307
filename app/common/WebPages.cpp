/*
 * Finds the plugin's entry point, calls it for the engine and serves that one pointer to all
 * callers.
 */
#include "common/WebPages.h"

#include "common/PluginPlaces.h"
#include "platform/PluginModule.h"

namespace {

#ifndef ZD_WEBPAGE_PLUGIN_PATH
#define ZD_WEBPAGE_PLUGIN_PATH ""
#endif

WebPageEngine* LoadWebPageEngine()
{
    const auto symbolAt = [](const wxString& place) {
        return zdPlatform::PluginSymbol(zdPlatform::LoadPluginModule(place.utf8_string()),
                                        "zd_web_page_engine");
    };
    // A missing plugin means no web views, not a message box.
    void* entry = FirstPluginEntry(ZD_WEBPAGE_PLUGIN_NAME,
                                   wxString::FromUTF8(ZD_WEBPAGE_PLUGIN_PATH), symbolAt);
    // The symbol arrives as an untyped address; this cast must match the signature of
    // zd_web_page_engine.
    return entry ? reinterpret_cast<WebPageEngine* (*)()>(entry)() : nullptr;
}

} // namespace

namespace WebPages {

WebPageEngine* Engine()
{
    // Initialised once, so a failed load is remembered as null and not tried again.
    static WebPageEngine* const engine = LoadWebPageEngine();
    return engine;
}

bool Available()
{
    WebPageEngine* engine = Engine();
    return engine && engine->Available();
}

} // namespace WebPages
