// One side's pane of a binary session: a toolbar holding the file-name box and
// the Open, Close and Open from FTP tools above the side's hex view. It turns what the user does
// (types a path and presses Enter, opens, drops, closes) into calls of the session's controller and
// the compare window. Built from (parent, controller, side), so any window can host it.
#pragma once

#include "ORVThemes/wx/orvPanel.h"

#include <cstdint>
#include <functional>
#include <wx/string.h>

class zdxAuiToolBar;
class zdxBinaryCtrl;
class zdxBinaryPaneController;
namespace orvThemes {
class orvComboBox;
class orvComboBoxOutlineContainer;
} // namespace orvThemes

class zdxBinaryCompareFrm : public orvThemes::orvPanel
{
public:
    enum
    {
        kOpenFirst = 12025,
        kCloseFirst = 12026,
        kRemoteFirst = 12027,
        kOpenSecond = 12028,
        kCloseSecond = 12029,
        kRemoteSecond = 12030,
        kComboFirst = 12034,
        kComboSecond = 12035,
        kComboContainerFirst = 12037,
        kComboContainerSecond = 12038,
        kToolBar = 10005,
        kHexView = 10002,
        // The Go tool the toolbar carries while the panes are stacked.
        kGoTool = 11205
    };
    // The tools' pictures (command picture ids).
    enum
    {
        kOpenPicture = 30219,
        kClosePicture = 30159,
        kRemotePicture = 30194,
        kGoPicture = 30046
    };
    // The open dialog: the folder to start in, the side; empty when cancelled.
    using FileChooser = std::function<wxString(const wxString& folder, int side)>;

    zdxBinaryCompareFrm(wxWindow* parent, zdxBinaryPaneController& controller, int side);

    zdxBinaryCtrl* GetBinaryListCtrl() const { return m_view; }
    orvThemes::orvComboBox* GetFileCombo() const { return m_combo; }
    orvThemes::orvComboBoxOutlineContainer* GetComboContainer() const { return m_container; }
    zdxAuiToolBar* GetToolBar() const { return m_toolbar; }
    wxString GetFileName() const;
    void SetFileName(const wxString& name);
    void SetItemCountBin(std::int64_t rows);
    void ClearBinaryCtrl();
    // side 0 or 1: shows the side in the theme's compare font.
    void DrawList(unsigned char side);
    void SetAddressBarState(bool enable);
    void SetButtonsStatus(bool enable);
    // Puts the Go tool on the toolbar or takes it off; the tool starts go.
    void ShowGoTool(bool show, std::function<void()> go = {});
    void EnableGoTool(bool enable);

    bool TryToLoadFileBin(const wxString& path);
    void LoadDroppedFile(const wxString& path);
    void OpenFileDialog();
    // The program's remote file dialog picks a file, which the side then loads.
    void OpenRemoteFile();
    // name becomes the pane's file, shown in its box, its view emptied, marked
    // loaded with Close enabled; an empty name only empties the file name.
    void ClearAndSetFileNameBinCtrl(const wxString& name);
    void CloseFile();

    int GetSide() const { return m_side; }
    bool IsLoaded() const { return m_loaded; }
    bool IsComparisonPending() const { return m_pending; }
    std::int64_t GetRowCount() const { return m_rows; }
    void SetFileChooser(FileChooser chooser) { m_chooser = std::move(chooser); }

private:
    void CreateControls();
    // The toolkit's open dialog, used when no chooser was given.
    wxString ChooseFile(const wxString& folder);
    void SetLoaded(bool loaded);
    void EnableTool(int id, bool enable);
    void OnTool(wxCommandEvent& event);
    int ToolId(int first, int second) const { return m_side == 1 ? first : second; }

    zdxBinaryPaneController& m_controller;
    int m_side;
    bool m_pending = false;
    bool m_loaded = false;
    std::int64_t m_rows = 0;
    zdxAuiToolBar* m_toolbar = nullptr;
    orvThemes::orvComboBoxOutlineContainer* m_container = nullptr;
    orvThemes::orvComboBox* m_combo = nullptr;
    zdxBinaryCtrl* m_view = nullptr;
    FileChooser m_chooser;
    std::function<void()> m_go;
};
