#include "preferences/PageBarInput.h"

#include <wx/listbook.h>
#include <wx/listctrl.h>

namespace {

void OnKey(wxListbook& book, wxKeyEvent& event)
{
    const int code = event.GetKeyCode();
    const int step = code == WXK_LEFT ? -1 : code == WXK_RIGHT ? 1 : 0;
    if (step == 0 || event.HasAnyModifiers()) {
        event.Skip();
        return;
    }
    const int page = book.GetSelection() + step;
    if (page >= 0 && page < static_cast<int>(book.GetPageCount()))
        book.SetSelection(static_cast<size_t>(page));
}

// The page whose cell holds point (in the coordinates of the window holding the items),
// or -1.
int PageAt(wxListView& list, const wxPoint& point)
{
    for (int item = 0; item < list.GetItemCount(); ++item) {
        wxRect cell;
        if (list.GetItemRect(item, cell, wxLIST_RECT_BOUNDS) && cell.Contains(point))
            return item;
    }
    return -1;
}

void OnLeftDown(wxListbook& book, wxWindow& items, wxMouseEvent& event)
{
    wxListView& list = *book.GetListView();
    int flags = 0;
    const int page = PageAt(list, event.GetPosition());
    if (page < 0 || list.HitTest(event.GetPosition(), flags) != wxNOT_FOUND) {
        event.Skip();
        return;
    }
    items.SetFocus();
    book.SetSelection(static_cast<size_t>(page));
}

} // namespace

void TakePageBarInput(wxListbook& book)
{
    // The list's items live in a child window of its own, which has the keyboard.
    for (wxWindow* window : book.GetListView()->GetChildren()) {
        window->Bind(wxEVT_KEY_DOWN, [&book](wxKeyEvent& event) { OnKey(book, event); });
        window->Bind(wxEVT_LEFT_DOWN,
                     [&book, window](wxMouseEvent& event) { OnLeftDown(book, *window, event); });
    }
}
