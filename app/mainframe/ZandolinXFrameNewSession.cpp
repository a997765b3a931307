// The invitation of the empty main window to start a session.
#include "mainframe/ZandolinXFrame.h"

#include "appgui/BuiltInBitmaps.h"
#include "aui/zdAuiNotebook.h"
#include "mainframe/NewSessionOption.h"
#include "mainframe/zdxContextMenuPopup.h"
#include "menus/wx/CommandImages.h"
#include "services/SystemLanguage.h"

#include <wx/generic/statbmpg.h>

namespace {

constexpr int kNewSessionPictureId = 30211;
constexpr int kNewSessionCommand = 30197;

} // namespace

void ZandolinXFrame::CreateNewSessionOption()
{
    // Generic bitmaps have a window of their own, so the picture takes clicks.
    m_newSessionPicture = new wxGenericStaticBitmap(
        this, kNewSessionPictureId, zdBmpProvider::GetBmp32(kNewSessionCommand, kIconNormal));
    m_newSessionBanner = new wxGenericStaticBitmap(
        this, wxID_ANY, GetLanguageSpecificBitmap(GetSysLanguage().Left(2)));
    m_newSessionPicture->Hide();
    m_newSessionBanner->Hide();
    m_newSessionPicture->Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent&) { ShowNewSessionPopup(); });
    // After the docking manager has laid the notebook out anew.
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        event.Skip();
        CallAfter([this] {
            if (!m_closing)
                ShowNewSessionOption(m_notebook->GetPageCount() == 0);
        });
    });
}

void ZandolinXFrame::ShowNewSessionOption(bool show)
{
    m_newSessionOptionShown = show;
    if (!m_newSessionPicture)
        return;
    const wxRect screen = m_notebook->GetScreenRect();
    const wxPoint topLeft = ScreenToClient(screen.GetTopLeft());
    const wxPoint bottomRight = ScreenToClient(screen.GetBottomRight());
    const wxSize picture = m_newSessionPicture->GetSize();
    const wxSize banner = m_newSessionBanner->GetSize();
    const zdxNewSessionPlacement at = PlaceNewSessionOption(
        topLeft.x, topLeft.y, bottomRight.x - topLeft.x + 1, bottomRight.y - topLeft.y + 1,
        picture.x, picture.y, banner.x, banner.y, show);
    if (at.moved) {
        m_newSessionPicture->Move(at.pictureX, at.pictureY);
        m_newSessionBanner->Move(at.bannerX, at.bannerY);
    }
    m_newSessionPicture->Show(at.shown);
    m_newSessionBanner->Show(at.shown);
    if (at.shown) {
        m_newSessionPicture->Raise();
        m_newSessionBanner->Raise();
    }
}

void ZandolinXFrame::OnNewSessionPopupCommand(wxCommandEvent&)
{
    ShowNewSessionPopup();
}

wxWindow* ZandolinXFrame::NewSessionPicture() const
{
    return m_newSessionPicture;
}

wxWindow* ZandolinXFrame::NewSessionBanner() const
{
    return m_newSessionBanner;
}

void ZandolinXFrame::ShowNewSessionPopup()
{
    PopUpMenu(*this, NewSessionPopupEntries(), ScreenToClient(wxGetMousePosition()));
}
