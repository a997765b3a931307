// Whether a compare window shows anything a printout of one kind would print (0 the
// result, 1 to 3 one pane's file): what the window shows now, whatever its session held
// before. Cheap enough for the print commands' update rules; the printout itself then
// counts its rows exactly.
#pragma once

class zdMDIChildFrame;

bool HasRowsToPrint(zdMDIChildFrame& window, int kind);
