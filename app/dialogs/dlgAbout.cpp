/*
 * Builds the about box and routes its link clicks to the browser. The constructor creates the
 * window first, then the controls, then fits and centres the box, and last replaces the
 * placeholders in the version and build lines. Every link comes from the table behind
 * FindAboutLink, and clicks on them arrive at one handler. That handler uses a process-wide
 * program starter if one is set and zdPlatform::StartDetached otherwise. Folding or unfolding the
 * library list refits the box to its new content.
 */
#include "dialogs/dlgAbout.h"

#include "dialogs/AboutText.h"
#include "menus/wx/CommandImages.h"
#include "platform/DetachedProcess.h"

#include <wx/collpane.h>
#include <wx/hyperlink.h>
#include <wx/intl.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

constexpr int kProductCommand = 30221; // ID_ZD

// Holds the one starter shared by all about boxes. As a function-local static it is built on first
// use, so it does not depend on the order in which other statics are initialised.
zdPlatform::ProgramStarter& Starter()
{
    static zdPlatform::ProgramStarter start;
    return start;
}

// id must be one that FindAboutLink knows, because the result is dereferenced at once. An empty
// label shows the address itself as the link text.
wxHyperlinkCtrl* Link(wxWindow* parent, int id, const wxString& label)
{
    const AboutLink* link = FindAboutLink(id);
    return new wxHyperlinkCtrl(parent, id, label.empty() ? wxString(link->address) : label,
                               link->address);
}

} // namespace

dlgAbout::dlgAbout(wxWindow* parent, const wxString& version, wxWindowID id,
                   const wxString& caption, const wxPoint& pos, const wxSize& size, long style)
{
    // Stops command events, link clicks included, from travelling on to the parent window.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, caption, pos, size, style, "dialog");
    CreateControls();
    GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    SetIcon(zdBmpProvider::GetIcon(kProductCommand, kImageSize48, kIconNormal));
    // The translations are texts, never formats: a translated directive stays text.
    m_versionText->SetValue(FillPlaceholder(m_versionText->GetValue(), version));
    m_createdText->SetValue(FillPlaceholder(m_createdText->GetValue(), GetBuildTime()));
}

wxBitmap dlgAbout::ProductPicture()
{
    return zdBmpProvider::GetBmp48(kProductCommand, kIconNormal);
}

void dlgAbout::CreateControls()
{
    auto* grid = new wxFlexGridSizer(2, 1, 0, 0);
    grid->AddGrowableCol(0);
    SetSizer(grid);

    auto* top = new wxBoxSizer(wxHORIZONTAL);
    grid->Add(top, 0, wxEXPAND | wxALL, 5);
    top->Add(
        new wxStaticBitmap(this, wxID_STATIC, ProductPicture(), wxDefaultPosition, wxSize(48, 48)),
        0, wxALIGN_CENTER_VERTICAL | wxALL, 10);
    auto* names = new wxBoxSizer(wxVERTICAL);
    top->Add(names, 0, wxEXPAND | wxALL, 5);
    names->Add(
        new wxStaticText(this, wxID_STATIC, _("ZandolinX"), wxDefaultPosition, wxSize(250, -1)), 0,
        wxALL, 5);
    const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    m_versionText = new wxTextCtrl(this, 10413, _("Version: %s"), wxDefaultPosition,
                                   wxSize(250, -1), wxTE_READONLY | wxNO_BORDER);
    m_createdText = new wxTextCtrl(this, 10414, _("Created: %s"), wxDefaultPosition,
                                   wxSize(250, -1), wxTE_READONLY | wxNO_BORDER);
    // Read-only, borderless and in the button face colour, the fields look like labels, yet their
    // text can be selected and copied.
    for (wxTextCtrl* field : {m_versionText, m_createdText}) {
        field->SetBackgroundColour(face);
        names->Add(field, 0, wxALL, 5);
    }

    auto* lower = new wxBoxSizer(wxVERTICAL);
    grid->Add(lower, 0, wxEXPAND | wxALL, 5);
    lower->Add(
        new wxStaticText(this, wxID_STATIC, _("Zandolin compares and merges files and folders.")),
        0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    lower->Add(Link(this, 12150, wxString::FromUTF8(FindAboutLink(12150)->label)), 0,
               wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    lower->Add(Link(this, 12148, _("Contact Us")), 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    lower->Add(5, 5, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    m_credits = new wxCollapsiblePane(this, 12151, _("Licensed Software"), wxDefaultPosition,
                                      wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER);
    lower->Add(m_credits, 0, wxEXPAND | wxALL, 5);

    // The content has to be a child of the inner pane, not of the collapsible control itself, or
    // it would not fold away with it.
    wxWindow* inner = m_credits->GetPane();
    auto* credits = new wxBoxSizer(wxVERTICAL);
    inner->SetSizer(credits);
    credits->Add(new wxStaticText(inner, wxID_STATIC,
                                  _("Zandolin uses software from the following projects:")),
                 0, wxEXPAND | wxALL, 5);
    // Zero rows means as many as needed: each library adds three cells, so four libraries make
    // four rows.
    auto* table = new wxFlexGridSizer(0, 3, 0, 0);
    credits->Add(table, 0, wxALIGN_CENTER_HORIZONTAL | wxLEFT | wxRIGHT, 10);
    for (const AboutLibrary& library : AboutLibraries()) {
        table->Add(new wxStaticText(inner, wxID_STATIC, library.name), 0,
                   wxALIGN_CENTER_VERTICAL | wxALL, 5);
        table->Add(Link(inner, library.homeId, wxString()), 0,
                   wxALIGN_CENTER_VERTICAL | wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
        table->Add(Link(inner, library.licenceId, "License"), 0,
                   wxALIGN_CENTER_VERTICAL | wxALIGN_RIGHT | wxALL, 5);
    }
    // Both events are command events and travel up the window tree, so one binding on the dialog
    // also catches the links inside the folded pane.
    Bind(wxEVT_HYPERLINK, &dlgAbout::OnLink, this);
    Bind(wxEVT_COLLAPSIBLEPANE_CHANGED, &dlgAbout::OnCreditsChanged, this);
}

// The browser starts from an argument vector with the address alone; the box stays.
void dlgAbout::OnLink(wxHyperlinkEvent& event)
{
    // The event is deliberately not skipped: wxHyperlinkCtrl opens the address itself when no
    // handler has processed the click, which would open the page twice.
    const std::string address = event.GetURL().utf8_string();
    if (Starter())
        zdPlatform::OpenWebAddress(address, Starter());
    else
        zdPlatform::OpenWebAddress(address, zdPlatform::StartDetached);
}

void dlgAbout::SetBrowserStarter(zdPlatform::ProgramStarter start)
{
    Starter() = std::move(start);
}

void dlgAbout::OnCreditsChanged(wxCollapsiblePaneEvent& event)
{
    event.Skip();
    // SetSizeHints recomputes the minimum size and resizes the box to fit, so unfolded rows are
    // not cut off and folding leaves no empty space.
    GetSizer()->SetSizeHints(this);
    Layout();
}
