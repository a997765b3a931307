#include "mainframe/CZD_TLNotInstalledDlg.h"

#include "Config/zdConfig.h"
#include "appgui/OwnerCentring.h"
#include "mainframe/CZDx_OrvIntegration.h"
#include "mainframe/ZandolinXApp.h"

#include <wx/app.h>
#include <wx/sizer.h>

namespace {

constexpr int kDialogId = 10413;
constexpr long kPageStyle = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX;

} // namespace

CZD_TLNotInstalledDlg::CZD_TLNotInstalledDlg(int kind, wxWindow* parent,
                                             const wxString& languageFolder, bool handOver)
    : orvHtmlMessageDialog(parent, kDialogId, CZDx_OrvIntegration::NotInstalledTitle(kind),
                           wxDefaultPosition, handOver ? wxSize(342, 200) : wxSize(514, 279),
                           handOver ? kPageStyle | wxRESIZE_BORDER | wxTAB_TRAVERSAL : kPageStyle),
      m_kind(kind),
      m_page(CZDx_OrvIntegration::InformationPage(kind, zdConfig::SharePath(false), languageFolder))
{
    SetAffirmativeId(wxID_CLOSE);
    // Not installed beside the program (a run from its build): the pages of its sources.
    if (!wxFileExists(m_page) && languageFolder.empty())
        m_page = CZDx_OrvIntegration::InformationPage(kind, ZD_PAGES_SOURCE, wxString());
    // A missing page leaves the view empty; the dialog still says what is missing.
    if (wxFileExists(m_page))
        SetPage(m_page);
    LayOut(handOver);
    CentreOnOwner(*this);
}

// The page over a Close button; the affirmative id makes Escape press it. A hand-over's
// dialog grows to its page view's size.
void CZD_TLNotInstalledDlg::LayOut(bool handOver)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    wxWindow* view = GetPageView();
    if (!view && !GetChildren().empty())
        view = GetChildren().front();
    if (view) {
        if (handOver)
            view->SetMinSize(wxSize(570, 400));
        sizer->Add(view, 1, wxEXPAND | wxALL, 5);
    }
    sizer->Add(CreateButtonSizer(wxCLOSE), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 5);
    SetSizer(sizer);
    if (handOver)
        sizer->SetSizeHints(this);
    Layout();
}

void CZD_TLNotInstalledDlg::ShowModalPage(int kind, bool handOver)
{
    const auto* app = dynamic_cast<ZandolinXApp*>(wxTheApp);
    CZD_TLNotInstalledDlg dialog(kind, wxTheApp ? wxTheApp->GetTopWindow() : nullptr,
                                 app ? app->GetLocaleResourcePath() : wxString(), handOver);
    dialog.ShowModal();
}
