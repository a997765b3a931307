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

} // namespace

void TakePageBarInput(wxListbook& book)
{
    // The list's items live in a child window of its own, which has the keyboard.
    for (wxWindow* window : book.GetListView()->GetChildren())
        window->Bind(wxEVT_KEY_DOWN, [&book](wxKeyEvent& event) { OnKey(book, event); });
}
