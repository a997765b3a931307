// The owner-drawn hexadecimal view of one side of a binary session: one row
// per 16 bytes (offset, hexadecimal bytes, characters), coloured by how each
// byte compares with the other side. It reads nothing itself: the rows come
// from the session's result rows and each is painted by CBinaryRowPainter.
// Vertical positions are rows (the page is repainted from its top row), so a
// file of any size needs no pixel-sized scroll area.
#pragma once

#include "ORVThemes/wx/orvControl.h"
#include "binary/BinaryViewLayout.h"
#include "binary/zdxBinaryViewLink.h"
#include "binaryview/CBinaryRowPainter.h"
#include "platform/DocumentOpener.h"

#include <cstdint>
#include <memory>
#include <wx/font.h>

class zdxBinaryCompareFrm;

class wxMenu;

class zdxBinaryCtrl : public orvThemes::orvControl, public zdxBinaryViewLink
{
public:
    enum
    {
        kMenuDelete = 22221,
        kMenuExploreFirst = 22222,
        kMenuExploreSecond = 22223,
        kMenuRefresh = 22225
    };

    // side 1 or 2.
    zdxBinaryCtrl(wxWindow* parent, int id, int side, const wxSize& size,
                  zdxBinaryPaneController& controller);

    // Starts the display of a side (0 first, 1 second) after SetFontNew.
    void DrawItem(unsigned char side);
    void SetFontNew(const wxFont& font);
    void SetItemCountl(std::int64_t count) { m_page.count = count; }
    std::int64_t GetItemCountl() const { return m_page.count; }
    void ResetVars();
    // 0 first side, 1 second, -1 before DrawItem.
    int GetSide() const { return m_nSide; }
    const wxFont& GetViewFont() const { return m_font; }

    void ScrollVert(BinaryScroll type, int position);
    void ScrollHorz(int direction, int position); // -1 left, 1 right, 0 to position
    // ScrollHorz one character left (-1) or right (1), never past either end of the bar.
    void StepSideways(int direction);
    bool EnsureBinCtrlVisible(int row);

    // zdxBinaryViewLink
    int GetBinCtrlTopIndex() const override { return m_page.top; }
    int GetBinCtrlCountPerPage() const override { return m_page.last - m_page.top; }
    int GetSelectedItem() const override { return m_nClickedRow; }
    void SelectLine(int row) override;
    bool EnsureVisibleCenter(int row) override;
    void RefreshView() override { Refresh(false); }

    int GetSelectedRow() const { return m_nSelectedRow; }
    void LeftClick(int y);
    void OnWheel(int rotation, bool horizontal);
    // Handles a key the view knows; false for any other.
    bool HandleKey(int key);
    // Paints the page onto dc (the paint handler's buffered context, or a test's bitmap).
    void PaintRows(wxDC& dc);

    void LoadDroppedFile(const wxString& path);
    void DeleteFileData(bool ask);
    // The menu a right click pops up, each item with its command's picture.
    std::unique_ptr<wxMenu> CreateContextMenu() const;
    // The context menu's commands.
    void ExploreFolder(int side);
    void RefreshComparison();
    // How the folder browser is started (tests record the command).
    void SetProgramStarter(zdPlatform::ProgramStarter start) { m_start = std::move(start); }

    BinaryColumns Columns() const;

private:
    zdxBinaryCompareFrm* Pane() const;
    int RowsThatFit() const;
    void UpdateVerticalBar();
    void UpdateHorizontalBar();
    void ApplyScroll(BinaryScroll type, int position);
    void OnPaint(wxPaintEvent& event);
    void OnScroll(wxScrollWinEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftDouble(wxMouseEvent& event);
    void OnRightDown(wxMouseEvent& event);
    void OnMouseWheel(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnMenu(wxCommandEvent& event);

    zdxBinaryPaneController& m_controller;
    CBinaryRowPainter m_painter;
    wxFont m_font;
    int m_nPaneSide;
    int m_nSide = -1;
    BinaryPage m_page;
    int m_nSelectedRow = -1;
    int m_nClickedRow = -1;
    int m_nXOrigin = 0;
    int m_nHorzColumn = 0;
    int m_nCharWidth = 0;
    int m_nRowHeight = 0;
    zdPlatform::ProgramStarter m_start;
};
