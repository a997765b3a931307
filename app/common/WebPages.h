// Web views come from a plugin library of our own, loaded on first use: the web
// engine and its libraries stay out of the program until a page is shown.
// User-interface thread only.
#pragma once

#include <wx/string.h>

#include <functional>

class wxWindow;

// What a web view lets a page do.
struct WebPageRules
{
    // Asked before each navigation; false refuses it. Empty: every navigation goes.
    std::function<bool(const wxString& url)> mayNavigate;
    // Told of each request for a new window; such windows are never opened.
    std::function<void(const wxString& url)> newWindow;
    bool contextMenu = true;
};

// What the plugin holds: the web views it makes are toolkit windows owned by their
// parents; the calls below take one of them.
class WebPageEngine
{
public:
    virtual bool Available() const = 0;
    // The view, or nullptr when none can be made.
    virtual wxWindow* Create(wxWindow* parent, const wxString& url, const WebPageRules& rules) = 0;
    virtual void SetPage(wxWindow* view, const wxString& html, const wxString& baseUrl) = 0;
    virtual void LoadURL(wxWindow* view, const wxString& url) = 0;

protected:
    ~WebPageEngine() = default;
};

namespace WebPages {
// The plugin's engine, loaded on the first call; nullptr when it cannot be loaded.
WebPageEngine* Engine();
// True when the plugin loads and the toolkit has a web view back end.
bool Available();
} // namespace WebPages

// The plugin's entry point, looked up by this name.
extern "C" WebPageEngine* zd_web_page_engine();
