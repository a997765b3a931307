#include "common/HtmlPages.h"

#include "common/PluginPlaces.h"

#include <wx/dynload.h>

namespace {

#ifndef ZD_HTMLPAGE_PLUGIN_PATH
#define ZD_HTMLPAGE_PLUGIN_PATH ""
#endif

WebPageEngine* LoadEngine()
{
    // The toolkit's plugin loader starts the modules of the libraries it brings in
    // (the HTML view's tag handlers among them) and keeps them loaded.
    const auto symbolAt = [](const wxString& place) -> void* {
        wxPluginLibrary* library =
            wxPluginManager::LoadLibrary(place, wxDL_DEFAULT | wxDL_VERBATIM);
        return library ? library->GetSymbol("zd_html_page_engine") : nullptr;
    };
    void* entry = FirstPluginEntry(ZD_HTMLPAGE_PLUGIN_NAME,
                                   wxString::FromUTF8(ZD_HTMLPAGE_PLUGIN_PATH), symbolAt);
    return entry ? reinterpret_cast<WebPageEngine* (*)()>(entry)() : nullptr;
}

} // namespace

namespace HtmlPages {

WebPageEngine* Engine()
{
    static WebPageEngine* const engine = LoadEngine();
    return engine;
}

} // namespace HtmlPages
