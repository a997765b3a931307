#include "common/HtmlPages.h"

#include "common/PluginPlaces.h"

#include <wx/dynload.h>

namespace {

#ifndef ZD_HTMLPAGE_PLUGIN_PATH
#define ZD_HTMLPAGE_PLUGIN_PATH ""
#endif

void* PluginEntry(const char* name)
{
    // The toolkit's plugin loader starts the modules of the libraries it brings in
    // (the HTML view's tag handlers among them) and keeps them loaded.
    const auto symbolAt = [name](const wxString& place) -> void* {
        wxPluginLibrary* library =
            wxPluginManager::LoadLibrary(place, wxDL_DEFAULT | wxDL_VERBATIM);
        return library ? library->GetSymbol(name) : nullptr;
    };
    return FirstPluginEntry(ZD_HTMLPAGE_PLUGIN_NAME, wxString::FromUTF8(ZD_HTMLPAGE_PLUGIN_PATH),
                            symbolAt);
}

WebPageEngine* LoadEngine()
{
    void* entry = PluginEntry("zd_html_page_engine");
    return entry ? reinterpret_cast<WebPageEngine* (*)()>(entry)() : nullptr;
}

} // namespace

namespace HtmlPages {

WebPageEngine* Engine()
{
    static WebPageEngine* const engine = LoadEngine();
    return engine;
}

wxHelpControllerBase* CreateHelpController(wxWindow* parent)
{
    static void* const entry = PluginEntry("zd_html_help_controller");
    return entry ? reinterpret_cast<wxHelpControllerBase* (*)(wxWindow*)>(entry)(parent) : nullptr;
}

} // namespace HtmlPages
