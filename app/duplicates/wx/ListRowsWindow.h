// The window that holds a list's rows and gets their mouse clicks: the toolkit's list
// on this desktop is a header and a rows window inside the list, which sees no clicks.
#pragma once

class wxListCtrl;
class wxWindow;

wxWindow* ListRowsWindow(wxListCtrl& list);
