/*
 * Builds the header of one text pane and turns clicks on its tools into calls of the functions the
 * window passed in. The pane number, counted from 1, fixes the ids of the tools and the box, and
 * OnTool() uses the same id functions to find the handler. m_codeImageId holds the encoding
 * picture now shown; SetCodeBtnIcon() changes it and CodeTip() derives the tip from it. The Go
 * tool is added and deleted as needed, so code that touches it first looks it up.
 */
#include "comparewindow/zdxTextCompareFrm.h"

#include "Config/zdConfig.h"
#include "ORVThemes/ControlMetrics.h"
#include "ORVThemes/wx/orvComboBoxOutlineContainer.h"
#include "comparewindow/model/CodePageMenu.h"
#include "comparewindow/zdxComboBox.h"
#include "comparewindow/zdxDropTarget.h"
#include "menus/wx/CommandImages.h"
#include "menus/wx/zdxAuiToolBar.h"

#include <wx/intl.h>
#include <wx/sizer.h>

namespace {

// The tools' pictures (command picture ids).
constexpr int kOpenPicture = 30219;
constexpr int kClosePicture = 30159;
constexpr int kRemotePicture = 30194;
constexpr int kBrowserPicture = 30144;
constexpr int kGoPicture = 30046;
constexpr int kAnsiPicture = 30250;

bool RemoteFilesLocked()
{
    // Without a configuration, remote files count as not locked.
    const zdConfig* settings = zdConfig::Instance();
    return settings && settings->m_locksFtp;
}

} // namespace

zdxTextCompareFrm::zdxTextCompareFrm(wxWindow* parent, int pane, PathHandler onPath, Tools tools)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "TextFrame"),
      m_pane(pane), m_codeImageId(kAnsiPicture), m_handlers(std::move(tools))
{
    // With this flag the toolbar does not resize itself when realized; the panel's sizer gives it
    // its size.
    m_tools = new zdxAuiToolBar(this, kToolBarId, wxDefaultPosition, wxDefaultSize,
                                wxAUI_TB_NO_AUTORESIZE);
    m_tools->SetToolBitmapSize(wxSize(16, 16));
    auto* outline = new orvThemes::orvComboBoxOutlineContainer(
        m_tools, kContainerFirst + pane - 1, wxSize(-1, orvThemes::GetComboBoxHeight()));
    m_combo = new zdxComboBox(outline, kComboFirst + pane - 1, TARGET_TEXT_COMBO, pane,
                              std::move(onPath));
    outline->Init(m_combo);
    // The box takes what the tools leave.
    m_tools->AddControl(outline)->SetProportion(1);
    // The ids follow from the pane: for pane 3, Open is 12025 + 3 * 2 = 12031, Close 12032 and
    // Open from FTP 12033, just below the first box id, 12034. The encoding tool there is 31195
    // and the browser view 30274.
    m_tools->AddPictureTool(OpenId(), kOpenPicture, _("Open"));
    m_tools->AddPictureTool(CloseId(), kClosePicture, _("Close"));
    m_tools->AddPictureTool(RemoteId(), kRemotePicture, _("Open from FTP"));
    m_tools->AddPictureTool(CodeId(), kAnsiPicture, _("ANSI"));
    m_tools->AddPictureTool(BrowserId(), kBrowserPicture, _("Toggle browser view"));
    m_tools->SetWndCmbbx(m_combo);
    m_tools->Realize();
    // The tools act here: the browser view's id is the View menu's command as well.
    m_tools->Bind(wxEVT_TOOL, &zdxTextCompareFrm::OnTool, this);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_tools, 1, wxEXPAND);
    SetSizer(sizer);
    // An empty pane has nothing to close, to read in another encoding or to show as a page.
    SetButtonsStatus(false);
    // Set once here, as SetButtonsStatus() leaves this tool alone; a lock changed later does not
    // reach an existing header.
    m_tools->SetToolEnabled(RemoteId(), !RemoteFilesLocked());
}

// The event is not skipped, so it ends here and a parent window does not also handle the shared id
// as a menu command.
void zdxTextCompareFrm::OnTool(wxCommandEvent& event)
{
    const int id = event.GetId();
    const std::function<void()>* handler = id == OpenId()      ? &m_handlers.open
                                           : id == CloseId()   ? &m_handlers.close
                                           : id == RemoteId()  ? &m_handlers.openRemote
                                           : id == CodeId()    ? &m_handlers.code
                                           : id == BrowserId() ? &m_handlers.toggleBrowser
                                           : id == kGoTool     ? &m_handlers.go
                                                               : nullptr;
    // The window may leave a handler empty; calling an empty std::function would throw.
    if (handler && *handler)
        (*handler)();
}

wxString zdxTextCompareFrm::GetFileName() const
{
    return m_combo->GetPath();
}

void zdxTextCompareFrm::SetCodeBtnIcon(int encoding)
{
    m_codeImageId = CodeToolImage(encoding, m_codeImageId);
    // Both pictures are replaced, since the tool is also seen disabled while the pane is empty.
    if (wxAuiToolBarItem* tool = m_tools->FindTool(CodeId())) {
        tool->SetBitmap(zdBmpProvider::GetBmp16(m_codeImageId, kIconNormal));
        tool->SetDisabledBitmap(zdBmpProvider::GetBmp16(m_codeImageId, kIconDisabled));
    }
    m_tools->SetToolShortHelp(CodeId(), CodeTip());
    m_tools->Refresh(false);
}

wxString zdxTextCompareFrm::CodeTip() const
{
    return wxGetTranslation(CodeToolTip(m_codeImageId));
}

wxRect zdxTextCompareFrm::CodeToolRect() const
{
    const wxRect tool = m_tools->GetToolRect(CodeId());
    // GetToolRect() counts from the toolbar's corner; adding the toolbar's position makes the
    // result relative to this panel. A tool at (120, 2) in a toolbar at (0, 3) gives (120, 5).
    return wxRect(m_tools->GetPosition() + tool.GetPosition(), tool.GetSize());
}

void zdxTextCompareFrm::SetButtonsStatus(bool loaded)
{
    m_tools->SetToolEnabled(CodeId(), loaded);
    m_tools->SetToolEnabled(CloseId(), loaded);
    m_tools->SetToolEnabled(BrowserId(), loaded);
}

void zdxTextCompareFrm::ShowGoTool(bool show)
{
    // The toolbar itself is the record of whether the tool exists, so a repeated call changes
    // nothing and cannot add a second tool with the same id.
    const bool has = m_tools->FindTool(kGoTool) != nullptr;
    if (show == has)
        return;
    if (show)
        m_tools->AddPictureTool(kGoTool, kGoPicture, _("Start"));
    else
        m_tools->DeleteTool(kGoTool);
    // wxAuiToolBar places added or removed tools only when realized; the path box then takes up
    // the changed room.
    m_tools->Realize();
    Layout();
}

void zdxTextCompareFrm::EnableGoTool(bool enable)
{
    // A call while the tool is absent is dropped and not remembered for the next ShowGoTool(true).
    if (m_tools->FindTool(kGoTool))
        m_tools->SetToolEnabled(kGoTool, enable);
}
