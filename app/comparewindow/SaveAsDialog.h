// The save dialog of a pane: the file name and, for Save As, below it the encoding and
// the line ends the pane is written in. User-interface thread.
#pragma once

#include "comparewindow/zdxSaveAsChooser.h"

class wxWindow;

class SaveAsDialog : public zdxSaveAsChooser
{
public:
    explicit SaveAsDialog(wxWindow* parent) : m_parent(parent) {}
    bool Choose(int pane, const wxString& current, wxString& path, stSaveFormat* format) override;

private:
    wxWindow* m_parent;
};
