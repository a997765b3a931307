#include "comparewindow/CFTPCommitDLG.h"

#include "appgui/BuiltInBitmaps.h"
#include "comparewindow/CZDFTPTreeCtrlEx.h"

#include <wx/button.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

namespace {

// The window's inside: its controls stand where they are placed, nothing asks GTK for room.
const wxSize kClientSize(768, 471);

const char* const kStateImages[] = {"DM_UC", "DM_PC", "DM_CH", "DN_UC", "DN_PC",
                                    "DN_CH", "FM_UC", "FM_CH", "FN_UC", "FN_CH"};

wxString Completed()
{
    return wxString::Format(_("%s Command Completed Successfully"), _("Upload"));
}

wxString Failed()
{
    return wxString::Format(_("%s Command Failed"), _("Upload"));
}

} // namespace

CFTPCommitDLG::CFTPCommitDLG(wxWindow* parent, const std::shared_ptr<RemoteSyncSide> sides[3],
                             bool threeWay)
    : m_threeWay(threeWay)
{
    for (int side = 0; side < 3; ++side)
        m_sides[side] = sides[side];
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    Create(parent, 10231, wxString(), wxDefaultPosition, kClientSize,
           wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);
    CreateControls();
    Centre(wxBOTH);
}

// The trees go before the image list they show.
CFTPCommitDLG::~CFTPCommitDLG()
{
    if (m_uploadThread.joinable())
        m_uploadThread.join();
    DestroyChildren();
}

void CFTPCommitDLG::CreateControls()
{
    SetClientSize(kClientSize);
    // Shown after the remote file dialog, GTK maps this window at 1x1, as nothing inside
    // asks for room: the size is given again once it is on the screen.
    Bind(wxEVT_SHOW, [this](wxShowEvent& event) {
        if (event.IsShown())
            SetClientSize(kClientSize);
        event.Skip();
    });
    new wxStaticBox(this, 10232, _("Select files to upload"), wxPoint(8, 8), wxSize(752, 384), 0,
                    "ID_FTPCD_STATICBOX1");
    const wxString frames[3] = {_("First frame"), _("Second frame"), _("Third frame")};
    const int textX[3] = {92, 333, 600};
    const int buttonX[3] = {88, 344, 592};
    const int treeX[3] = {20, 272, 528};
    const char* const buttonNames[3] = {"IDC_FTPCD_COMMIT_BTN", "IDC_FTPCD_COMMIT_BTN2",
                                        "IDC_FTPCD_COMMIT_BTN3"};
    for (int side = 0; side < 3; ++side) {
        new wxStaticText(this, 10233 + side, frames[side], wxPoint(textX[side], 24));
        m_upload[side] = new wxButton(this, 10236 + side, _("Upload"), wxPoint(buttonX[side], 352),
                                      wxDefaultSize, 0, wxDefaultValidator, buttonNames[side]);
        m_upload[side]->Bind(wxEVT_BUTTON, [this, side](wxCommandEvent&) { Commit(side); });
    }
    new wxStaticText(this, 10239, _("Status:"), wxPoint(16, 400));
    m_status = new wxStaticText(this, 10240, wxString(), wxPoint(96, 400), wxSize(664, 17), 0,
                                "IDC_FTPCD_STATIC_STATUS");
    m_cancel = new wxButton(this, 10241, _("&Cancel"), wxPoint(576, 432), wxDefaultSize, 0,
                            wxDefaultValidator, "IDC_FTPCD_CANCEL_BTN");
    new wxButton(this, 10242, _("&Help"), wxPoint(672, 432), wxDefaultSize, 0, wxDefaultValidator,
                 "ID_FTPCD_HELP");
    m_cancel->Bind(wxEVT_BUTTON, &CFTPCommitDLG::OnCancel, this);
    Bind(wxEVT_CLOSE_WINDOW, &CFTPCommitDLG::OnClose, this);
    const char* const treeNames[3] = {"IDC_FTPCD_TREE1", "IDC_FTPCD_TREE2", "IDC_FTPCD_TREE3"};
    for (int side = 0; side < 3; ++side)
        m_trees[side] =
            new CZDFTPTreeCtrlEx(this, wxWindow::NewControlId(), wxPoint(treeX[side], 48),
                                 wxSize(220, 296), treeNames[side]);
    InitDlg();
}

void CFTPCommitDLG::InitDlg()
{
    m_cancel->SetLabel(_("OK"));
    const wxBitmap first = GetBitmapFromName(kStateImages[0]);
    m_images.Create(first.GetWidth(), first.GetHeight(), true);
    for (const char* name : kStateImages)
        m_images.Add(GetBitmapFromName(name));
    for (int side = 0; side < 3; ++side) {
        CZDFTPTreeCtrlEx* tree = m_trees[side];
        tree->SetImageList(&m_images);
        const bool shown = m_sides[side] && (side < 2 || m_threeWay);
        if (shown)
            tree->Model().Load(m_sides[side]->DownloadFolder(), m_sides[side]->Waiting());
        tree->Fill(_("Local FTP folder"));
        tree->Enable(shown);
        m_upload[side]->Enable(shown);
    }
    m_status->SetLabel(wxString());
}

void CFTPCommitDLG::EnableUploads(bool enable)
{
    for (int side = 0; side < 3; ++side)
        m_upload[side]->Enable(enable && m_sides[side] && (side < 2 || m_threeWay));
}

void CFTPCommitDLG::Commit(int side)
{
    if (m_busy || !m_sides[side])
        return;
    UploadCandidateTree& model = m_trees[side]->Model();
    const std::list<RemoteItem> items = model.Ticked();
    if (items.empty()) {
        m_status->SetLabel(Completed());
        return;
    }
    m_busy = true;
    m_stop = false;
    m_cancel->SetLabel(_("Cancel"));
    EnableUploads(false);
    m_status->SetLabel(wxString());
    m_uploadThread = std::thread([this, side, items, remote = m_sides[side]] {
        std::vector<RemoteItemResult> results;
        wxString why;
        const bool all = remote->Apply(items, true, results, why, [this] { return m_stop.load(); });
        CallAfter([this, side, all, results, why] { Committed(side, all, results, why); });
    });
}

void CFTPCommitDLG::Committed(int side, bool all, const std::vector<RemoteItemResult>& results,
                              const wxString& why)
{
    m_uploadThread.join();
    UploadCandidateTree& model = m_trees[side]->Model();
    std::set<wxString> sent;
    for (const RemoteItemResult& result : results)
        if (result.done)
            sent.insert(result.path);
    model.Sent(sent);
    m_trees[side]->Refresh();
    // A failure is said with what failed, and what failed stays ticked.
    m_status->SetLabel(all ? Completed() : Failed() + ": " + why.BeforeFirst('\n'));
    m_busy = false;
    m_cancel->SetLabel(_("OK"));
    EnableUploads(true);
    if (m_stop)
        EndModal(0);
}

void CFTPCommitDLG::OnCancel(wxCommandEvent&)
{
    if (m_busy) {
        m_stop = true;
        return;
    }
    EndModal(0);
}

void CFTPCommitDLG::OnClose(wxCloseEvent& event)
{
    if (m_busy) {
        m_stop = true;
        event.Veto();
        return;
    }
    EndModal(0);
}
