// The header of one text pane: the encoding button, which opens the code-page menu,
// the path box, and the pane's tools: Open, Close, Open from FTP and the browser-view
// toggle. The window places it above (or, stacked, before) the pane's line list and
// says what each tool does. User-interface thread only.
#pragma once

#include <wx/panel.h>

#include <functional>

class wxButton;
class zdxAuiToolBar;
class zdxComboBox;

class zdxTextCompareFrm : public wxPanel
{
public:
    using PathHandler = std::function<void(const wxString& path)>;
    using CodeHandler = std::function<void()>;
    // What the pane's tools do.
    struct Tools
    {
        std::function<void()> open;
        std::function<void()> close;
        std::function<void()> openRemote;
        std::function<void()> toggleBrowser;
    };
    // The tools' ids of pane 1; panes 2 and 3 take the next ones (Open, Close and Open
    // from FTP three apart, the browser view one apart, as the View menu's commands).
    enum
    {
        kOpenFirst = 12025,
        kCloseFirst = 12026,
        kRemoteFirst = 12027,
        kCodeFirst = 31193,
        kBrowserFirst = 30272
    };

    zdxTextCompareFrm(wxWindow* parent, int pane, PathHandler onPath, CodeHandler onCode,
                      Tools tools);

    int Pane() const { return m_pane; }
    zdxComboBox* Combo() const { return m_combo; }
    wxButton* CodeButton() const { return m_code; }
    zdxAuiToolBar* ToolBar() const { return m_tools; }
    // The ids of this pane's tools.
    int OpenId() const { return kOpenFirst + 3 * (m_pane - 1); }
    int CloseId() const { return kCloseFirst + 3 * (m_pane - 1); }
    int RemoteId() const { return kRemoteFirst + 3 * (m_pane - 1); }
    int BrowserId() const { return kBrowserFirst + m_pane - 1; }
    // The path in the header's box.
    wxString GetFileName() const;
    // The encoding button shows the pane's encoding (a FileEncodings value).
    void SetCodeLabel(int encoding);
    // Close, the encoding button and the browser view work while the pane holds a
    // file (Open from FTP while remote files are not locked).
    void SetButtonsStatus(bool loaded);

private:
    void FitCodeButton();
    void OnTool(wxCommandEvent& event);

    int m_pane;
    wxButton* m_code = nullptr;
    zdxComboBox* m_combo = nullptr;
    zdxAuiToolBar* m_tools = nullptr;
    Tools m_handlers;
};
