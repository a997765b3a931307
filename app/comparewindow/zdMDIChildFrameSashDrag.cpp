// Dragging the right edge of a folder column: on release the column takes the width
// up to the mouse and the middle column gives or takes the rest (the third column
// keeps its width in 3-way); the address bars follow their columns.
#include "comparewindow/zdMDIChildFrame.h"

#include "comparewindow/detail/PinSize.h"
#include "comparewindow/model/FolderSashDrag.h"
#include "comparewindow/zdxComboBox.h"
#include "folderpane/zdxDirAddressBar.h"

#include <wx/button.h>
#include <wx/panel.h>

namespace {

constexpr int kSashWidth = 4;

} // namespace

wxWindow* zdMDIChildFrame::FolderSash(int column) const
{
    return column >= 1 && column <= 2 ? m_folderSashes[column - 1] : nullptr;
}

wxWindow* zdMDIChildFrame::NewFolderSash(int column)
{
    auto* sash = new wxWindow(m_folderPanel, wxID_ANY, wxDefaultPosition, wxSize(kSashWidth, -1));
    sash->SetCursor(wxCursor(wxCURSOR_SIZEWE));
    m_folderSashes[column - 1] = sash;
    sash->Bind(wxEVT_LEFT_DOWN, [sash](wxMouseEvent& event) {
        if (!sash->HasCapture())
            sash->CaptureMouse();
    });
    sash->Bind(wxEVT_LEFT_UP, [this, sash, column](wxMouseEvent& event) {
        if (!sash->HasCapture())
            return;
        sash->ReleaseMouse();
        // Both are children of the folder panel.
        const int left = m_folderPanes[column - 1]->GetPosition().x;
        const int mouse = sash->GetPosition().x + event.GetX();
        OnSashDrag(kFolderSashIds[column - 1], false, mouse - left);
    });
    sash->Bind(wxEVT_MOUSE_CAPTURE_LOST, [](wxMouseCaptureLostEvent&) {});
    if (column == 1) {
        // A new size of the window makes the third column's width unknown again.
        Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
            m_rememberedThird = 0;
            event.Skip();
        });
    }
    return sash;
}

void zdMDIChildFrame::OnSashDrag(int sashId, bool outOfRange, int dragWidth)
{
    const int mode = GetCompareMode();
    if (outOfRange || !IsFolderMode(mode) || !m_folderPanel)
        return;
    const bool threeWay = mode == 2;
    // The columns share the panel less the strips between them.
    const int width = m_folderPanel->GetClientSize().x - kSashWidth * (threeWay ? 2 : 1);
    const int now[3] = {m_folderPanes[0]->GetSize().x, m_folderPanes[1]->GetSize().x,
                        threeWay ? m_folderPanes[2]->GetSize().x : 0};
    const stFolderColumns columns =
        FolderSashDrag(sashId, threeWay, width, dragWidth, now, m_rememberedThird);
    if (!columns.changed)
        return;
    m_rememberedThird = columns.rememberedThird;
    for (int i = 0; i < 3; ++i) {
        if (columns.widths[i] >= 0)
            PinSize(m_folderPanes[i], wxSize(columns.widths[i], -1));
    }
    // The address bars above them: the first one shares its column with the Go button.
    const int shown = threeWay ? 3 : 2;
    for (int i = 0; i < shown; ++i) {
        int bar = m_folderPanes[i]->GetSize().x + (i + 1 < shown ? kSashWidth : 0);
        if (i == 0)
            bar -= m_folderGo->GetSize().x;
        PinSize(FolderBar(i + 1), wxSize(std::max(1, bar), -1));
    }
    m_folderPanel->Layout();
    for (int pane = 1; pane <= 3; ++pane)
        FolderBar(pane)->Refresh();
}
