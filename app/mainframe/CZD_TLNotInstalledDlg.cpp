#include "mainframe/CZD_TLNotInstalledDlg.h"

#include "Config/zdConfig.h"
#include "mainframe/CZDx_OrvIntegration.h"
#include "mainframe/ZandolinXApp.h"

#include <wx/app.h>

namespace {

constexpr int kDialogId = 10413;

} // namespace

CZD_TLNotInstalledDlg::CZD_TLNotInstalledDlg(int kind, wxWindow* parent,
                                             const wxString& languageFolder)
    : orvHtmlMessageDialog(parent, kDialogId, CZDx_OrvIntegration::NotInstalledTitle(kind),
                           wxDefaultPosition, wxSize(342, 200),
                           wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER |
                               wxTAB_TRAVERSAL),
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
    Centre(wxBOTH);
}

void CZD_TLNotInstalledDlg::ShowModalPage(int kind)
{
    const auto* app = dynamic_cast<ZandolinXApp*>(wxTheApp);
    CZD_TLNotInstalledDlg dialog(kind, wxTheApp ? wxTheApp->GetTopWindow() : nullptr,
                                 app ? app->GetLocaleResourcePath() : wxString());
    dialog.ShowModal();
}
