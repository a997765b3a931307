// One side's pane of a binary session: the file-name box with the Open and
// Close buttons above the side's hex view. It turns what the user does (types
// a path and presses Enter, opens, drops, closes) into calls of the session's
// controller and the compare window. Built from (parent, controller, side), so
// any window can host it.
#pragma once

#include "ORVThemes/wx/orvPanel.h"

#include <cstdint>
#include <functional>
#include <wx/string.h>

class wxComboBox;
class wxButton;
class zdxBinaryCtrl;
class zdxBinaryPaneController;

class zdxBinaryCompareFrm : public orvThemes::orvPanel
{
public:
    enum
    {
        kOpenFirst = 12025,
        kCloseFirst = 12026,
        kOpenSecond = 12028,
        kCloseSecond = 12029,
        kComboFirst = 12034,
        kComboSecond = 12035,
        kHexView = 10002
    };
    // The open dialog: the folder to start in, the side; empty when cancelled.
    using FileChooser = std::function<wxString(const wxString& folder, int side)>;

    zdxBinaryCompareFrm(wxWindow* parent, zdxBinaryPaneController& controller, int side);

    zdxBinaryCtrl* GetBinaryListCtrl() const { return m_view; }
    wxComboBox* GetFileCombo() const { return m_combo; }
    wxString GetFileName() const;
    void SetFileName(const wxString& name);
    void SetItemCountBin(std::int64_t rows);
    void ClearBinaryCtrl();
    // side 0 or 1: shows the side in the theme's compare font.
    void DrawList(unsigned char side);
    void SetAddressBarState(bool enable);
    void SetButtonsStatus(bool enable);

    bool TryToLoadFileBin(const wxString& path);
    void LoadDroppedFile(const wxString& path);
    void OpenFileDialog();
    void CloseFile();

    int GetSide() const { return m_side; }
    bool IsLoaded() const { return m_loaded; }
    bool IsComparisonPending() const { return m_pending; }
    std::int64_t GetRowCount() const { return m_rows; }
    void SetFileChooser(FileChooser chooser) { m_chooser = std::move(chooser); }

private:
    void CreateControls();
    void OnComboEnter(wxCommandEvent& event);
    void OnComboSelect(wxCommandEvent& event);
    void SetLoaded(bool loaded);

    zdxBinaryPaneController& m_controller;
    int m_side;
    bool m_pending = false;
    bool m_loaded = false;
    std::int64_t m_rows = 0;
    wxComboBox* m_combo = nullptr;
    wxButton* m_open = nullptr;
    wxButton* m_close = nullptr;
    zdxBinaryCtrl* m_view = nullptr;
    FileChooser m_chooser;
};
