// A binary pane of the binary session window: an empty control for now.
#pragma once

#include "newsessions/PlaceholderControl.h"

class BinaryCompareFrame : public PlaceholderControl
{
public:
    BinaryCompareFrame() = default;
    using PlaceholderControl::PlaceholderControl;

private:
    wxDECLARE_DYNAMIC_CLASS(BinaryCompareFrame);
};
