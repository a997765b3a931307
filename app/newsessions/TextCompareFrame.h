// A text pane or framing strip of the text session window: an empty control for now.
#pragma once

#include "newsessions/PlaceholderControl.h"

class TextCompareFrame : public PlaceholderControl
{
public:
    TextCompareFrame() = default;
    using PlaceholderControl::PlaceholderControl;

private:
    wxDECLARE_DYNAMIC_CLASS(TextCompareFrame);
};
