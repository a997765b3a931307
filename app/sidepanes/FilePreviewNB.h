// The docked "File Preview" pane: the text of the file last asked for, read-only, with
// "Show Automatically" (whether the main window slides the pane out for a preview) and
// "Hide" (back to the auto-hide bar) above it.
#pragma once

#include "ORVThemes/wx/orvAuiNotebook.h"
#include "sidepanes/model/FilePreviewReader.h"

class wxCheckBox;
class wxButton;
class wxPanel;
class wxTextCtrl;
class zdxSidePaneFrame;

class FilePreviewNB : public orvThemes::orvAuiNotebook
{
public:
    FilePreviewNB(wxWindow* parent, zdxSidePaneFrame* frame, wxWindowID id = wxID_ANY,
                  const wxPoint& pos = wxPoint(0, 0), const wxSize& size = wxSize(240, 450),
                  long style = 36);

    // Shows the file's text; null clears the preview. A path that names no regular
    // file leaves the preview as it is.
    void SetPreviewFileText(const wchar_t* path);
    // Sets "Show Automatically" without a click event.
    void SetAutoHideState(bool show);
    // The current theme's compare font and "ID_TEXT_RELATIONAL_LINES" colour.
    void UpdateTextFont();

    wxCheckBox* ShowAutoCheck() const { return m_showAutoCheck; }
    wxButton* HideButton() const { return m_hideButton; }
    wxTextCtrl* PreviewText() const { return m_previewText; }
    const wxString& PreviewPath() const { return m_reader.Path(); }

private:
    void CreateControls();
    void OnShowAutoCheckClick(wxCommandEvent& event);
    void OnHideButtonClick(wxCommandEvent& event);

    zdxSidePaneFrame* m_frame;
    wxCheckBox* m_showAutoCheck = nullptr;
    wxButton* m_hideButton = nullptr;
    wxPanel* m_textPanel = nullptr;
    wxTextCtrl* m_previewText = nullptr;
    int m_minWidth = 0;
    FilePreviewReader m_reader; // the path whose text is shown, empty when none
};
