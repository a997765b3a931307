// A list whose first column is too narrow for some of its names (the command lists of
// the toolbar and menu customisation) shows a row's whole name as the pointer's tip
// where the column cuts it, so names that begin alike can be told apart.
#pragma once

class wxListCtrl;

void ShowCutLabelTips(wxListCtrl& list);
