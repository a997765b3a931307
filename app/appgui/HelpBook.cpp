#include "appgui/HelpBook.h"

#include "Config/zdConfig.h"
#include "common/HtmlPages.h"
#include "platform/DocumentOpener.h"
#include "services/PromptService.h"

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/helpbase.h>
#include <wx/intl.h>
#include <wx/process.h>
#include <wx/utils.h>
#include <wx/weakref.h>
#include <wx/window.h>

#include <memory>
#include <string>
#include <vector>

#ifndef ZD_HELP_BOOK_SOURCE
#define ZD_HELP_BOOK_SOURCE ""
#endif

namespace {

constexpr const char* kProjectName = "zandolin.hhp";

void Say(const wxString& text)
{
    ZDxMessageBox(text.wc_str(), zdxBoxStyle::kOkInformation);
}

// Says that no browser took address; with a page of the book, offers it instead.
void NotOpened(const wxString& address, wxWindow* parent, const wxString& bookPage)
{
    const wxString said =
        wxString::Format(_("The page %s could not be opened: no web browser took it."), address);
    if (bookPage.empty()) {
        Say(said);
        return;
    }
    const wxString question =
        said + "\n\n" + _("Show the help book that comes with the program instead?");
    if (ZDxMessageBox(question.wc_str(), zdxBoxStyle::kYesNo | zdxBoxStyle::kIconQuestion) ==
        zdxANSWER_YES)
        HelpBook::Show(parent, bookPage);
}

// The desktop's opener of one address; it tells once it ends whether the address was
// taken, and deletes itself then.
class WebPageOpener : public wxProcess
{
public:
    WebPageOpener(const wxString& address, wxWindow* parent, const wxString& bookPage)
        : m_address(address), m_parent(parent), m_bookPage(bookPage)
    {
    }
    bool Start(const std::vector<std::string>& command)
    {
        std::vector<wxString> words(command.begin(), command.end());
        std::vector<const wchar_t*> argv;
        for (const wxString& word : words)
            argv.push_back(word.wc_str());
        argv.push_back(nullptr);
        return wxExecute(argv.data(), wxEXEC_ASYNC, this) > 0;
    }
    void OnTerminate(int, int status) override
    {
        if (status != 0) {
            wxWindow* parent = m_parent.get();
            const wxString address = m_address, page = m_bookPage;
            // After the toolkit is done with the ended process.
            wxTheApp->CallAfter([address, parent, page] { NotOpened(address, parent, page); });
        }
        delete this;
    }

private:
    wxString m_address;
    wxWeakRef<wxWindow> m_parent;
    wxString m_bookPage;
};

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

bool OpenWebPage(const wxString& address, wxWindow* parent, const wxString& bookPage)
{
    const std::vector<std::string> command =
        zdPlatform::WebAddressOpenerCommand(std::string(address.utf8_str()));
    auto* opener = new WebPageOpener(address, parent, bookPage);
    if (!command.empty() && opener->Start(command))
        return true;
    delete opener;
    NotOpened(address, parent, bookPage);
    return false;
}

} // namespace HelpBook
