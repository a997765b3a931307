// Seven facts about one file, each a caption and a text the caller supplies. One
// dialog serves the process through Instance; closing only hides it. No command opens
// it yet.
#pragma once

#include "dialogs/zdDialog.h"

#include <wx/timer.h>

#include <array>

class wxStaticText;

class zdxFilePropertiesDlg : public zdDialog
{
public:
    // The dialog, made on the first call as a child of the application's top window;
    // after that window has gone (and the dialog with it) the next call makes a new one.
    static zdxFilePropertiesDlg* Instance();

    zdxFilePropertiesDlg();
    zdxFilePropertiesDlg(wxWindow* parent, const wxString& caption, const wxString& kept,
                         wxWindowID id = 10387, const wxPoint& pos = wxDefaultPosition,
                         const wxSize& size = wxDefaultSize,
                         long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER |
                                      wxTAB_TRAVERSAL);
    ~zdxFilePropertiesDlg() override;

    bool Create(wxWindow* parent, const wxString& caption, wxWindowID id = 10387,
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER |
                             wxTAB_TRAVERSAL);

    void SetFileName(const wxString& text) { SetRow(0, text); }
    void SetFileType(const wxString& text) { SetRow(1, text); }
    void SetFileSize(const wxString& text) { SetRow(2, text); }
    void SetFileLocation(const wxString& text) { SetRow(3, text); }
    void SetFileAccessTime(const wxString& text) { SetRow(4, text); }
    void SetFileModifiedTime(const wxString& text) { SetRow(5, text); }
    void SetFilePermission(const wxString& text) { SetRow(6, text); }
    wxString RowValue(size_t row) const;

private:
    void CreateControls();
    void SetRow(size_t row, const wxString& text);
    void OnButtonCloseClick(wxCommandEvent& event);

    std::array<wxStaticText*, 7> m_values{};
    wxString m_kept; // given to the full constructor, never shown
    wxTimer m_timer;

    static zdxFilePropertiesDlg* instance_;
};
