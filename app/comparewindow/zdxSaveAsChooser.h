// Where the compare window asks for the name a pane's file is saved under and, for
// Save As, the encoding and line ends to write it in. The window uses the save
// dialog; tests give a scripted chooser.
#pragma once

#include "textcompare/stSaveFormat.h"

#include <wx/string.h>

class zdxSaveAsChooser
{
public:
    virtual ~zdxSaveAsChooser() = default;
    // pane 1-3; current: the pane's file; format (null: only a name is asked for)
    // comes in as the pane's own and goes out as chosen. False when the user cancelled.
    virtual bool Choose(int pane, const wxString& current, wxString& path,
                        stSaveFormat* format) = 0;
};
