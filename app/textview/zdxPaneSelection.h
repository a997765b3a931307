// The characters the editing selection covers on the lines of the text panes, as the
// compare window's editing keeps them; the painter shows them selected.
// User-interface thread only.
#pragma once

class zdxPaneSelection
{
public:
    virtual ~zdxPaneSelection() = default;
    // The selected characters [begin, end) of real line (from 1) of pane 1 to 3; end
    // -1 when the selection goes on past the line's end. False when none are selected.
    virtual bool SelectedCharacters(int pane, int line, int& begin, int& end) const = 0;
};
