// The plain HTML view, where no web view back end is available, comes from a plugin
// library of our own too: the toolkit's HTML library loads with the first page it
// shows, not with the program. Its views follow no link: each goes to the rules'
// new-window handler. User-interface thread only.
#pragma once

#include "common/WebPages.h"

class wxHelpControllerBase;
class wxWindow;

namespace HtmlPages {
// The plugin's engine, loaded on the first call; nullptr when it cannot be loaded.
WebPageEngine* Engine();
// A new help window controller for books of the toolkit's HTML help format, owned by
// the caller; nullptr when the plugin cannot be loaded.
wxHelpControllerBase* CreateHelpController(wxWindow* parent);
} // namespace HtmlPages

// The plugin's entry points, looked up by these names.
extern "C" WebPageEngine* zd_html_page_engine();
extern "C" wxHelpControllerBase* zd_html_help_controller(wxWindow* parent);
