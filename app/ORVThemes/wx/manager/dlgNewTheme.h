// The dialog in which the user names a new theme and picks the theme it starts
// from. Names in use and names that cannot become a theme file name are refused
// with a message; the dialog then stays open with the name selected.
#pragma once

#include <wx/dialog.h>

#include <string>

class wxButton;
class wxChoice;
class wxTextCtrl;

namespace orvThemes {

class Theme;

class dlgNewTheme : public wxDialog
{
public:
    enum
    {
        ID_NAME = 10001,
        ID_THEME = 10002,
    };

    dlgNewTheme() { Init(); }
    dlgNewTheme(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                const wxSize& size, long style);
    ~dlgNewTheme() override = default;

    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                const wxSize& size, long style);

    // UTF-8; set when OK is pressed.
    const std::string& GetThemeName() const { return themeName_; }
    // The edited copy of the chosen library entry; null until OK.
    const Theme* GetSelectedExistingTheme() const { return selectedTheme_; }

    // "A theme with this name already exists." through the prompt service.
    static void ShowDuplicateNameMessageBox(wxWindow* parent);

private:
    void Init();
    void CreateControls();
    void OnEditName(wxCommandEvent& event);
    void OnButtonOk(wxCommandEvent& event);

    std::string themeName_;
    const Theme* selectedTheme_ = nullptr;
    wxTextCtrl* nameField_ = nullptr;
    wxChoice* themeChoice_ = nullptr;
    wxButton* okButton_ = nullptr;

    wxDECLARE_DYNAMIC_CLASS(dlgNewTheme);
    wxDECLARE_EVENT_TABLE();
};

} // namespace orvThemes
