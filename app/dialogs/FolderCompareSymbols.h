// A legend of the folder views' status pictures, file symbols and folder symbols, each
// a picture and a line of text. Escape closes it; Return does nothing. No command opens
// it yet.
#pragma once

#include "dialogs/zdDialog.h"

#include <vector>

class FolderCompareSymbols : public zdDialog
{
public:
    FolderCompareSymbols(wxWindow* parent, wxWindowID id = wxID_ANY,
                         const wxString& caption = wxString(),
                         const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                         long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);

    struct Symbol
    {
        const char* image;
        const char* text; // untranslated, trailing blanks included
    };
    // File symbols first, then folder symbols, in the order they are shown.
    static const std::vector<Symbol>& Symbols();

private:
    void CreateControls();
};
