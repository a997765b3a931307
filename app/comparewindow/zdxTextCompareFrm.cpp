#include "comparewindow/zdxTextCompareFrm.h"

#include "Config/zdConfig.h"
#include "ORVThemes/ControlMetrics.h"
#include "ORVThemes/wx/orvComboBoxOutlineContainer.h"
#include "comparewindow/model/CodePageMenu.h"
#include "comparewindow/zdxComboBox.h"
#include "menus/wx/zdxAuiToolBar.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/sizer.h>

#include <algorithm>

namespace {

// The tools' pictures (command picture ids).
constexpr int kOpenPicture = 30219;
constexpr int kClosePicture = 30159;
constexpr int kRemotePicture = 30194;
constexpr int kBrowserPicture = 30144;

bool RemoteFilesLocked()
{
    const zdConfig* settings = zdConfig::Instance();
    return settings && settings->m_locksFtp;
}

} // namespace

zdxTextCompareFrm::zdxTextCompareFrm(wxWindow* parent, int pane, PathHandler onPath,
                                     CodeHandler onCode, Tools tools)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "TextFrame"),
      m_pane(pane), m_handlers(std::move(tools))
{
    m_code = new wxButton(this, kCodeFirst + pane - 1, "ANSI", wxDefaultPosition, wxDefaultSize,
                          wxBU_EXACTFIT);
    m_code->Bind(wxEVT_BUTTON, [onCode](wxCommandEvent&) { onCode(); });
    FitCodeButton();
    auto* outline = new orvThemes::orvComboBoxOutlineContainer(
        this, wxID_ANY, wxSize(-1, orvThemes::GetComboBoxHeight()));
    m_combo = new zdxComboBox(outline, wxID_ANY, std::move(onPath));
    outline->Init(m_combo);
    m_tools = new zdxAuiToolBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                wxAUI_TB_DEFAULT_STYLE | wxAUI_TB_HORZ_LAYOUT);
    m_tools->SetToolBitmapSize(wxSize(16, 16));
    m_tools->AddPictureTool(OpenId(), kOpenPicture, _("Open"));
    m_tools->AddPictureTool(CloseId(), kClosePicture, _("Close"));
    m_tools->AddPictureTool(RemoteId(), kRemotePicture, _("Open from FTP"));
    m_tools->AddPictureTool(BrowserId(), kBrowserPicture, _("Toggle browser view"));
    m_tools->SetWndCmbbx(m_combo);
    m_tools->Realize();
    // The tools act here: the browser view's id is the View menu's command as well.
    m_tools->Bind(wxEVT_TOOL, &zdxTextCompareFrm::OnTool, this);
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(m_code, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 2);
    sizer->Add(outline, 1, wxALIGN_CENTER_VERTICAL);
    sizer->Add(m_tools, 0, wxALIGN_CENTER_VERTICAL);
    SetSizer(sizer);
    // An empty pane has nothing to close or show as a page.
    m_tools->SetToolEnabled(CloseId(), false);
    m_tools->SetToolEnabled(BrowserId(), false);
    m_tools->SetToolEnabled(RemoteId(), !RemoteFilesLocked());
}

void zdxTextCompareFrm::OnTool(wxCommandEvent& event)
{
    const int id = event.GetId();
    const std::function<void()>* handler = id == OpenId()      ? &m_handlers.open
                                           : id == CloseId()   ? &m_handlers.close
                                           : id == RemoteId()  ? &m_handlers.openRemote
                                           : id == BrowserId() ? &m_handlers.toggleBrowser
                                                               : nullptr;
    if (handler && *handler)
        (*handler)();
}

wxString zdxTextCompareFrm::GetFileName() const
{
    return m_combo->GetPath();
}

// The button is as wide as its longest name from the start, so a new name never lays
// the header out again. Its best size counts what it is given already, so it is
// measured from the names' text instead of asked again after each one.
void zdxTextCompareFrm::FitCodeButton()
{
    // The rounded edge of the theme's button takes a few pixels on either side.
    constexpr int kEdges = 10;
    const int frame = m_code->GetBestSize().x - m_code->GetTextExtent(m_code->GetLabel()).x;
    int widest = 0;
    for (const stCodePageItem& item : CodePageItems())
        widest = std::max(widest, m_code->GetTextExtent(wxGetTranslation(item.label)).x);
    m_code->SetMinSize(wxSize(frame + widest + kEdges, -1));
}

void zdxTextCompareFrm::SetCodeLabel(int encoding)
{
    for (const stCodePageItem& item : CodePageItems()) {
        if (item.encoding == encoding)
            m_code->SetLabel(wxGetTranslation(item.label));
    }
}

void zdxTextCompareFrm::SetButtonsStatus(bool loaded)
{
    m_code->Enable(loaded);
    m_tools->SetToolEnabled(CloseId(), loaded);
    m_tools->SetToolEnabled(BrowserId(), loaded);
}
