// The header of one text pane: the encoding button, which opens the code-page menu,
// and the path box. The window places it above (or, stacked, before) the pane's
// line list. User-interface thread only.
#pragma once

#include <wx/panel.h>

#include <functional>

class wxButton;
class zdxComboBox;

class zdxTextCompareFrm : public wxPanel
{
public:
    using PathHandler = std::function<void(const wxString& path)>;
    using CodeHandler = std::function<void()>;

    zdxTextCompareFrm(wxWindow* parent, int pane, PathHandler onPath, CodeHandler onCode);

    int Pane() const { return m_pane; }
    zdxComboBox* Combo() const { return m_combo; }
    wxButton* CodeButton() const { return m_code; }
    // The path in the header's box.
    wxString GetFileName() const;
    // The encoding button shows the pane's encoding (a FileEncodings value).
    void SetCodeLabel(int encoding);

private:
    int m_pane;
    wxButton* m_code = nullptr;
    zdxComboBox* m_combo = nullptr;
};
