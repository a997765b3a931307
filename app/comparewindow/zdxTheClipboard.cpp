/*
 * Passes the panes' clipboard calls on to wxTheClipboard, where reading, writing and clearing
 * belong between Open() and Close().
 */
#include "comparewindow/zdxTheClipboard.h"

#include <wx/clipbrd.h>

bool zdxTheClipboard::Open()
{
    return wxTheClipboard->Open();
}

void zdxTheClipboard::Close()
{
    wxTheClipboard->Close();
}

bool zdxTheClipboard::Clear()
{
    wxTheClipboard->Clear();
    // The toolkit's Clear() reports nothing, so this is always true.
    return true;
}

bool zdxTheClipboard::SetText(const wxString& text)
{
    // The clipboard takes ownership of the data object, so it must not be deleted here.
    return wxTheClipboard->SetData(new wxTextDataObject(text));
}

bool zdxTheClipboard::GetText(wxString& text)
{
    // On either failure the caller's text stays unchanged.
    if (!wxTheClipboard->IsSupported(wxDF_UNICODETEXT) && !wxTheClipboard->IsSupported(wxDF_TEXT))
        return false;
    wxTextDataObject data;
    if (!wxTheClipboard->GetData(data))
        return false;
    text = data.GetText();
    return true;
}
