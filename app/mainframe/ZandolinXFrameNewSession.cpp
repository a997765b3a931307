// The invitation of the empty main window to start a session.
#include "mainframe/ZandolinXFrame.h"

#include "appgui/BuiltInBitmaps.h"
#include "aui/zdAuiNotebook.h"
#include "mainframe/NewSessionOption.h"
#include "mainframe/zdxContextMenuPopup.h"
#include "mainframe/zdxEmptyAreaTheme.h"
#include "mainframe/zdxNewSessionBanner.h"
#include "menus/wx/CommandImages.h"
#include "services/SystemLanguage.h"

#include <wx/app.h>
#include <wx/generic/statbmpg.h>

namespace {

constexpr int kNewSessionPictureId = 30211;
constexpr int kNewSessionCommand = 30197;

} // namespace

void ZandolinXFrame::CreateNewSessionOption()
{
    m_emptyAreaTheme = std::make_unique<zdxEmptyAreaTheme>(*m_notebook);
    Bind(wxEVT_SIZE, &ZandolinXFrame::OnSizePlaceNewSessionOption, this);
}

// Made when first shown: a start with sessions to open may never need them.
void ZandolinXFrame::MakeNewSessionOption()
{
    // Generic bitmaps have a window of their own, so the picture takes clicks.
    m_newSessionPicture = new wxGenericStaticBitmap(
        this, kNewSessionPictureId, zdBmpProvider::GetBmp32(kNewSessionCommand, kIconNormal));
    m_newSessionBanner =
        new zdxNewSessionBanner(this, GetLanguageSpecificBitmap(GetSysLanguage().Left(2)));
    m_newSessionPicture->Hide();
    m_newSessionBanner->Hide();
    m_newSessionPicture->Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent&) { ShowNewSessionPopup(); });
}

void ZandolinXFrame::OnSizePlaceNewSessionOption(wxSizeEvent& event)
{
    event.Skip();
    // After the docking manager has laid the notebook out anew, while the frame is
    // still there.
    wxTheApp->CallAfter([] {
        ZandolinXFrame* frame = GetInstance(false, false, false);
        if (frame && !frame->m_closing)
            frame->ShowNewSessionOption(frame->m_notebook->GetPageCount() == 0);
    });
}

void ZandolinXFrame::ShowNewSessionOption(bool show)
{
    m_newSessionOptionShown = show;
    if (!m_newSessionPicture && !show)
        return;
    if (!m_newSessionPicture)
        MakeNewSessionOption();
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
