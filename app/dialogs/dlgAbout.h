// The about box: the product's picture and name, the version and build lines, the
// maker's notice, links to the product's pages and, folded, the libraries it uses with
// their home and licence pages. A link opens the default browser and the box stays.
#pragma once

#include "dialogs/zdDialog.h"
#include "platform/DocumentOpener.h"

class wxCollapsiblePane;
class wxCollapsiblePaneEvent;
class wxHyperlinkEvent;
class wxTextCtrl;

class dlgAbout : public zdDialog
{
public:
    // version: the program's four numbers joined by dots.
    dlgAbout(wxWindow* parent, const wxString& version, wxWindowID id = 10397,
             const wxString& caption = wxString(), const wxPoint& pos = wxDefaultPosition,
             const wxSize& size = wxDefaultSize,
             long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);
    // Tests start the browser through start; an empty one restores the desktop's opener.
    static void SetBrowserStarter(zdPlatform::ProgramStarter start);

    wxTextCtrl* VersionText() const { return m_versionText; }
    wxTextCtrl* CreatedText() const { return m_createdText; }
    wxCollapsiblePane* Credits() const { return m_credits; }
    // The 48 pixel product picture.
    static wxBitmap ProductPicture();

private:
    void CreateControls();
    void OnLink(wxHyperlinkEvent& event);
    void OnCreditsChanged(wxCollapsiblePaneEvent& event);

    wxTextCtrl* m_versionText = nullptr;
    wxTextCtrl* m_createdText = nullptr;
    wxCollapsiblePane* m_credits = nullptr;
};
