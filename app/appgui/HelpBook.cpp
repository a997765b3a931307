#include "appgui/HelpBook.h"

#include "Config/zdConfig.h"
#include "common/HtmlPages.h"
#include "services/PromptService.h"

#include <wx/filename.h>
#include <wx/helpbase.h>
#include <wx/intl.h>
#include <wx/utils.h>
#include <wx/window.h>

#include <memory>

#ifndef ZD_HELP_BOOK_SOURCE
#define ZD_HELP_BOOK_SOURCE ""
#endif

namespace {

constexpr const char* kProjectName = "zandolin.hhp";

void Say(const wxString& text)
{
    ZDxMessageBox(text.wc_str(), zdxBoxStyle::kOkInformation);
}

} // namespace

namespace HelpBook {

wxString ProjectFile()
{
    const wxString share = zdConfig::SharePath(false);
    const wxString candidates[] = {
        share.empty() ? wxString() : share + "/help/" + kProjectName,
        wxString::FromUTF8(ZD_HELP_BOOK_SOURCE),
    };
    for (const wxString& candidate : candidates)
        if (!candidate.empty() && wxFileName::FileExists(candidate))
            return candidate;
    return wxString();
}

bool Show(wxWindow* parent, const wxString& page)
{
    const wxString book = ProjectFile();
    if (book.empty()) {
        Say(_("The help book could not be found: it is installed with the program under "
              "share/zandolin/help."));
        return false;
    }
    std::unique_ptr<wxHelpControllerBase> help(HtmlPages::CreateHelpController(parent));
    if (!help) {
        Say(_("The help window could not be opened: the program's HTML plugin is missing."));
        return false;
    }
    if (!help->Initialize(book)) {
        Say(wxString::Format(_("The help book %s could not be read."), book));
        return false;
    }
    // Keys go back where they were when the help window ends.
    wxWindow* focus = wxWindow::FindFocus();
    const bool shown = help->DisplaySection(page);
    if (focus)
        focus->SetFocus();
    return shown;
}

bool OpenWebPage(const wxString& address)
{
    if (!address.empty() && wxLaunchDefaultBrowser(address))
        return true;
    Say(wxString::Format(_("The page %s could not be opened in a web browser."), address));
    return false;
}

} // namespace HelpBook
