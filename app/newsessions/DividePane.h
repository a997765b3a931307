// The strip between two compare panes: a bare control whose size its panel sets.
#pragma once

#include "newsessions/PlaceholderControl.h"

class DividePane : public PlaceholderControl
{
public:
    DividePane() = default;
    using PlaceholderControl::PlaceholderControl;

private:
    wxDECLARE_DYNAMIC_CLASS(DividePane);
};
