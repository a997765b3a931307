// The compare window's editing selection as the text panes paint it: the characters
// between the anchor and the caret of the pane being edited.
// User-interface thread only.
#pragma once

#include "textview/zdxPaneSelection.h"

class zdMDIChildFrame;

class zdxEditSelection : public zdxPaneSelection
{
public:
    explicit zdxEditSelection(zdMDIChildFrame& frame) : m_frame(frame) {}

    bool SelectedCharacters(int pane, int line, int& begin, int& end) const override;

private:
    zdMDIChildFrame& m_frame;
};
