// The header of one text pane: a toolbar holding the path box and the pane's tools,
// Open, Close, Open from FTP, the encoding tool (showing the pane's encoding; it opens
// the code-page menu) and the browser-view toggle, and Go while the panes are stacked.
// The window places it above (or, stacked, before) the pane's line list and says what
// each tool does. User-interface thread only.
#pragma once

#include <wx/panel.h>

#include <functional>

class zdxAuiToolBar;
class zdxComboBox;

class zdxTextCompareFrm : public wxPanel
{
public:
    using PathHandler = std::function<void(const wxString& path)>;
    // What the pane's tools do.
    struct Tools
    {
        std::function<void()> open;
        std::function<void()> close;
        std::function<void()> openRemote;
        std::function<void()> code;
        std::function<void()> toggleBrowser;
        std::function<void()> go;
    };
    // The tools' ids of pane 1; panes 2 and 3 take the next ones (Open, Close and Open
    // from FTP three apart, the encoding and the browser view one apart, as the View
    // menu's commands).
    enum
    {
        kOpenFirst = 12025,
        kCloseFirst = 12026,
        kRemoteFirst = 12027,
        kCodeFirst = 31193,
        kBrowserFirst = 30272,
        kComboFirst = 12034,
        kContainerFirst = 12037,
        kToolBarId = 10005,
        kGoTool = 11205
    };

    zdxTextCompareFrm(wxWindow* parent, int pane, PathHandler onPath, Tools tools);

    int Pane() const { return m_pane; }
    zdxComboBox* Combo() const { return m_combo; }
    zdxAuiToolBar* ToolBar() const { return m_tools; }
    // The ids of this pane's tools.
    int OpenId() const { return kOpenFirst + 3 * (m_pane - 1); }
    int CloseId() const { return kCloseFirst + 3 * (m_pane - 1); }
    int RemoteId() const { return kRemoteFirst + 3 * (m_pane - 1); }
    int CodeId() const { return kCodeFirst + m_pane - 1; }
    int BrowserId() const { return kBrowserFirst + m_pane - 1; }
    // The path in the header's box.
    wxString GetFileName() const;
    // The encoding tool shows the pane's encoding (a FileEncodings value; -1 keeps the
    // one shown, an unknown one shows UTF-8): its picture and its tip.
    void SetCodeBtnIcon(int encoding);
    wxString CodeTip() const;
    // Where the encoding tool stands in the header.
    wxRect CodeToolRect() const;
    // Close, the encoding tool and the browser view work while the pane holds a
    // file (Open from FTP while remote files are not locked).
    void SetButtonsStatus(bool loaded);
    // The Go tool at the toolbar's end, while the panes are stacked.
    void ShowGoTool(bool show);
    void EnableGoTool(bool enable);

private:
    void OnTool(wxCommandEvent& event);

    int m_pane;
    int m_codeImageId;
    zdxComboBox* m_combo = nullptr;
    zdxAuiToolBar* m_tools = nullptr;
    Tools m_handlers;
};
