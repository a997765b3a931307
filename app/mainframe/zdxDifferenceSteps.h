// Next and Previous Difference of a compare window: what the central update rules
// read of the window, and their answer, which the commands also ask before they move.
#pragma once

#include "mainframe/zdxUpdateContext.h"

class zdMDIChildFrame;

// Fills the context's next / previous flags and whether the window's result (its
// active pair in the text modes) holds a difference.
void AddDifferenceSteps(zdxUpdateContext& context, zdMDIChildFrame& window);
// The update rules' answer for Next (30017) or Previous Difference (30018) in window.
bool DifferenceStepEnabled(zdMDIChildFrame& window, int id);
