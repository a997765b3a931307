// How the display-free rows reach their window: the events they report (in the
// order of the rows window's event table, asked at every vetoable step), what they
// ask of the control (virtual texts, comparisons, text widths, the viewport) and
// what they ask the window to do (repaint a row, scroll one into view, end an open
// editor, let go of the mouse). The rows window implements it with the toolkit's
// tree events; the model's tests record the calls.
#pragma once

#include "services/PathTextMeasurer.h"

#include <wx/clntdata.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

class orvTreeListItem;

enum class TreeListEventType
{
    SelChanging,
    SelChanged,
    ItemExpanding,
    ItemExpanded,
    ItemCollapsing,
    ItemCollapsed,
    DeleteItem,
    KeyDown,
    ItemActivated,
    ItemMiddleClick,
    ItemRightClick,
    ItemMenu,
    BeginDrag,
    BeginRDrag,
    EndDrag,
    BeginLabelEdit,
    EndLabelEdit,
};

// One event. Re-sending the same record under the next type (SEL_CHANGING then
// SEL_CHANGED, EXPANDING then EXPANDED) carries what the first handler left.
struct TreeListEvent
{
    explicit TreeListEvent(TreeListEventType eventType, orvTreeListItem* row = nullptr,
                           int eventInteger = -1)
        : type(eventType), item(row), integer(eventInteger)
    {
    }

    TreeListEventType type;
    orvTreeListItem* item = nullptr;
    orvTreeListItem* oldItem = nullptr;
    // The current column unless the event says otherwise.
    int integer = -1;
    wxPoint point;
    wxString label;
    bool editCancelled = false;
    // Cleared by a handler that vetoes.
    bool allowed = true;
};

// What the window shows of the rows: the scrolled origin in pixels, the client
// size, and the heights the page count is taken from.
struct TreeListViewport
{
    int viewX = 0;
    int viewY = 0;
    int clientWidth = 0;
    int clientHeight = 0;
    int windowHeight = 0;
    int headerHeight = 0;
};

class TreeListListener
{
public:
    virtual ~TreeListListener() = default;

    // Processes the event at once; true when a handler processed it (a vetoable
    // step is stopped only when it was processed and not allowed).
    virtual bool Send(TreeListEvent& event) = 0;

    // The control's text callback for rows with virtual texts.
    virtual wxString GetVirtualText(wxClientData* data, int column) = 0;
    // The rows window's comparison of two rows for sorting: negative keeps first
    // before second.
    virtual int CompareItems(orvTreeListItem* first, orvTreeListItem* second) = 0;
    // Measures text in the font the row paints in (the normal font for none).
    virtual const PathTextMeasurer& RowMeasurer(const orvTreeListItem* row) = 0;
    virtual TreeListViewport GetViewport() const = 0;

    // Repaints the row's band (never called while the layout waits for its pass).
    virtual void RefreshRow(const orvTreeListItem* row) = 0;
    // Scrolls the row into view.
    virtual void ScrollToRow(orvTreeListItem* row) = 0;
    // Ends the open in-place editor as cancelled; nothing when none is open.
    virtual void EndLiveEdit() = 0;
    // Lets go of the mouse when this window holds it.
    virtual void ReleaseMouseCapture() = 0;
};
