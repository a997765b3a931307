// The plain HTML view, where no web view back end is available, comes from a plugin
// library of our own too: the toolkit's HTML library loads with the first page it
// shows, not with the program. Its views follow no link: each goes to the rules'
// new-window handler. User-interface thread only.
#pragma once

#include "common/WebPages.h"

namespace HtmlPages {
// The plugin's engine, loaded on the first call; nullptr when it cannot be loaded.
WebPageEngine* Engine();
} // namespace HtmlPages

// The plugin's entry point, looked up by this name.
extern "C" WebPageEngine* zd_html_page_engine();
