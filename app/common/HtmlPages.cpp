#include "common/HtmlPages.h"

#include "common/PluginPlaces.h"

#include <wx/dynload.h>
#include <wx/filename.h>

namespace {

#ifndef ZD_HTMLPAGE_PLUGIN_PATH
#define ZD_HTMLPAGE_PLUGIN_PATH ""
#endif

WebPageEngine* LoadEngine()
{
    for (const wxString& place :
         PluginPlaces(ZD_HTMLPAGE_PLUGIN_NAME, wxString::FromUTF8(ZD_HTMLPAGE_PLUGIN_PATH))) {
        if (!wxFileName::FileExists(place))
            continue;
        // The toolkit's plugin loader starts the modules of the libraries it brings in
        // (the HTML view's tag handlers among them) and keeps them loaded.
        wxPluginLibrary* library = wxPluginManager::LoadLibrary(place);
        auto entry = reinterpret_cast<WebPageEngine* (*)()>(
            library ? library->GetSymbol("zd_html_page_engine") : nullptr);
        if (entry)
            return entry();
    }
    return nullptr;
}

} // namespace

namespace HtmlPages {

WebPageEngine* Engine()
{
    static WebPageEngine* const engine = LoadEngine();
    return engine;
}

} // namespace HtmlPages
